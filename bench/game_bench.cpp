// Speed of the game core: laying out a board for each level, and the largest
// area clearing a single press can cause.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/NullWindow.h"
#include "game/BoardSetup.h"
#include "game/CellCodes.h"
#include "game/Game.h"
#include "game/Levels.h"
#include "platform/SeededRandom.h"

namespace {

using benchsupport::NullWindow;

// A level command: the whole StartGame, seeded from the real clock.
void StartLevel(benchmark::State& state, const game::Level& level) {
    NullWindow window;
    platform::SystemSeedClock clock;
    game::Game game(window, clock);
    for (auto _ : state) {
        game.StartLevel(level);
        benchmark::DoNotOptimize(game.Board().BombsLeft);
    }
}
BENCHMARK_CAPTURE(StartLevel, Novice, game::Novice);
BENCHMARK_CAPTURE(StartLevel, Skilled, game::Skilled);
BENCHMARK_CAPTURE(StartLevel, Professional, game::Professional);
BENCHMARK_CAPTURE(StartLevel, Godlike, game::Godlike);

// A 16 x 30 board whose only bomb lies in the top left corner; a left press
// on the bottom right corner opens all other 479 cells. Only the press is
// timed: covering the tiles again between presses is not.
void LargestClearing(benchmark::State& state) {
    NullWindow window;
    platform::SystemSeedClock clock;
    game::Game game(window, clock);
    game.StartUnranked(16, 30, 1);
    game::BoardState& board = game.Board();
    for (int c = 0; c < 30; ++c) {
        for (int r = 0; r < 16; ++r) board.GridView1.SetCellValue(c, r, c == 0 && r == 0 ? 9 : 0);
    }
    game::CountNeighbours(board);

    for (auto _ : state) {
        for (int c = 0; c < 30; ++c) {
            for (int r = 0; r < 16; ++r) board.GridView2.SetCellValue(c, r, game::TileCovered);
        }
        benchmark::ClobberMemory();
        const auto start = std::chrono::steady_clock::now();
        game.SelectCell(29, 15);
        game.MouseDown(game::MouseButton::Left);
        benchmark::ClobberMemory();
        const auto stop = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(stop - start).count());
    }
    if (board.GridView2.CellValue(0, 1) != game::TileDigit1 ||
        board.GridView2.CellValue(0, 0) != game::TileCovered) {
        state.SkipWithError("the press did not clear the board");
    }
}
BENCHMARK(LargestClearing)->UseManualTime();

}  // namespace

BENCHMARK_MAIN();
