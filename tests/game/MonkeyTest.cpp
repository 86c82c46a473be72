// Long seeded random sequences of everything the window can send to a game,
// on every level and option setting, with the board invariants checked after
// each step. Set TARNHOLLOW_MONKEY_SEED to replay or explore other seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <random>
#include <sstream>
#include <string>

#include "game/CellCodes.h"
#include "game/Game.h"
#include "game/Levels.h"
#include "tests/game/TestDoubles.h"

namespace gametest {
namespace {

using game::MouseButton;

constexpr std::uint32_t kDefaultSeed = 20240611;
constexpr int kStepsPerRun = 400;

// Base 0 lets the variable be decimal, 0x hexadecimal or octal with a leading 0. An unset or empty
// variable gives the default seed, while text that does not start with a number gives seed 0. The
// cast keeps the low 32 bits of a larger value.
std::uint32_t MonkeySeed() {
    const char* text = std::getenv("TARNHOLLOW_MONKEY_SEED");
    if (text == nullptr || *text == '\0') return kDefaultSeed;
    return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 0));
}

// One random walk over one game. Run calls Step and checks the board after it; Step picks an
// action, notes it, carries it out and compares the board with what it was before. All choices are
// drawn from random_, so adding, removing or reordering a draw changes what a known seed plays.
class Monkey {
public:
    Monkey(std::uint32_t seed, int firstGame, int options) : random_(seed) {
        game::BoardState& b = rig_.board();
        // Each bit of options sets one switch, so 0 to 7 cover all combinations: 5 turns clearing
        // and flag protection on and leaves marks off.
        b.ClearingOn = options & 1;
        b.MarkOn = options & 2;
        b.FlagProtectionOn = options & 4;
        StartGame(firstGame);
    }

    // Runs the steps; stops at the first broken invariant and reports it with
    // the last actions that led there.
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            Step();
            const std::string broken = CheckInvariants(rig_.board(), rig_.window);
            // Either kind of fault ends the walk. If both are present, the broken invariant is the
            // one printed.
            if (!broken.empty() || !extraFault_.empty()) {
                ADD_FAILURE() << "step " << i << ": " << (broken.empty() ? extraFault_ : broken)
                              << "\nlast actions:\n" << History();
                return;
            }
        }
    }

    int wins = 0;
    int losses = 0;

private:
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }

    void Note(std::string action) {
        history_.push_back(std::move(action));
        // Keeps the latest twelve actions, enough to show what led to a fault without printing the
        // whole walk.
        if (history_.size() > 12) history_.pop_front();
    }

    std::string History() const {
        std::ostringstream out;
        for (const std::string& line : history_) out << "  " << line << "\n";
        return out.str();
    }

    // 0..3 a ranked level, 4 an unranked game of a valid random size.
    void StartGame(int which) {
        if (which < 4) {
            const game::Level& level = game::RankedLevels[which];
            Note("StartLevel " + std::string(level.name));
            rig_.game.StartLevel(level);
            return;
        }
        const int rows = Uniform(1, 16);
        // A single row needs at least two columns: a board of one cell would leave the bomb draw
        // below with the empty range 1 to 0, which the distribution does not allow.
        const int cols = Uniform(rows == 1 ? 2 : 1, 30);
        // At least one cell stays free of bombs: 2 by 1 gives exactly 1 bomb, and 16 by 30 allows
        // up to 480 - 1 = 479.
        const int bombs = Uniform(1, std::min(rows * cols - 1, 479));
        Note("StartUnranked " + std::to_string(rows) + " " + std::to_string(cols) + " " +
             std::to_string(bombs));
        rig_.game.StartUnranked(rows, cols, bombs);
    }

    // Any cell the grid can name: mostly on the board, sometimes in a hidden
    // column or a row this board does not have.
    void Select() {
        const game::BoardState& b = rig_.board();
        int col, row;
        // Eight draws in ten stay on the current board. The rest range over 30 columns and 16
        // rows, so on a smaller board they can miss it.
        if (Uniform(0, 9) < 8) {
            col = Uniform(0, b.ColCount - 1);
            row = Uniform(0, b.RowCount - 1);
        } else {
            col = Uniform(0, 29);
            row = Uniform(0, 15);
        }
        Note("SelectCell " + std::to_string(col) + " " + std::to_string(row));
        rig_.game.SelectCell(col, row);
    }

    // A player who knows the board: a right press on a covered bomb, a left
    // press on a covered safe cell, or a right press that takes a mark off a
    // safe cell. Without these, random presses lose almost every game long
    // before a win.
    enum class Knowing { FlagABomb, UncoverASafeCell, TidyAMark };

    // Searches all cells once from a random start and presses the first that fits, so a fitting
    // cell is found if there is one. If none fits, nothing is pressed or noted and the step passes
    // idle.
    void PressKnowingTheBoard(Knowing what) {
        const game::BoardState& b = rig_.board();
        const int cells = b.ColCount * b.RowCount;
        const int start = Uniform(0, cells - 1);
        for (int i = 0; i < cells; ++i) {
            const int cell = (start + i) % cells;
            // Cells are numbered down the columns: with 9 rows, cell 20 is column 2, row 2.
            const int c = cell / b.RowCount, r = cell % b.RowCount;
            const bool bomb = b.GridView1.CellValue(c, r) == game::AnswerBomb;
            const int tile = b.GridView2.CellValue(c, r);
            bool fits = false;
            switch (what) {
                case Knowing::FlagABomb: fits = bomb && tile == game::TileCovered; break;
                case Knowing::UncoverASafeCell: fits = !bomb && tile == game::TileCovered; break;
                case Knowing::TidyAMark:
                    fits = !bomb && (tile == game::TileFlag || tile == game::TileQuestion);
                    break;
            }
            if (!fits) continue;
            const MouseButton button =
                what == Knowing::UncoverASafeCell ? MouseButton::Left : MouseButton::Right;
            Note("knowing press " + std::to_string(static_cast<int>(button)) + " at " +
                 std::to_string(c) + " " + std::to_string(r));
            rig_.Press(c, r, button);
            return;
        }
    }

    // Without select, the press goes to whatever cell was selected earlier, as when a button is
    // pressed again without moving.
    void Press(MouseButton button, bool select) {
        if (select) Select();
        Note("MouseDown " + std::to_string(static_cast<int>(button)));
        rig_.game.MouseDown(button);
    }

    void Step() {
        const game::BoardState& b = rig_.board();
        const bool enabled = b.GridView2.Enabled();
        // A board that takes input may change freely, so the copy is made only for a disabled one,
        // to be compared after the action.
        const auto before = enabled ? std::vector<int>{} : Snapshot(b);
        const std::size_t calls = rig_.window.calls.size();
        const int seconds = b.ElapsedSeconds;
        // The grid is disabled both in a pause and after the end; only the Paused flag tells them
        // apart.
        const bool over = !enabled && !b.Paused;

        // Games run long while they are on; an ended one is soon replaced.
        int pick = Uniform(0, 99);
        // Picks from 92 up start another game. An ended game gets one in about 54% of steps (half
        // outright, plus 8% of the other half); one still on, in about 2%, since three of four
        // such picks are drawn again.
        if (over && Uniform(0, 1) == 0) pick = Uniform(92, 99);
        if (!over && pick >= 92 && Uniform(0, 3) != 0) pick = Uniform(0, 91);
        // Stays true for presses and selections, which a disabled board must ignore. Branches that
        // may rightly change such a board or call the window set it to false.
        bool input = true;
        if (pick < 5) {
            Press(MouseButton::Left, true);
        } else if (pick < 22) {
            PressKnowingTheBoard(Knowing::UncoverASafeCell);
        } else if (pick < 30) {
            Press(MouseButton::Right, true);
        } else if (pick < 34) {
            Press(MouseButton::Middle, false);
        } else if (pick < 37) {
            Select();
        } else if (pick < 57) {
            PressKnowingTheBoard(Knowing::FlagABomb);
        } else if (pick < 63) {
            PressKnowingTheBoard(Knowing::TidyAMark);
        } else if (pick < 80) {
            input = false;
            Note("Tick");
            rig_.RunClock(1);
        } else if (pick < 86) {
            input = false;
            Note("Pause");
            rig_.game.PauseClicked();
        } else if (pick < 92) {
            input = false;
            game::BoardState& options = rig_.game.Board();
            const int which = Uniform(0, 2);
            // A reference, so the flip below lands in the game's own board, even in the middle of
            // a game.
            bool& flag = which == 0 ? options.ClearingOn
                                    : which == 1 ? options.MarkOn : options.FlagProtectionOn;
            flag = !flag;
            Note("toggle option " + std::to_string(which));
        } else if (pick < 95) {
            input = false;
            Note("NewGame");
            rig_.game.NewGame();
        } else if (pick < 99) {
            input = false;
            StartGame(Uniform(0, 4));
        } else {
            input = false;
            static const char* const kNames[] = {"Novice", "Skilled", "Professional",
                                                 "Godlike", "Unranked", "godlike", ""};
            rig_.game.Board().GameName = kNames[Uniform(0, 6)];
            Note("ChooseStartupLevel from \"" + b.GameName + "\"");
            rig_.game.ChooseStartupLevel();
        }

        // Uses the state from before the action: input to a paused or ended board must leave its
        // cells alone and cause no window call.
        if (input && !enabled) {
            if (Snapshot(b) != before) extraFault_ = "a disabled board changed";
            if (rig_.window.calls.size() != calls) extraFault_ = "a disabled board answered";
        }
        // A new game may set the seconds back to 0, so 7 to 0 passes and 7 to 6 is a fault.
        if (b.ElapsedSeconds < seconds && b.ElapsedSeconds != 0) {
            extraFault_ = "the seconds went back";
        }
        // Counts an ending only in the step that brings it about, since over was taken beforehand.
        // A bomb tile on show means a loss; otherwise it is a win.
        if (!over && !b.GridView2.Enabled() && !b.Paused) {
            const bool lost =
                CountTiles(b, game::TileBomb) + CountTiles(b, game::TileBombFlagged) > 0;
            (lost ? losses : wins) += 1;
        }
    }

    std::mt19937 random_;
    Rig rig_;
    std::deque<std::string> history_;
    // Set by Step and read by Run. Nothing clears it, so a Monkey that has found such a fault is
    // finished.
    std::string extraFault_;
};

// Five first games times eight option settings make 40 walks of 400 steps. Replaying a seed runs
// them all again from the start, up to the first failure.
TEST(Monkey, RandomPlayKeepsTheBoardConsistent) {
    const std::uint32_t seed = MonkeySeed();
    SCOPED_TRACE("monkey seed " + std::to_string(seed) +
                 " (replay with TARNHOLLOW_MONKEY_SEED=" + std::to_string(seed) + ")");
    int wins = 0, losses = 0;
    for (int firstGame = 0; firstGame < 5; ++firstGame) {
        for (int options = 0; options < 8; ++options) {
            SCOPED_TRACE("first game " + std::to_string(firstGame) + ", options " +
                         std::to_string(options));
            // Gives each walk its own seed: first game 3 with options 5 adds 3 * 8 + 5 = 29, and
            // the offsets run from 0 to 39 without repeats.
            Monkey monkey(seed + static_cast<std::uint32_t>(firstGame * 8 + options), firstGame,
                          options);
            monkey.Run(kStepsPerRun);
            wins += monkey.wins;
            losses += monkey.losses;
            // ADD_FAILURE does not leave the test by itself, so this stops the remaining walks and
            // keeps the report to one fault.
            if (HasFailure()) return;
        }
    }
    RecordProperty("wins", wins);
    RecordProperty("losses", losses);
    // The walk must reach both endings, or it tests less than it seems to.
    EXPECT_GT(wins, 0);
    // Wins and losses are summed over all the walks, so a single walk may lack either ending.
    EXPECT_GT(losses, 0);
}

}  // namespace
}  // namespace gametest
