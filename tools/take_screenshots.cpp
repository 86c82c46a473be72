// Plays two games by the answers and photographs the main window from the X
// server: a Skilled game in progress and a lost Professional board.
//
//   take_screenshots <output-folder>
//
// Run it on an X server (Xvfb will do); QT_SCALE_FACTOR=2 shows the tiles
// at twice the size.
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>
#include <cstdio>

#include "game/CellCodes.h"
#include "game/Neighbours.h"
#include "platform/store/TRegistry.h"
#include "ui/board/TileGridView.h"
#include "ui/messages/ErrorReport.h"
#include "ui/windows/Unit1.h"

namespace {

void Settle() {
    for (int i = 0; i < 20; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(10);
    }
}

void Press(ui::TForm1& form, int col, int row, game::MouseButton button) {
    form.GameCore().SelectCell(col, row);
    form.GridView2->update();
    form.GameCore().MouseDown(button);
}

// An empty cell as far from the top-left as `skip` allows, for a wide clearing.
bool FindEmptyCell(const game::BoardState& b, int skip, int* col, int* row) {
    for (int c = 0; c < b.ColCount; ++c) {
        for (int r = 0; r < b.RowCount; ++r) {
            if (b.GridView1.CellValue(c, r) == 0 && skip-- <= 0) {
                *col = c;
                *row = r;
                return true;
            }
        }
    }
    return false;
}

void Save(const ui::TForm1& form, const QString& file) {
    const QRect frame = form.frameGeometry();
    QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, frame.x(), frame.y(),
                                                                 frame.width(), frame.height());
    if (!shot.save(file)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
}

}  // namespace

int main(int argc, char** argv) {
    ui::TarnhollowApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <output-folder>\n", argv[0]);
        return 2;
    }
    const QDir out(argv[1]);
    QTemporaryDir store;
    platform::TRegistry::OverrideStoreFile(store.filePath("registry.sqlite3").toStdString());

    ui::TForm1 form;
    form.FormCreate();
    form.move(0, 0);
    form.show();
    Settle();

    // A Skilled game under way: a cleared area, a few flags, some seconds.
    form.Skilled1->trigger();
    game::BoardState& b = form.Board();
    int col = 0, row = 0;
    for (int skip : {40, 150}) {
        if (FindEmptyCell(b, skip, &col, &row)) Press(form, col, row, game::MouseButton::Left);
    }
    int flags = 0;
    for (int c = 0; c < b.ColCount && flags < 4; ++c) {
        for (int r = 0; r < b.RowCount && flags < 4; ++r) {
            bool nextToOpen = false;
            game::ForEachNeighbour(c, r, b.ColCount, b.RowCount, [&](int nc, int nr) {
                const int tile = b.GridView2.CellValue(nc, nr);
                nextToOpen |= tile >= game::TileDigit1 && tile <= game::TileDigit8;
            });
            if (b.GridView1.CellValue(c, r) == game::AnswerBomb && nextToOpen) {
                Press(form, c, r, game::MouseButton::Right);
                ++flags;
            }
        }
    }
    for (int i = 0; i < 37; ++i) form.Timer1Timer();
    form.GridView2->setFocus();
    Settle();
    Save(form, out.filePath("skilled-in-progress.png"));

    // A lost Professional board.
    form.Professional1->trigger();
    if (FindEmptyCell(b, 60, &col, &row)) Press(form, col, row, game::MouseButton::Left);
    for (int c = 0; c < b.ColCount; ++c) {
        for (int r = 0; r < b.RowCount; ++r) {
            if (b.GridView1.CellValue(c, r) == game::AnswerBomb && (c + r) % 7 == 0) {
                Press(form, c, r, game::MouseButton::Right);
            }
        }
    }
    for (int i = 0; i < 58; ++i) form.Timer1Timer();
    bool lost = false;
    for (int c = b.ColCount - 1; c >= 0 && !lost; --c) {
        for (int r = b.RowCount - 1; r >= 0 && !lost; --r) {
            if (b.GridView1.CellValue(c, r) == game::AnswerBomb &&
                b.GridView2.CellValue(c, r) == game::TileCovered) {
                Press(form, c, r, game::MouseButton::Left);
                lost = true;
            }
        }
    }
    Settle();
    Save(form, out.filePath("professional-lost.png"));
    return 0;
}
