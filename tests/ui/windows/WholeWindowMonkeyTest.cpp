// A seeded monkey over the whole program: the real main window with its three
// other windows, driven by presses anywhere on it, keys to whatever has the
// focus, clock ticks, menu commands and the custom game dialog, while a
// polling timer answers every modal box at random. After each step the board,
// the counters and the windows must still agree with each other; at the end
// the store must be intact.
//
// TARNHOLLOW_MONKEY_SEED picks the monkey's choices and, through a clock of
// the test's own, the boards. The real one-second timer still ticks when it
// will, so a replay is close but not always exact; a failure therefore also
// prints the board as it stood.
#include <QApplication>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "game/CellCodes.h"
#include "game/Levels.h"
#include "platform/store/TRegistry.h"
#include "records/BestTimes.h"
#include "tests/ui/MainWindowFixture.h"
#include "tests/ui/TestSeedClock.h"
#include "ui/board/TileGridView.h"
#include "ui/messages/InputBox.h"
#include "ui/messages/ProgramTitle.h"
#include "ui/widgets/LabeledEdit.h"
#include "ui/widgets/Panel.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"

namespace {

using game::AnswerBomb;
using game::TileBomb;
using game::TileBombFlagged;
using game::TileCovered;
using game::TileFlag;
using game::TileQuestion;

constexpr std::uint32_t kDefaultSeed = 20240613;
constexpr int kSteps = 8000;
constexpr std::size_t kHistoryLength = 30;

std::uint32_t MonkeySeed() {
    const char* text = std::getenv("TARNHOLLOW_MONKEY_SEED");
    if (text == nullptr || *text == '\0') return kDefaultSeed;
    return static_cast<std::uint32_t>(std::strtoul(text, nullptr, 0));
}

// QTest warns whenever a widget refuses an event, and the offscreen platform
// whenever asked for what it lacks (raising a window, grabbing the keyboard).
// The monkey presses on a disabled main window and opens menus and boxes on
// purpose, so both are only noise here.
QtMessageHandler previousHandler = nullptr;

void DropRefusedEventWarnings(QtMsgType type, const QMessageLogContext& context,
                              const QString& message) {
    if (message.contains("not accepted by receiving widget") ||
        message.startsWith("This plugin does not support")) {
        return;
    }
    previousHandler(type, context, message);
}

class QuietRefusedEvents {
public:
    QuietRefusedEvents() { previousHandler = qInstallMessageHandler(DropRefusedEventWarnings); }
    ~QuietRefusedEvents() { qInstallMessageHandler(previousHandler); }
};

std::string Str(const QString& text) { return text.toStdString(); }

// A won time that RecordTime should have stored, to be looked up after the
// step that won.
struct ExpectedEntry {
    std::string level;
    int seconds = 0;
    std::string name;
};

class WholeWindowMonkey {
public:
    WholeWindowMonkey(std::uint32_t seed, ui::TForm1& form1, ui::TForm2& form2,
                      ui::TForm3& form3, ui::TForm4& form4)
        : random_(seed), form1_(form1), form2_(form2), form3_(form3), form4_(form4) {
        // Modal boxes block inside exec(); this timer fires inside that nested
        // loop and answers them.
        QObject::connect(&modalPoll_, &QTimer::timeout, [this] { AnswerModal(); });
        modalPoll_.start(1);
    }

    // Runs the steps; the first broken rule ends the run with a report.
    void Run(int steps) {
        for (step_ = 0; step_ < steps; ++step_) {
            const bool lostBefore = Lost();
            Step();
            CloseMenus();
            QCoreApplication::processEvents();
            // The selection moves on over a lost board; where it was at the
            // loss is what the losing press acted on.
            if (!lostBefore && Lost()) losingCell_ = {Board().SelCol, Board().SelRow};
            if (fault_.empty()) fault_ = CheckWindows();
            if (fault_.empty()) fault_ = CheckStoredEntry();
            if (!fault_.empty()) {
                ADD_FAILURE() << "step " << step_ << ": " << fault_ << "\nlast actions:\n"
                              << History() << BoardDump();
                return;
            }
            if (!lostBefore && Lost()) ++losses;
        }
    }

    int rankedWins = 0;
    int unrankedWins = 0;
    int losses = 0;

private:
    QPoint losingCell_;

public:
    int unrankedStarts = 0;

private:
    game::BoardState& Board() { return form1_.Board(); }

    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    bool OneIn(int n) { return Uniform(1, n) == 1; }

    void Note(std::string action) {
        history_.push_back("[" + std::to_string(step_) + "] " + std::move(action));
        if (history_.size() > kHistoryLength) history_.pop_front();
    }

    void Fault(std::string what) {
        if (fault_.empty()) fault_ = std::move(what);
    }

    std::string History() const {
        std::ostringstream out;
        for (const std::string& line : history_) out << "  " << line << "\n";
        return out.str();
    }

    std::string BoardDump() {
        const game::BoardState& b = Board();
        std::ostringstream out;
        out << "board '" << b.GameName << "' " << b.RowCount << "x" << b.ColCount << ", "
            << b.BombCount << " bombs, left " << b.BombsLeft << ", seconds " << b.ElapsedSeconds
            << ", running " << b.GameRunning << ", paused " << b.Paused << ", clock "
            << form1_.Timer1.IsOn() << ", selected " << b.SelCol << "," << b.SelRow
            << "\nanswers | tiles (hex), rows top down:\n";
        for (int r = 0; r < b.GridView1.RowTotal(); ++r) {
            for (int c = 0; c < b.ColCount; ++c) out << b.GridView1.CellValue(c, r);
            out << " | ";
            for (int c = 0; c < b.ColCount; ++c) {
                out << "0123456789abcd"[std::clamp(b.GridView2.CellValue(c, r), 0, 13)];
            }
            out << "\n";
        }
        return out.str();
    }

    bool Lost() {
        const game::BoardState& b = Board();
        for (int c = 0; c < b.ColCount; ++c) {
            for (int r = 0; r < b.RowCount; ++r) {
                const int tile = b.GridView2.CellValue(c, r);
                if (tile == TileBomb || tile == TileBombFlagged) return true;
            }
        }
        return false;
    }

    // --- the steps ---------------------------------------------------------

    void Step() {
        const game::BoardState& b = Board();
        const bool over = !b.GridView2.Enabled() && !b.Paused;
        if (form2_.isVisible() && OneIn(3)) return DialogStep();
        // An ended game is soon followed by another.
        if (over && OneIn(3)) return StartAnotherGame();

        const int pick = Uniform(0, 99);
        if (pick < 20) return RandomMouse();
        if (pick < 65) return KnowingPress();
        if (pick < 73) return RandomKey();
        if (pick < 83) return Tick();
        if (pick < 90) return MenuCommand();
        if (pick < 94) return ClickButton(OneIn(2) ? form1_.Button1 : form1_.Button2);
        if (pick < 97) return form2_.isVisible() ? DialogStep() : Activate();
        if (pick < 99) return CloseSecondary();
        return Activate();
    }

    // A press or a double click of any button anywhere on the main window,
    // delivered to whatever widget lies at that point.
    void RandomMouse() {
        static constexpr std::array kButtons{Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
        static constexpr std::array kButtonNames{"left", "right", "middle"};
        const QPoint at(Uniform(0, form1_.width() - 1), Uniform(0, form1_.height() - 1));
        QWidget* target = form1_.childAt(at);
        if (target == nullptr) target = &form1_;
        const QPoint local = target->mapFrom(&form1_, at);
        const int which = Uniform(0, 2);
        const Qt::MouseButton button = kButtons[which];
        const bool doubleClick = OneIn(6);
        Note(std::string(doubleClick ? "double click " : "press ") + kButtonNames[which] + " at " + std::to_string(at.x()) + "," +
             std::to_string(at.y()) + " on " + Str(target->metaObject()->className()) + " '" +
             Str(target->objectName()) + "'");
        const std::optional<QPoint> selects = ExpectedSelection(target, button, local);
        QTest::mousePress(target, button, {}, local);
        if (selects && (Board().SelCol != selects->x() || Board().SelRow != selects->y())) {
            Fault("the press selected " + std::to_string(Board().SelCol) + "," +
                  std::to_string(Board().SelRow) + ", not " + std::to_string(selects->x()) +
                  "," + std::to_string(selects->y()));
        }
        QTest::mouseRelease(target, button, {}, local);
        if (doubleClick) {
            const PlayState before = Snapshot();
            QTest::mouseDClick(target, button, {}, local);
            // The board ignores the second press of a double click entirely.
            if (target == form1_.GridView2 && Snapshot() != before) {
                Fault("the second press of a double click reached the board");
            }
            QTest::mouseRelease(target, button, {}, local);
        }
    }

    // Everything a press on the board may change.
    struct PlayState {
        std::vector<int> tiles;
        int bombsLeft, selCol, selRow;
        bool rightButtonMode, gameRunning, clock;
        bool operator==(const PlayState&) const = default;
    };

    PlayState Snapshot() {
        const game::BoardState& b = Board();
        PlayState state{{}, b.BombsLeft, b.SelCol, b.SelRow, b.RightButtonMode, b.GameRunning,
                        form1_.Timer1.IsOn()};
        for (int c = 0; c < b.ColCount; ++c) {
            for (int r = 0; r < b.RowCount; ++r) state.tiles.push_back(b.GridView2.CellValue(c, r));
        }
        return state;
    }

    // The cell a left or right press at `at` on the board must select: the
    // one under the pointer, below the last row the pressed column in the row
    // selected before, right of the last column the cell selected before.
    // Nothing when the press cannot reach the board.
    std::optional<QPoint> ExpectedSelection(QWidget* target, Qt::MouseButton button, QPoint at) {
        const game::BoardState& b = Board();
        if (target != form1_.GridView2 || !form1_.isEnabled() || !b.GridView2.Enabled() ||
            button == Qt::MiddleButton) {
            return std::nullopt;
        }
        const int x = at.x() - ui::TileGridView::kBorder;
        const int y = at.y() - ui::TileGridView::kBorder;
        if (x < 0 || x >= b.ColCount * ui::TileGridView::kCellWidth) {
            return QPoint(b.SelCol, b.SelRow);
        }
        const bool onRow = y >= 0 && y < b.RowCount * ui::TileGridView::kCellHeight;
        return QPoint(x / ui::TileGridView::kCellWidth,
                      onRow ? y / ui::TileGridView::kCellHeight : b.SelRow);
    }

    // A player who reads the answers: flags a bomb, takes a mark off a safe
    // cell or uncovers one. Random presses alone lose nearly every game long
    // before a win, and a ranked win is what reaches the name prompt.
    void KnowingPress() {
        const int pick = Uniform(0, 99);
        if (pick < 60) {
            PressCellWhere(Qt::RightButton, "flag a bomb", [](int answer, int tile) {
                return answer == AnswerBomb && tile != TileFlag && tile <= TileQuestion;
            });
        } else if (pick < 70) {
            PressCellWhere(Qt::RightButton, "unmark a safe cell", [](int answer, int tile) {
                return answer != AnswerBomb && (tile == TileFlag || tile == TileQuestion);
            });
        } else {
            PressCellWhere(Qt::LeftButton, "uncover a safe cell", [](int answer, int tile) {
                return answer != AnswerBomb && tile == TileCovered;
            });
        }
    }

    void PressCellWhere(Qt::MouseButton button, const char* what,
                        const std::function<bool(int answer, int tile)>& fits) {
        const game::BoardState& b = Board();
        const int cells = b.ColCount * b.RowCount;
        const int start = Uniform(0, cells - 1);
        for (int i = 0; i < cells; ++i) {
            const int c = (start + i) % cells / b.RowCount;
            const int r = (start + i) % cells % b.RowCount;
            if (!fits(b.GridView1.CellValue(c, r), b.GridView2.CellValue(c, r))) continue;
            Note(std::string(what) + ": press " + (button == Qt::LeftButton ? "left" : "right") +
                 " on cell " + std::to_string(c) + "," + std::to_string(r));
            const QPoint centre = form1_.GridView2->CellRect(c, r).center();
            QTest::mousePress(form1_.GridView2, button, {}, centre);
            QTest::mouseRelease(form1_.GridView2, button, {}, centre);
            return;
        }
        Note(std::string(what) + ": no such cell");
    }

    // Keys go to the focus widget of the active window, as the keyboard does.
    void RandomKey() {
        static constexpr std::array kKeys{Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,
                                          Qt::Key_Down,   Qt::Key_PageUp,   Qt::Key_PageDown,
                                          Qt::Key_Home,   Qt::Key_End,      Qt::Key_Tab,
                                          Qt::Key_Space,  Qt::Key_Return,   Qt::Key_Enter,
                                          Qt::Key_Escape, Qt::Key_F,        Qt::Key_R,
                                          Qt::Key_Menu};
        QWidget* window = QApplication::activeWindow();
        if (window == nullptr || !window->isVisible()) window = &form1_;
        QWidget* target = window->focusWidget();
        if (target == nullptr || !target->isVisible()) target = window;
        const Qt::Key key = kKeys[Uniform(0, static_cast<int>(kKeys.size()) - 1)];
        Note("key " + Str(QKeySequence(key).toString()) + " to " +
             Str(target->metaObject()->className()) + " in '" + Str(window->windowTitle()) +
             "'");
        QTest::keyClick(target, key);
    }

    // A tick of the running clock, through the timer's own signal.
    void Tick() {
        if (!form1_.Timer1.IsOn()) {
            Note("no tick: the clock is off");
            return;
        }
        Note("tick");
        emit form1_.Timer1.tick();
    }

    void ClickButton(QPushButton* button) {
        Note("click '" + Str(button->text()) + "' in '" + Str(button->window()->windowTitle()) +
             "'");
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Any command of the menu bar but Exit, as long as the bar takes input.
    void MenuCommand() {
        if (!form1_.isEnabled()) {
            Note("no menu: the main window is disabled");
            return;
        }
        const std::array<QAction*, 13> commands{
            form1_.Novice1,   form1_.Skilled1,   form1_.Professional1, form1_.Godlike1,
            form1_.Unranked1, form1_.Novice2,    form1_.Skilled2,      form1_.Professional2,
            form1_.Godlike2,  form1_.Clearing1,  form1_.Mark1,         form1_.Flagp1,
            form1_.About1};
        // Novice is the level a monkey can win; it comes up most.
        QAction* action = OneIn(3) ? form1_.Novice1 : commands[Uniform(0, 12)];
        Trigger(action);
    }

    void Trigger(QAction* action) {
        // Ranked and Stats share their item captions; the menu tells them apart.
        const auto* menu = qobject_cast<const QMenu*>(action->parent());
        Note("menu '" + (menu ? Str(menu->title()) + "/" : std::string()) + Str(action->text()) +
             "'");
        action->trigger();
        if (action == form1_.Unranked1 && !OneIn(4)) DialogStep();
        if (action == form1_.About1 && !form4_.isVisible()) Fault("About showed nothing");
        for (QAction* stats : {form1_.Novice2, form1_.Skilled2, form1_.Professional2,
                               form1_.Godlike2}) {
            if (action == stats) CheckStatsWindow(Str(action->text()));
        }
    }

    // The Stats window shows the level's table as the wins so far left it.
    void CheckStatsWindow(const std::string& level) {
        if (!form3_.isVisible() || Str(form3_.Label1->text()) != level) {
            return Fault("the Stats window does not show " + level);
        }
        const records::BestTimes table = records::ReadBestTimes(level);
        for (int place = 0; place < 5; ++place) {
            if (Str(form3_.NameLabels[place]->text()) != table[place].name ||
                Str(form3_.ScoreLabels[place]->text()) != table[place].score) {
                return Fault("the Stats window's place " + std::to_string(place + 1) +
                             " differs from the " + level + " table");
            }
        }
    }

    void StartAnotherGame() {
        const int pick = Uniform(0, 9);
        if (pick < 4) return ClickButton(form1_.Button1);
        if (!form1_.isEnabled()) return ClickButton(form1_.Button1);
        if (pick < 8) return Trigger(form1_.Novice1);
        if (pick < 9) return Trigger(form1_.Unranked1);
        return Trigger(std::array{form1_.Skilled1, form1_.Professional1,
                                  form1_.Godlike1}[Uniform(0, 2)]);
    }

    // Texts for a field of the custom game dialog: numbers in and around the
    // allowed ranges, in every spelling the conversion takes, and some it
    // does not take.
    std::string RandomFieldText() {
        static const std::array<const char*, 20> kTexts{
            "",   " ",  "abc", "0",   "1",   "2",   "16",   "17",  "30",   "31",
            "-1", "480", "479", "$10", "0x10", "x1F", "+9", " 16", "16 ", "99999999999"};
        if (OneIn(3)) return std::to_string(Uniform(-5, 500));
        return kTexts[Uniform(0, static_cast<int>(kTexts.size()) - 1)];
    }

    // Rows, lines and bombs that OK accepts, small boards most often, so that
    // unranked games are won too; now and then a board at the bomb limit or
    // one bomb past it.
    std::array<std::string, 3> ValidFieldTexts() {
        int rows, lines;
        do {
            const bool small = !OneIn(3);
            rows = Uniform(1, small ? 3 : 16);
            lines = Uniform(1, small ? 4 : 30);
        } while (rows * lines < 2);
        const int bombs = OneIn(5) ? rows * lines - Uniform(0, 1)
                                   : Uniform(1, std::min(rows * lines - 1, OneIn(2) ? 3 : 479));
        return {std::to_string(rows), std::to_string(lines), std::to_string(bombs)};
    }

    void TypeInto(QLineEdit* edit, const std::string& text) {
        QTest::mouseClick(edit, Qt::LeftButton);
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Delete);
        for (const QChar ch : QString::fromStdString(text)) {
            if (ch.unicode() < 0x80) {
                QTest::keyClick(edit, ch.toLatin1());
            } else {
                // QTest spells only ASCII as keys; other letters come as text.
                QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(ch),
                                    Qt::NoModifier);
            }
        }
    }

    // Works the open custom game dialog: retypes some fields, then OK,
    // Cancel, closing it, or leaving it open for later steps.
    void DialogStep() {
        if (!form2_.isVisible()) return;
        const std::array<QLineEdit*, 3> edits{form2_.LabeledEdit1, form2_.LabeledEdit2,
                                              form2_.LabeledEdit3};
        std::array<std::optional<std::string>, 3> typed;
        if (OneIn(2)) {
            const std::array<std::string, 3> valid = ValidFieldTexts();
            for (int i = 0; i < 3; ++i) typed[i] = valid[i];
        } else {
            for (auto& text : typed) {
                if (OneIn(2)) text = RandomFieldText();
            }
        }
        std::string action = "dialog:";
        for (int i = 0; i < 3; ++i) {
            if (!typed[i]) continue;
            TypeInto(edits[i], *typed[i]);
            action += " field " + std::to_string(i + 1) + " '" + *typed[i] + "'";
        }
        const int finish = Uniform(0, 9);
        if (finish < 5) {
            Note(action + ", OK");
            QTest::mouseClick(form2_.Button1, Qt::LeftButton);
            if (!form2_.isVisible()) ++unrankedStarts;
        } else if (finish < 7) {
            Note(action + ", Cancel");
            QTest::mouseClick(form2_.Button2, Qt::LeftButton);
        } else if (finish < 8) {
            Note(action + ", closed");
            form2_.close();
        } else {
            Note(action + ", left open");
        }
    }

    void CloseSecondary() {
        std::vector<QWidget*> shown;
        for (QWidget* w : std::initializer_list<QWidget*>{&form2_, &form3_, &form4_}) {
            if (w->isVisible()) shown.push_back(w);
        }
        if (shown.empty()) {
            Note("nothing to close");
            return;
        }
        QWidget* window = shown[Uniform(0, static_cast<int>(shown.size()) - 1)];
        Note("close '" + Str(window->windowTitle()) + "'");
        window->close();
    }

    // What a click on a window's title bar does.
    void Activate() {
        std::vector<QWidget*> shown{&form1_};
        for (QWidget* w : std::initializer_list<QWidget*>{&form2_, &form3_, &form4_}) {
            if (w->isVisible()) shown.push_back(w);
        }
        QWidget* window = shown[Uniform(0, static_cast<int>(shown.size()) - 1)];
        Note("activate '" + Str(window->windowTitle()) + "'");
        window->activateWindow();
    }

    // A press on the menu bar opens a menu; the player closes it again.
    void CloseMenus() {
        for (int i = 0; i < 8; ++i) {
            QWidget* popup = QApplication::activePopupWidget();
            if (popup == nullptr) return;
            popup->close();
        }
        Fault("a menu would not close");
    }

    // --- modal boxes -------------------------------------------------------

    void AnswerModal() {
        QWidget* modal = QApplication::activeModalWidget();
        // The custom game dialog is modal for the main window only; the
        // dialog steps play it.
        if (modal == nullptr || !modal->isVisible() || modal == &form2_) return;
        // Ticks keep coming behind a modal box while the clock runs.
        if (form1_.Timer1.IsOn() && OneIn(4)) {
            Note("tick behind a modal box");
            emit form1_.Timer1.tick();
        }
        if (auto* prompt = qobject_cast<ui::InputBoxDialog*>(modal)) {
            AnswerNamePrompt(prompt);
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            AnswerMessageBox(box);
        } else {
            Fault("an unknown modal window '" + Str(modal->windowTitle()) + "'");
            modal->close();
        }
    }

    // A win must stop the clock and the board before anything is shown.
    void ExpectGameStopped(const std::string& what) {
        if (form1_.Timer1.IsOn() || Board().GridView2.Enabled() || Board().Paused) {
            Fault(what + " while the game was still on");
        }
    }

    void AnswerNamePrompt(ui::InputBoxDialog* prompt) {
        ++rankedWins;
        ExpectGameStopped("the name prompt");
        static const std::array<const char*, 6> kNames{
            "Wren",    " Ash Bly ", "x",
            "O'Neill", "Jörg",      "0123456789012345678901234567890123456789"};
        std::string action = "name prompt:";
        const int edit = Uniform(0, 3);
        if (edit == 1) {
            const std::string name = kNames[Uniform(0, static_cast<int>(kNames.size()) - 1)];
            TypeInto(prompt->Edit(), name);
            action += " typed '" + name + "'";
        } else if (edit == 2) {
            TypeInto(prompt->Edit(), "");
            action += " emptied";
        } else if (edit == 3) {
            // Past the length limit: only the first 255 characters stay.
            TypeInto(prompt->Edit(), std::string(static_cast<std::size_t>(Uniform(250, 270)), 'n'));
            action += " typed a long name";
        }
        auto* buttons = prompt->findChild<QDialogButtonBox*>();
        // OK and Enter give the text as it stands, the rest the default.
        const int finish = Uniform(0, 4);
        const std::string name = finish <= 1 ? Str(prompt->Edit()->text()) : "Anonymous";
        if (finish == 0) {
            action += ", OK";
            QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        } else if (finish == 1) {
            action += ", Enter";
            QTest::keyClick(prompt->Edit(), Qt::Key_Return);
        } else if (finish == 2) {
            action += ", Cancel";
            QTest::mouseClick(buttons->button(QDialogButtonBox::Cancel), Qt::LeftButton);
        } else if (finish == 3) {
            action += ", Esc";
            QTest::keyClick(prompt->Edit(), Qt::Key_Escape);
        } else {
            action += ", closed";
            prompt->close();
        }
        Note(action);
        if (prompt->isVisible()) {
            Fault("the name prompt stayed open after: " + action);
            prompt->reject();
        }
        expected_ = ExpectedEntry{Board().GameName, Board().ElapsedSeconds,
                                  name.empty() ? "Anonymous" : name};
    }

    void AnswerMessageBox(QMessageBox* box) {
        const QString text = box->text();
        Note("message box '" + Str(text) + "'");
        if (box->windowTitle() != ui::kProgramTitle) {
            Fault("a message box titled '" + Str(box->windowTitle()) + "'");
        }
        const bool fromDialog = text == "Input Incorrect" ||
                                (text.startsWith('\'') &&
                                 text.endsWith("' is not a valid integer value."));
        if (fromDialog) {
            if (!form2_.isVisible()) Fault("'" + Str(text) + "' without the dialog open");
        } else if (text == "You`ve won this Unranked Game!") {
            ++unrankedWins;
            ExpectGameStopped("the unranked win message");
            if (Board().GameName != game::UnrankedName) Fault("an unranked win message");
        } else if (text == QString::fromStdString(records::ScoreTooLowMessage().English())) {
            ++rankedWins;
            ExpectGameStopped("the too-low message");
        } else {
            Fault("an unexpected message box '" + Str(text) + "'");
        }

        const int finish = Uniform(0, 3);
        if (finish == 0) {
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        } else if (finish == 1) {
            QTest::keyClick(box, Qt::Key_Escape);
        } else if (finish == 2) {
            QTest::keyClick(box, Qt::Key_Return);
        } else {
            box->close();
        }
        if (box->isVisible()) {
            Fault("a message box stayed open after answer " + std::to_string(finish));
            box->done(QMessageBox::Ok);
        }
    }

    // --- the checks --------------------------------------------------------

    // The first broken rule, or nothing.
    std::string CheckWindows() {
        const game::BoardState& b = Board();
        if (!form1_.isVisible()) return "the main window is gone";
        if (b.RowCount < 1 || b.RowCount > 16 || b.ColCount < 1 || b.ColCount > 30 ||
            b.BombCount < 1 || b.BombCount > b.RowCount * b.ColCount - 1) {
            return "the board's size or bomb count is out of range";
        }
        if (game::FindLevel(b.GameName) == nullptr && b.GameName != game::UnrankedName) {
            return "game name '" + b.GameName + "'";
        }
        if (b.GridView1.RowTotal() != b.RowCount || b.GridView2.RowTotal() != b.RowCount) {
            return "the grids do not have RowCount rows";
        }
        for (int c = 0; c < platform::Grid::kColumnCount; ++c) {
            const bool visible = c < b.ColCount;
            if (b.GridView1.ColumnVisible(c) != visible || b.GridView2.ColumnVisible(c) != visible) {
                return "column " + std::to_string(c) + " shown or hidden wrongly";
            }
        }
        if (std::string broken = CheckCells(); !broken.empty()) return broken;

        if (form1_.Panel1->text() != QString::number(b.BombsLeft)) {
            return "Panel1 shows '" + Str(form1_.Panel1->text()) + "', BombsLeft is " +
                   std::to_string(b.BombsLeft);
        }
        if (form1_.Panel2->text() != QString::number(b.ElapsedSeconds)) {
            return "Panel2 shows '" + Str(form1_.Panel2->text()) + "', ElapsedSeconds is " +
                   std::to_string(b.ElapsedSeconds);
        }
        if (form1_.Panel3->isVisible() != b.Paused) return "the pause cover disagrees with Paused";
        if (form1_.isEnabled() == form2_.isVisible()) {
            return std::string("main window ") + (form1_.isEnabled() ? "enabled" : "disabled") +
                   " with the custom game dialog " + (form2_.isVisible() ? "shown" : "hidden");
        }
        // Only the pause cover disables the widget; a finished board stays
        // enabled, to be read, while its grid takes no presses.
        if (form1_.GridView2->isEnabledTo(&form1_) == b.Paused) {
            return "the tile grid widget is enabled under the pause cover, or disabled without it";
        }
        if (b.SelCol != b.GridView2.SelectedCol() || b.SelRow != b.GridView2.SelectedRow()) {
            return "SelCol/SelRow differ from the grid's selected cell";
        }
        if (form1_.Clearing1->isChecked() != b.ClearingOn || form1_.Mark1->isChecked() != b.MarkOn ||
            form1_.Flagp1->isChecked() != b.FlagProtectionOn) {
            return "an option's check mark differs from its flag";
        }
        return CheckGameState();
    }

    std::string CheckCells() {
        const game::BoardState& b = Board();
        int bombs = 0;
        int flags = 0;
        const bool lost = Lost();
        for (int c = 0; c < platform::Grid::kColumnCount; ++c) {
            for (int r = 0; r < b.RowCount; ++r) {
                const std::string at = " at " + std::to_string(c) + "," + std::to_string(r);
                const int answer = b.GridView1.CellValue(c, r);
                const int tile = b.GridView2.CellValue(c, r);
                if (c >= b.ColCount) {
                    if (answer != 0 || tile != 0) return "a hidden column's cell is not 0" + at;
                    continue;
                }
                // A loss turns flags on bombs into flagged-bomb pictures and
                // leaves the counter as it was.
                if (tile == TileFlag || tile == TileBombFlagged) ++flags;
                if (answer == AnswerBomb) {
                    ++bombs;
                    if (lost && tile != TileBomb && tile != TileBombFlagged) {
                        return "a lost game left a bomb unshown" + at;
                    }
                } else {
                    int around = 0;
                    for (int dc = -1; dc <= 1; ++dc) {
                        for (int dr = -1; dr <= 1; ++dr) {
                            if ((dc != 0 || dr != 0) && b.OnBoard(c + dc, r + dr) &&
                                b.GridView1.CellValue(c + dc, r + dr) == AnswerBomb) {
                                ++around;
                            }
                        }
                    }
                    if (answer != around) {
                        return "answer " + std::to_string(answer) + " but " +
                               std::to_string(around) + " bombs around" + at;
                    }
                }
                if (tile < 0 || tile > TileBomb) return "tile code " + std::to_string(tile) + at;
                if (tile >= 1 && tile <= 9 && tile != answer + 1) {
                    return "tile " + std::to_string(tile) + " over answer " +
                           std::to_string(answer) + at;
                }
                if ((tile == TileBomb || tile == TileBombFlagged) && answer != AnswerBomb) {
                    return "a bomb picture on a safe cell" + at;
                }
            }
        }
        if (lost) {
            // The press that lost acted on the cell selected then. A flag it
            // took off (with Flag Protection off) no longer counts, but the
            // loss display still draws that bomb as flagged.
            if (!b.OnBoard(losingCell_.x(), losingCell_.y()) ||
                b.GridView1.CellValue(losingCell_.x(), losingCell_.y()) != AnswerBomb) {
                return "a lost game whose losing cell is no bomb";
            }
            if (b.GridView2.CellValue(losingCell_.x(), losingCell_.y()) == TileBombFlagged) --flags;
        }
        if (bombs != b.BombCount) {
            return std::to_string(bombs) + " bombs on the board, BombCount " +
                   std::to_string(b.BombCount);
        }
        if (b.BombsLeft != b.BombCount - flags) {
            return "BombsLeft " + std::to_string(b.BombsLeft) + " with " + std::to_string(flags) +
                   " flags";
        }
        return {};
    }

    // Clock, GameRunning, Paused and the board's enabled state make one of
    // the five states of a game; a game over is either lost or won.
    std::string CheckGameState() {
        const game::BoardState& b = Board();
        const bool clock = form1_.Timer1.IsOn();
        const bool enabled = b.GridView2.Enabled();
        const bool waiting = !clock && !b.GameRunning && !b.Paused && enabled;
        const bool counting = clock && !b.GameRunning && !b.Paused && enabled;
        const bool running = clock && b.GameRunning && !b.Paused && enabled;
        const bool paused = !clock && b.GameRunning && b.Paused && !enabled;
        const bool over = !clock && !b.GameRunning && !b.Paused && !enabled;
        if (!(waiting || counting || running || paused || over)) {
            return "no such game state: clock " + std::to_string(clock) + ", running " +
                   std::to_string(b.GameRunning) + ", paused " + std::to_string(b.Paused) +
                   ", board enabled " + std::to_string(enabled);
        }
        if (Lost() && !over) return "bomb pictures in a game that is not over";
        if (over && !Lost()) {
            // Won: every bomb carries a flag and no flag is left over.
            for (int c = 0; c < b.ColCount; ++c) {
                for (int r = 0; r < b.RowCount; ++r) {
                    if (b.GridView1.CellValue(c, r) == AnswerBomb &&
                        b.GridView2.CellValue(c, r) != TileFlag) {
                        return "a game over, neither lost nor won";
                    }
                }
            }
            if (b.BombsLeft != 0) return "a won game with BombsLeft " + std::to_string(b.BombsLeft);
        }
        return {};
    }

    // A qualifying ranked win must be in its table, which stays in order.
    std::string CheckStoredEntry() {
        if (!expected_) return {};
        const ExpectedEntry entry = *expected_;
        expected_.reset();
        const records::BestTimes table = records::ReadBestTimes(entry.level);
        bool found = false;
        for (int place = 0; place < 5; ++place) {
            if (table[place].name == entry.name &&
                table[place].score == std::to_string(entry.seconds)) {
                found = true;
            }
            if (place > 0 && std::stoi(table[place - 1].score) > std::stoi(table[place].score)) {
                return entry.level + " table out of order at place " + std::to_string(place + 1);
            }
        }
        if (!found) {
            return "the " + entry.level + " table lacks '" + entry.name + "' with " +
                   std::to_string(entry.seconds);
        }
        return {};
    }

    std::mt19937 random_;
    ui::TForm1& form1_;
    ui::TForm2& form2_;
    ui::TForm3& form3_;
    ui::TForm4& form4_;
    QTimer modalPoll_;
    int step_ = 0;
    std::deque<std::string> history_;
    std::string fault_;
    std::optional<ExpectedEntry> expected_;
};

std::string IntegrityCheck(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return "cannot open the store";
    }
    std::string result;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK) {
        while (sqlite3_step(statement) == SQLITE_ROW) {
            if (!result.empty()) result += "; ";
            result += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
    } else {
        result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
    sqlite3_close(db);
    return result;
}

TEST(WholeWindowMonkey, RandomUseKeepsBoardWindowsAndStoreConsistent) {
    const std::uint32_t seed = MonkeySeed();
    // Printed up front as well, since a crash leaves no test report.
    std::cout << "whole-window monkey seed " << seed << std::endl;
    SCOPED_TRACE("monkey seed " + std::to_string(seed) +
                 " (replay with TARNHOLLOW_MONKEY_SEED=" + std::to_string(seed) + ")");

    testing_ui::PrivateStore store;
    const std::filesystem::path storeFile = platform::TRegistry::StoreFile();
    QuietRefusedEvents quiet;
    // The boards follow from the seed.
    testing_ui::TestSeedClock clock(seed);
    {
        ui::TForm1 form1(nullptr, &clock);
        form1.FormCreate();
        form1.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
        ui::TForm2 form2(&form1);
        ui::TForm3 form3(&form1);
        ui::TForm4 form4(&form1);
        form1.SetSecondaryWindows({&form2, &form3, &form4});

        WholeWindowMonkey monkey(seed, form1, form2, form3, form4);
        monkey.Run(kSteps);
        RecordProperty("ranked_wins", monkey.rankedWins);
        RecordProperty("unranked_wins", monkey.unrankedWins);
        RecordProperty("losses", monkey.losses);
        std::cout << "ranked wins " << monkey.rankedWins << ", unranked wins "
                  << monkey.unrankedWins << ", losses " << monkey.losses
                  << ", unranked games started " << monkey.unrankedStarts << std::endl;
        if (HasFailure()) return;

        // The run must reach what it is meant to exercise, or it tests less
        // than it seems to.
        EXPECT_GT(monkey.rankedWins, 0);
        EXPECT_GT(monkey.losses, 0);
        EXPECT_GT(monkey.unrankedStarts, 0);

        // Closing writes the settings: the last write into the store.
        form2.close();
        form1.close();
        EXPECT_FALSE(form1.isVisible()) << "the main window refused to close";
    }
    EXPECT_EQ(IntegrityCheck(storeFile), "ok");
}

}  // namespace
