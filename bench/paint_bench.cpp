// How fast the tile grid draws: a whole 16 x 30 board rendered offscreen,
// and the press that clears the largest area, from the press event until
// the dirty cells are painted.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <benchmark/benchmark.h>

#include "bench/NullWindow.h"
#include "game/BoardSetup.h"
#include "game/CellCodes.h"
#include "game/Game.h"
#include "game/GameWindow.h"
#include "ui/board/TileGridView.h"

namespace {

using benchsupport::NullWindow;

// Gives every reseed the same seed, so bomb placement does not depend on when the run happens. The
// board asked for here has one bomb, and the first attempt on fresh rows places it.
class FixedClock : public platform::SeedClock {
public:
    std::uint32_t Read() override { return 12345; }
};

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    // Returning false passes the event on, so the widget still paints; true would swallow it.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

void BM_PaintFullBoard(benchmark::State& state) {
    platform::Grid grid;
    grid.AppendRows(16);
    for (int col = 0; col < 30; ++col) {
        // The remainder runs through all 14 tile codes: cell (0, 0) gets 0, cell (29, 15) gets 44
        // % 14 = 2.
        for (int row = 0; row < 16; ++row) grid.SetCellValue(col, row, (col + row) % 14);
    }
    ui::TileGridView view(grid);
    QImage image(view.size(), QImage::Format_ARGB32_Premultiplied);
    for (auto _ : state) {
        // Draws the whole widget at once, without showing it or running the event loop.
        view.render(&image);
        benchmark::DoNotOptimize(image.constBits());
    }
}
BENCHMARK(BM_PaintFullBoard)->Unit(benchmark::kMicrosecond);

void BM_PressClearsWholeBoard(benchmark::State& state) {
    NullWindow window;
    FixedClock clock;
    game::Game game(window, clock);
    game::BoardState& board = game.Board();
    game.StartUnranked(16, 30, 1);
    // One bomb in the far corner: a left press on (0, 0) opens all the rest.
    platform::Grid& answers = board.GridView1;
    // Wipes the randomly placed bomb and its counts; CountNeighbours adds to what it finds, so it
    // needs zeros.
    for (int col = 0; col < 30; ++col) {
        for (int row = 0; row < 16; ++row) answers.SetCellValue(col, row, 0);
    }
    answers.SetCellValue(29, 15, game::AnswerBomb);
    game::CountNeighbours(board);

    ui::TileGridView view(board.GridView2);
    QObject::connect(&view, &ui::TileGridView::selectCell,
                     [&](int col, int row) { game.SelectCell(col, row); });
    QObject::connect(&view, &ui::TileGridView::mouseDown, [&](Qt::MouseButton button) {
        game.MouseDown(button == Qt::RightButton    ? game::MouseButton::Right
                       : button == Qt::MiddleButton ? game::MouseButton::Middle
                                                    : game::MouseButton::Left);
    });
    view.show();
    QCoreApplication::processEvents();
    PaintCounter counter;
    view.installEventFilter(&counter);

    const QPointF at(10, 10);
    platform::Grid& tiles = board.GridView2;
    for (auto _ : state) {
        state.PauseTiming();
        // The press neither ends the game nor checks for a win, so covering the tiles again is
        // enough to repeat it.
        for (int col = 0; col < 30; ++col) {
            for (int row = 0; row < 16; ++row) tiles.SetCellValue(col, row, game::TileCovered);
        }
        // Paints the covered tiles now; otherwise their repaint would be counted and timed with
        // the press.
        QCoreApplication::processEvents();
        const int paintsBefore = counter.paints;
        state.ResumeTiming();

        QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        // Lets the repaints the press asked for run inside the timed part.
        QCoreApplication::processEvents();

        state.PauseTiming();
        // Cell (15, 8) is not next to the bomb at (29, 15), so its answer is 0 and it opens as
        // TileOpen.
        if (counter.paints == paintsBefore || tiles.CellValue(15, 8) != game::TileOpen) {
            state.SkipWithError("the press did not clear and paint the board");
        }
        QMouseEvent release(QEvent::MouseButtonRelease, at, view.mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PressClearsWholeBoard)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Must come before QApplication, which picks its platform plugin when constructed; a non-empty
    // value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
