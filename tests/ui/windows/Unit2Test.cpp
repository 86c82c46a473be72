// The custom game dialog driven through real key and mouse events on a real
// main window: what OK makes of the three texts, Cancel and closing, the
// clock behind the open dialog, the texts kept between openings and where
// the dialog appears.
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "game/CellCodes.h"
#include "platform/StrToInt.h"
#include "records/StoreKeys.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/board/TileGridView.h"
#include "ui/widgets/LabeledEdit.h"
#include "ui/widgets/Panel.h"
#include "ui/windows/SecondaryWindow.h"

namespace {

using testing_ui::AnsweredBox;
using testing_ui::MainWindowFixture;

const QString kTitle = "[KH]-Tarnhollow";

// Everything a dialog that must leave the game alone could disturb.
struct BoardSnapshot {
    int rows = 0;
    int cols = 0;
    int bombs = 0;
    std::string name;
    int bombsLeft = 0;
    bool gameRunning = false;
    std::vector<int> answers;
    std::vector<int> tiles;
    int visibleColumns = 0;
    QString panel1;

    bool operator==(const BoardSnapshot&) const = default;
};

void PrintTo(const BoardSnapshot& s, std::ostream* os) {
    *os << s.rows << "x" << s.cols << " bombs " << s.bombs << " '" << s.name << "' left "
        << s.bombsLeft << " panel1 '" << s.panel1.toStdString() << "' running " << s.gameRunning;
}

BoardSnapshot Snapshot(ui::TForm1& form1) {
    const game::BoardState& b = form1.Board();
    BoardSnapshot s{b.RowCount, b.ColCount, b.BombCount, b.GameName, b.BombsLeft,
                    b.GameRunning, {}, {}, b.GridView2.VisibleColumnCount(),
                    form1.Panel1->text()};
    for (int c = 0; c < platform::Grid::kColumnCount; ++c) {
        for (int r = 0; r < b.GridView1.RowTotal(); ++r) {
            s.answers.push_back(b.GridView1.CellValue(c, r));
            s.tiles.push_back(b.GridView2.CellValue(c, r));
        }
    }
    return s;
}

int BombsOnAnswerGrid(const game::BoardState& b) {
    int n = 0;
    for (int c = 0; c < platform::Grid::kColumnCount; ++c) {
        for (int r = 0; r < b.GridView1.RowTotal(); ++r) {
            if (b.GridView1.CellValue(c, r) == game::AnswerBomb) ++n;
        }
    }
    return n;
}

enum class Outcome { Started, InputIncorrect, NotANumber };

// What OK should make of three texts.
struct Expected {
    Outcome outcome;
    int rows = 0;   // Started: the new board
    int lines = 0;
    int bombs = 0;
    QString badText;  // NotANumber: the field's text as reported
};

Expected Started(int rows, int lines, int bombs) {
    return {Outcome::Started, rows, lines, bombs, {}};
}
Expected Incorrect() { return {Outcome::InputIncorrect, 0, 0, 0, {}}; }
Expected NotANumber(const QString& text) { return {Outcome::NotANumber, 0, 0, 0, text}; }

class UnrankedDialogTest : public MainWindowFixture {
protected:
    void Open() {
        form1.Unranked1->trigger();
        ASSERT_TRUE(form2.isVisible());
        ASSERT_FALSE(form1.isEnabled());
    }

    // Replaces an edit box's text the way a player does: select all, delete,
    // type.
    static void Type(QLineEdit* edit, const QString& text) {
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
        ASSERT_EQ(edit->text(), text);
    }

    void TypeAll(const QString& rows, const QString& lines, const QString& bombs) {
        Type(form2.LabeledEdit1, rows);
        Type(form2.LabeledEdit2, lines);
        Type(form2.LabeledEdit3, bombs);
    }

    void ClickOk() { QTest::mouseClick(form2.Button1, Qt::LeftButton); }
    void ClickCancel() { QTest::mouseClick(form2.Button2, Qt::LeftButton); }

    // Checks the state that OK with these texts left behind, given the board
    // as it was before.
    void ExpectOutcome(const Expected& want, const BoardSnapshot& before, const QString& rows,
                       const QString& lines, const QString& bombs) {
        const auto& boxes = answerer.Boxes();
        if (want.outcome == Outcome::Started) {
            const game::BoardState& b = form1.Board();
            EXPECT_TRUE(boxes.empty()) << "box: " << boxes.front().text.toStdString();
            EXPECT_EQ(b.RowCount, want.rows);
            EXPECT_EQ(b.ColCount, want.lines);
            EXPECT_EQ(b.BombCount, want.bombs);
            EXPECT_EQ(b.GameName, "Unranked");
            EXPECT_EQ(b.GridView1.RowTotal(), want.rows);
            EXPECT_EQ(b.GridView2.VisibleColumnCount(), want.lines);
            EXPECT_EQ(BombsOnAnswerGrid(b), want.bombs);
            EXPECT_EQ(form1.Panel1->text(), QString::number(want.bombs));
            EXPECT_EQ(form1.Panel2->text(), "0");
            EXPECT_TRUE(form1.ClockOn());
            EXPECT_TRUE(form1.isEnabled());
            EXPECT_FALSE(form2.isVisible());
            return;
        }
        ASSERT_EQ(boxes.size(), 1u);
        const AnsweredBox& box = boxes.front();
        EXPECT_TRUE(box.messageBox);
        EXPECT_EQ(box.title, kTitle);
        EXPECT_EQ(box.buttons, QStringList{"OK"});
        if (want.outcome == Outcome::InputIncorrect) {
            EXPECT_EQ(box.text, "Input Incorrect");
            EXPECT_EQ(box.icon, QMessageBox::NoIcon);
        } else {
            EXPECT_EQ(box.text, "'" + want.badText + "' is not a valid integer value.");
            EXPECT_EQ(box.icon, QMessageBox::Critical);
        }
        EXPECT_EQ(Snapshot(form1), before);
        EXPECT_TRUE(form2.isVisible());
        EXPECT_FALSE(form1.isEnabled());
        EXPECT_EQ(form2.LabeledEdit1->text(), rows);
        EXPECT_EQ(form2.LabeledEdit2->text(), lines);
        EXPECT_EQ(form2.LabeledEdit3->text(), bombs);
    }
};

// --- OK: texts to outcome ---------------------------------------------------

struct OkCase {
    const char* rows;
    const char* lines;
    const char* bombs;
    Expected want;
};

void PrintTo(const OkCase& c, std::ostream* os) {
    *os << "rows '" << c.rows << "' lines '" << c.lines << "' bombs '" << c.bombs << "'";
}

class OkTable : public UnrankedDialogTest, public ::testing::WithParamInterface<OkCase> {};

TEST_P(OkTable, GivesTheOutcome) {
    const OkCase& c = GetParam();
    Open();
    TypeAll(c.rows, c.lines, c.bombs);
    const BoardSnapshot before = Snapshot(form1);
    ClickOk();
    ExpectOutcome(c.want, before, c.rows, c.lines, c.bombs);
}

INSTANTIATE_TEST_SUITE_P(
    Accepted, OkTable,
    ::testing::Values(
        OkCase{"16", "30", "479", Started(16, 30, 479)},  // the largest board, full but one
        OkCase{"1", "2", "1", Started(1, 2, 1)},          // the two-cell boards
        OkCase{"2", "1", "1", Started(2, 1, 1)},
        OkCase{"9", "4", "7", Started(9, 4, 7)},          // rows and lines not swapped
        OkCase{" 16", "30", "99", Started(16, 30, 99)},   // blanks before are skipped
        OkCase{"$10", "0x10", "x1E", Started(16, 16, 30)},
        OkCase{"+9", "0X1a", "$a", Started(9, 26, 10)},
        OkCase{"0016", "030", "00001", Started(16, 30, 1)}));

INSTANTIATE_TEST_SUITE_P(
    OutOfRange, OkTable,
    ::testing::Values(OkCase{"16", "30", "480", Incorrect()},  // as many bombs as cells
                      OkCase{"1", "1", "1", Incorrect()},      // one cell holds no bomb
                      OkCase{"1", "1", "0", Incorrect()},
                      OkCase{"2", "2", "4", Incorrect()},      // bombs = rows*lines
                      OkCase{"0", "30", "99", Incorrect()},
                      OkCase{"17", "30", "99", Incorrect()},
                      OkCase{"16", "0", "99", Incorrect()},
                      OkCase{"16", "31", "99", Incorrect()},
                      OkCase{"16", "30", "0", Incorrect()},
                      OkCase{"16", "30", "-5", Incorrect()},
                      OkCase{"-16", "-30", "99", Incorrect()},
                      // Wraps to a small positive product if multiplied unchecked.
                      OkCase{"65536", "65536", "1", Incorrect()},
                      OkCase{"$FFFFFFFF", "30", "99", Incorrect()}));  // -1

INSTANTIATE_TEST_SUITE_P(
    NotNumbers, OkTable,
    ::testing::Values(
        // Every text is converted before any range is tested.
        OkCase{"0", "abc", "99", NotANumber("abc")},
        OkCase{"16", "30", "", NotANumber("")},
        OkCase{"16 ", "30", "99", NotANumber("16 ")},  // nothing may follow the digits
        OkCase{"16", " ", "99", NotANumber(" ")},      // blanks alone
        OkCase{"16", "30", "2147483648", NotANumber("2147483648")},
        OkCase{"16", "30", "$100000000", NotANumber("$100000000")},
        OkCase{"1.5", "30", "99", NotANumber("1.5")},
        OkCase{"++1", "30", "99", NotANumber("++1")},
        OkCase{"$", "30", "99", NotANumber("$")},
        // Only the first failing field, in the order rows, lines, bombs.
        OkCase{"r", "l", "b", NotANumber("r")},
        OkCase{"99", "l", "b", NotANumber("l")},
        OkCase{"99", "99", "b", NotANumber("b")}));

// What was typed comes back in the error exactly as typed, and whole.
TEST_F(UnrankedDialogTest, TheErrorShowsATypedFieldAsTypedAndWhole) {
    Open();
    for (const QString& rows : {QString("<b>7</b>"), QString(300, 'a')}) {
        SCOPED_TRACE(rows.left(20).toStdString());
        Type(form2.LabeledEdit1, rows);
        answerer.Clear();
        ClickOk();
        ASSERT_EQ(answerer.Boxes().size(), 1u);
        const AnsweredBox& box = answerer.Boxes().front();
        EXPECT_EQ(box.text, "'" + rows + "' is not a valid integer value.");
        testing_ui::ExpectWholeTextShown(box.shown);
        // Markup read as such would ask for less room than the typed text.
        EXPECT_GE(box.shown.hint.width(), std::min(box.shown.plainWidth, box.shown.label.width()));
    }
}

TEST_F(UnrankedDialogTest, OkWithTheInitialTextsStartsAProfessionalSizedUnrankedGame) {
    form1.Novice1->trigger();
    Open();
    EXPECT_EQ(form2.LabeledEdit1->text(), "16");
    EXPECT_EQ(form2.LabeledEdit2->text(), "30");
    EXPECT_EQ(form2.LabeledEdit3->text(), "99");
    const BoardSnapshot before = Snapshot(form1);
    ClickOk();
    ExpectOutcome(Started(16, 30, 99), before, "", "", "");
}

TEST_F(UnrankedDialogTest, AFailedOkCanBeCorrectedAndRetried) {
    Open();
    TypeAll("4", "abc", "3");
    ClickOk();
    TypeAll("4", "5", "30");
    ClickOk();
    TypeAll("4", "5", "19");
    ClickOk();

    const auto& boxes = answerer.Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "'abc' is not a valid integer value.");
    EXPECT_EQ(boxes[1].text, "Input Incorrect");
    EXPECT_EQ(form1.Board().RowCount, 4);
    EXPECT_EQ(form1.Board().ColCount, 5);
    EXPECT_EQ(form1.Board().BombCount, 19);
    EXPECT_TRUE(form1.isEnabled());
    EXPECT_FALSE(form2.isVisible());
}

// --- OK: a seeded run of random texts ---------------------------------------

// A text for one field: often a number near the field's range, plainly or
// in another accepted spelling, otherwise a string of the pieces that matter
// to the conversion.
QString RandomText(std::mt19937& random, int lo, int hi) {
    static const char* const kPieces[] = {
        "0", "1", "2", "3", "5", "7", "9", "16", "30", "+", "-", " ", "$", "x", "X", "0x",
        "a", "F", "g", "z", ".", "99999999999", "2147483647", "2147483648", "FFFFFFFF"};
    const int kind = std::uniform_int_distribution<int>(0, 7)(random);
    const int n = std::uniform_int_distribution<int>(lo, hi)(random);
    switch (kind) {
        case 0: case 1: case 2: return QString::number(n);
        case 3: return " " + QString::number(n);
        case 4: return (n < 0 ? "-$" : "$") + QString::number(std::abs(n), 16);
        case 5: return (n < 0 ? "-0x" : "0X") + QString::number(std::abs(n), 16).toUpper();
        case 6: return (n < 0 ? "-00" : "+00") + QString::number(std::abs(n));
        default: break;
    }
    QString text;
    const int pieces = std::uniform_int_distribution<int>(0, 4)(random);
    std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
    for (int i = 0; i < pieces; ++i) text += kPieces[piece(random)];
    return text;
}

// What the three texts must give: the first text that is no number, else
// the range tests, else a game.
Expected Model(const QString& rowsText, const QString& linesText, const QString& bombsText) {
    std::optional<int> values[3];
    const QString texts[3] = {rowsText, linesText, bombsText};
    for (int i = 0; i < 3; ++i) {
        values[i] = platform::TryStrToInt(texts[i].toStdString());
        if (!values[i]) return NotANumber(texts[i]);
    }
    const std::int64_t rows = *values[0], lines = *values[1], bombs = *values[2];
    if (rows < 1 || rows > 16 || lines < 1 || lines > 30 || bombs < 1 || bombs > 479 ||
        bombs > rows * lines - 1) {
        return Incorrect();
    }
    return Started(*values[0], *values[1], *values[2]);
}

TEST_F(UnrankedDialogTest, RandomTextsAlwaysEndInExactlyOneOutcome) {
    unsigned seed = 20240611;
    if (const char* env = std::getenv("TARNHOLLOW_TEST_SEED")) seed = std::strtoul(env, nullptr, 10);
    SCOPED_TRACE("seed " + std::to_string(seed) + " (rerun with TARNHOLLOW_TEST_SEED)");
    std::mt19937 random(seed);

    int seen[3] = {};
    for (int round = 0; round < 150; ++round) {
        const QString rows = RandomText(random, -1, 17);
        const QString lines = RandomText(random, -1, 31);
        const QString bombs = RandomText(random, -1, 500);
        SCOPED_TRACE("round " + std::to_string(round) + ": '" + rows.toStdString() + "' '" +
                     lines.toStdString() + "' '" + bombs.toStdString() + "'");
        if (!form2.isVisible()) Open();
        TypeAll(rows, lines, bombs);
        const BoardSnapshot before = Snapshot(form1);
        answerer.Clear();
        ClickOk();

        const Expected want = Model(rows, lines, bombs);
        ++seen[static_cast<int>(want.outcome)];
        ExpectOutcome(want, before, rows, lines, bombs);
        ASSERT_EQ(form1.isEnabled(), !form2.isVisible());
        if (HasFailure()) break;
    }
    // The run is only worth something if it reached every outcome.
    EXPECT_GT(seen[0], 0);
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
}

// --- Cancel, closing, and the game behind the dialog -------------------------

class GameBehindDialogTest : public UnrankedDialogTest {
protected:
    // A Novice game whose clock a right press on (0, 0) has started; the
    // press only sets a flag, so the game cannot be lost by it.
    void StartRunningGame() {
        form1.Novice1->trigger();
        PressCell(0, 0, Qt::RightButton);
        ASSERT_TRUE(form1.ClockOn());
        ASSERT_EQ(form1.Board().GridView2.CellValue(0, 0), game::TileFlag);
    }

    void PressCell(int col, int row, Qt::MouseButton button) {
        QTest::mouseClick(form1.GridView2, button, {}, form1.GridView2->CellRect(col, row).center());
    }
};

TEST_F(GameBehindDialogTest, TheClockKeepsCountingBehindTheOpenDialog) {
    StartRunningGame();
    Open();
    EXPECT_TRUE(QTest::qWaitFor([&] { return form1.Board().ElapsedSeconds >= 1; }, 5000));
    EXPECT_EQ(form1.Panel2->text(), QString::number(form1.Board().ElapsedSeconds));
    EXPECT_TRUE(form2.isVisible());
}

TEST_F(GameBehindDialogTest, TheMainWindowTakesNoInputWhileTheDialogIsOpen) {
    StartRunningGame();
    Open();
    const BoardSnapshot before = Snapshot(form1);
    PressCell(1, 0, Qt::RightButton);
    PressCell(2, 2, Qt::LeftButton);
    QTest::mouseClick(form1.Button1, Qt::LeftButton);  // New Game
    EXPECT_EQ(Snapshot(form1), before);
    EXPECT_FALSE(form1.menuBar()->isEnabled());
    EXPECT_FALSE(form1.Button1->isEnabled());
}

// How the player can leave the dialog without OK.
enum class LeaveBy { Cancel, Close };

class LeaveWithoutOk : public GameBehindDialogTest, public ::testing::WithParamInterface<LeaveBy> {
protected:
    void Leave() {
        if (GetParam() == LeaveBy::Cancel) {
            ClickCancel();
        } else {
            form2.close();
        }
    }
};

TEST_P(LeaveWithoutOk, LeavesTheGameAsItWasAndItGoesOn) {
    StartRunningGame();
    const BoardSnapshot before = Snapshot(form1);
    Open();
    TypeAll("5", "5", "5");  // valid, so only OK could start a game from them
    Leave();

    EXPECT_FALSE(form2.isVisible());
    EXPECT_TRUE(form1.isEnabled());
    EXPECT_EQ(Snapshot(form1), before);
    EXPECT_TRUE(form1.ClockOn());
    EXPECT_TRUE(answerer.Boxes().empty());

    // The game goes on from where it was.
    PressCell(1, 0, Qt::RightButton);
    EXPECT_EQ(form1.Board().GridView2.CellValue(1, 0), game::TileFlag);
    EXPECT_EQ(form1.Panel1->text(), "8");
}

TEST_P(LeaveWithoutOk, TheDialogOpensAgainWithTheTextsLastTyped) {
    Open();
    TypeAll("abc", "", " 7 ");
    Leave();
    Open();
    EXPECT_EQ(form2.LabeledEdit1->text(), "abc");
    EXPECT_EQ(form2.LabeledEdit2->text(), "");
    EXPECT_EQ(form2.LabeledEdit3->text(), " 7 ");
}

INSTANTIATE_TEST_SUITE_P(Ways, LeaveWithoutOk,
                         ::testing::Values(LeaveBy::Cancel, LeaveBy::Close),
                         [](const auto& info) {
                             return info.param == LeaveBy::Cancel ? "Cancel" : "Close";
                         });

TEST_F(UnrankedDialogTest, TheTextsOfASuccessfulOkStayForTheNextOpening) {
    Open();
    TypeAll("$5", "6", "7");
    ClickOk();
    ASSERT_FALSE(form2.isVisible());
    Open();
    EXPECT_EQ(form2.LabeledEdit1->text(), "$5");
    EXPECT_EQ(form2.LabeledEdit2->text(), "6");
    EXPECT_EQ(form2.LabeledEdit3->text(), "7");
}

// --- placement ----------------------------------------------------------------

TEST_F(UnrankedDialogTest, FirstShownCentredOverTheMainWindowLaterWhereItWasLeft) {
    form1.move(150, 100);
    QTest::qWait(0);
    const QRect main = form1.frameGeometry();
    Open();
    const QSize own = form2.frameGeometry().size();
    EXPECT_EQ(form2.frameGeometry().topLeft(),
              QPoint(main.left() + (main.width() - own.width()) / 2,
                     main.top() + (main.height() - own.height()) / 2));

    form2.move(20, 30);
    ClickCancel();
    form1.move(300, 200);  // centring again would now give another place
    Open();
    EXPECT_EQ(form2.pos(), QPoint(20, 30));
}

struct CentringCase {
    QRect mainFrame;
    QSize own;
    QPoint want;
};

void PrintTo(const CentringCase& c, std::ostream* os) {
    *os << "main " << c.mainFrame.x() << "," << c.mainFrame.y() << " " << c.mainFrame.width()
        << "x" << c.mainFrame.height() << " own " << c.own.width() << "x" << c.own.height();
}

class CentredOverTable : public ::testing::TestWithParam<CentringCase> {};

TEST_P(CentredOverTable, Places) {
    const CentringCase& c = GetParam();
    EXPECT_EQ(ui::SecondaryWindow::CentredOver(c.mainFrame, c.own), c.want);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CentredOverTable,
    ::testing::Values(
        CentringCase{{100, 50, 629, 380}, {145, 195}, {342, 142}},
        CentringCase{{0, 0, 101, 100}, {100, 97}, {0, 1}},       // halves round down
        // An own size above the main window's: the half is taken toward
        // zero, as integer division does, not toward minus infinity.
        CentringCase{{10, 10, 100, 100}, {105, 103}, {8, 9}},
        CentringCase{{-200, -100, 300, 200}, {100, 100}, {0, 0}},  // negative raised to 0
        CentringCase{{0, 0, 100, 100}, {300, 300}, {0, 0}},
        CentringCase{{-50, 40, 300, 200}, {100, 100}, {50, 90}}));  // a negative main left

// --- the dialog as laid out ---------------------------------------------------

TEST_F(UnrankedDialogTest, LaidOutAsDesigned) {
    EXPECT_EQ(form2.windowTitle(), "Unranked");
    EXPECT_EQ(form2.size(), QSize(137, 169));

    struct Edit {
        ui::LabeledEdit* edit;
        QRect geometry;
        const char* label;
    };
    for (const Edit& e : {Edit{form2.LabeledEdit1, {8, 24, 121, 21}, "Rows (max 16):"},
                          Edit{form2.LabeledEdit2, {8, 64, 121, 21}, "Lines (max 30):"},
                          Edit{form2.LabeledEdit3, {8, 104, 121, 21}, "Bombs (rows*lines>bombs):"}}) {
        SCOPED_TRACE(e.label);
        EXPECT_EQ(e.edit->geometry(), e.geometry);
        const QLabel* label = e.edit->EditLabel();
        EXPECT_EQ(label->text(), e.label);
        // 3 pixels above its edit box, 13 pixels high.
        EXPECT_EQ(label->geometry().bottom() + 1 + 3, e.geometry.top());
        EXPECT_EQ(label->height(), 13);
        EXPECT_EQ(label->x(), e.geometry.left());
        // The whole caption shows, inside the window.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width());
        EXPECT_LT(label->geometry().right(), form2.width());
        EXPECT_EQ(label->font().pixelSize(), 11);
    }
    EXPECT_EQ(form2.Button2->geometry(), QRect(8, 136, 57, 25));
    EXPECT_EQ(form2.Button2->text(), "Cancel");
    EXPECT_EQ(form2.Button1->geometry(), QRect(72, 136, 59, 25));
    EXPECT_EQ(form2.Button1->text(), "OK");

    // No title-bar buttons at all.
    const Qt::WindowFlags flags = form2.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(flags & Qt::WindowMinMaxButtonsHint);
}

TEST_F(UnrankedDialogTest, EnterAndEscapeNeitherConfirmNorCancel) {
    form1.Novice1->trigger();
    Open();
    const BoardSnapshot before = Snapshot(form1);
    form2.LabeledEdit3->setFocus();
    QTest::keyClick(form2.LabeledEdit3, Qt::Key_Return);
    QTest::keyClick(form2.LabeledEdit3, Qt::Key_Escape);
    EXPECT_EQ(Snapshot(form1), before);
    EXPECT_TRUE(form2.isVisible());
    EXPECT_FALSE(form1.isEnabled());
    EXPECT_TRUE(answerer.Boxes().empty());
}

// Neither button is the default, but the one with the focus takes Enter, as
// it takes Space.
TEST_F(UnrankedDialogTest, EnterPressesTheFocusedButton) {
    form1.Novice1->trigger();
    const BoardSnapshot before = Snapshot(form1);
    Open();
    TypeAll("2", "3", "1");
    form2.Button2->setFocus();
    QTest::keyClick(form2.Button2, Qt::Key_Return);
    EXPECT_FALSE(form2.isVisible());
    EXPECT_TRUE(form1.isEnabled());
    EXPECT_EQ(Snapshot(form1), before);

    Open();
    form2.Button1->setFocus();
    QTest::keyClick(form2.Button1, Qt::Key_Enter, Qt::KeypadModifier);
    ExpectOutcome(Started(2, 3, 1), before, "2", "3", "1");
    EXPECT_FALSE(form2.isVisible());
}

TEST_F(UnrankedDialogTest, TabRunsThroughTheFieldsThenTheButtons) {
    Open();
    // A window over its transient parent counts as active at once; the
    // keyboard comes to it only once its activation has arrived.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &form2; }));
    form2.LabeledEdit1->setFocus();
    std::vector<QWidget*> order;
    for (int i = 0; i < 5; ++i) {
        order.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    const std::vector<QWidget*> want = {form2.LabeledEdit1, form2.LabeledEdit2,
                                        form2.LabeledEdit3, form2.Button1, form2.Button2};
    EXPECT_EQ(order, want);
}

}  // namespace

namespace {

// --- the dialog over a disabled main window -------------------------------------

TEST_F(UnrankedDialogTest, StaysAboveTheMainWindowWithoutBeingDisabledWithIt) {
    Open();
    ASSERT_NE(form2.windowHandle(), nullptr);
    EXPECT_EQ(form2.windowHandle()->transientParent(), form1.windowHandle());
    EXPECT_TRUE(form2.isWindow());
    EXPECT_TRUE(form2.isEnabled());
    EXPECT_TRUE(form2.LabeledEdit1->isEnabled());
}

TEST_F(UnrankedDialogTest, TakesTheFocusBackFromTheDisabledMainWindow) {
    Open();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form2));
    // What a press on the main window makes of it where the window system
    // lets it be activated.
    form1.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == form2.windowHandle(); }, 2000));

    // Once the dialog is gone, the main window keeps the focus it is given.
    ClickCancel();
    form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
    QTest::qWait(50);
    EXPECT_EQ(QGuiApplication::focusWindow(), form1.windowHandle());
}

TEST_F(UnrankedDialogTest, MainWindowIgnoresCloseWhileTheDialogIsOpen) {
    Open();
    form1.close();  // what the window manager's close button or Alt+F4 asks
    EXPECT_TRUE(form1.isVisible());
    EXPECT_TRUE(form2.isVisible());
    platform::TRegistry store;
    ASSERT_TRUE(store.OpenKey(std::string(records::SettingsKey), false));
    EXPECT_FALSE(store.ValueExists("FLeft")) << "a close that did not happen wrote the settings";

    ClickCancel();
    form1.close();
    EXPECT_FALSE(form1.isVisible());
    EXPECT_TRUE(store.ValueExists("FLeft"));
}

}  // namespace
