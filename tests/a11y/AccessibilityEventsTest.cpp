// What the main window tells assistive technology while a game is played
// with the keys: every accessibility event is caught by an update handler
// and written down, with the name of the object it concerns at that moment.
#include <QAccessible>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "game/CellCodes.h"
#include "tests/support/BoardKeys.h"
#include <QMessageBox>
#include <QTimer>
#include "tests/ui/PrivateStore.h"
#include "tests/ui/TestSeedClock.h"
#include "ui/board/TileGridView.h"
#include "ui/widgets/Panel.h"
#include "ui/windows/Unit1.h"

namespace {

struct Seen {
    QAccessible::Event type = QAccessible::InvalidEvent;
    QObject* object = nullptr;
    int child = -1;
    std::string name;         // of the object or child, when the event came
    std::string description;  // likewise
    std::string note;         // the description without the cell's place
    QAccessible::Id id = 0;   // the identity a reader is told of
    QVariant value;  // ValueChanged
    bool focused = false;  // StateChanged: the focused state among the changes
};

std::vector<Seen>* recording = nullptr;

// A cell's description ends with its place; what comes before is the note.
std::string NoteOf(const std::string& description) {
    static const std::regex place("(^|, )row \\d+, column \\d+$");
    return std::regex_replace(description, place, "");
}

void Record(QAccessibleEvent* event) {
    if (recording == nullptr) return;
    Seen seen;
    seen.type = event->type();
    seen.object = event->object();
    seen.child = event->child();
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        seen.name = iface->text(QAccessible::Name).toStdString();
        seen.description = iface->text(QAccessible::Description).toStdString();
        seen.note = NoteOf(seen.description);
        seen.id = QAccessible::uniqueId(iface);
    }
    if (event->type() == QAccessible::StateChanged) {
        seen.focused = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().focused;
    }
    if (event->type() == QAccessible::ValueChanged) {
        seen.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    }
    recording->push_back(seen);
}

struct Cell {
    int col;
    int row;
};

class AccessibilityEventsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(QAccessible::isActive()) << "no accessibility bus: run under with_a11y_bus.sh";
        form1.FormCreate();
        form1.show();
        form1.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
        form1.Novice1->trigger();
        form1.GridView2->setFocus();
        ASSERT_TRUE(form1.GridView2->hasFocus());
        QCoreApplication::processEvents();
        recording = &events;
        QAccessible::installUpdateHandler(Record);
    }

    void TearDown() override {
        QAccessible::installUpdateHandler(nullptr);
        recording = nullptr;
    }

    // A key on the board, then the turn of the event loop that follows it.
    void Key(Qt::Key key) {
        QTest::keyClick(form1.GridView2, key);
        QCoreApplication::processEvents();
    }

    void GoTo(Cell c) {
        for (Qt::Key key : testing_support::KeysToCell(c.col, c.row)) Key(key);
        ASSERT_EQ(Board().SelCol, c.col);
        ASSERT_EQ(Board().SelRow, c.row);
        events.clear();
    }

    game::BoardState& Board() { return form1.Board(); }
    int Answer(Cell c) { return Board().GridView1.CellValue(c.col, c.row); }
    int Index(Cell c) { return c.row * Board().ColCount + c.col; }

    std::vector<Cell> CellsWhere(bool (*fits)(int answer)) {
        std::vector<Cell> found;
        for (int c = 0; c < Board().ColCount; ++c) {
            for (int r = 0; r < Board().RowCount; ++r) {
                if (fits(Answer({c, r}))) found.push_back({c, r});
            }
        }
        return found;
    }

    std::vector<int> Tiles() {
        std::vector<int> tiles;
        for (int r = 0; r < Board().RowCount; ++r) {
            for (int c = 0; c < Board().ColCount; ++c) tiles.push_back(Board().GridView2.CellValue(c, r));
        }
        return tiles;
    }

    // The board's focused cell as a reader would now find it.
    Seen Current() {
        Seen seen;
        QAccessibleInterface* cell =
            QAccessible::queryAccessibleInterface(form1.GridView2)->focusChild();
        if (cell == nullptr) return seen;
        seen.name = cell->text(QAccessible::Name).toStdString();
        seen.description = cell->text(QAccessible::Description).toStdString();
        seen.note = NoteOf(seen.description);
        seen.id = QAccessible::uniqueId(cell);
        return seen;
    }

    // The last focus event: what a reader says now.
    Seen Focused() {
        const std::vector<Seen> focus = Only(QAccessible::Focus);
        return focus.empty() ? Seen{} : focus.back();
    }

    // Every event that gives a cell of the board the focus: a focus event,
    // or, as the board takes the focus with Qt 6.8, the cell's focused state.
    std::vector<Seen> CellFocus() {
        std::vector<Seen> found;
        std::copy_if(events.begin(), events.end(), std::back_inserter(found), [this](const Seen& s) {
            const bool focus = s.type == QAccessible::Focus ||
                               (s.type == QAccessible::StateChanged && s.focused);
            return focus && s.object == form1.GridView2 && s.child >= 0;
        });
        return found;
    }

    std::vector<Seen> Only(QAccessible::Event type) {
        std::vector<Seen> found;
        std::copy_if(events.begin(), events.end(), std::back_inserter(found),
                     [type](const Seen& s) { return s.type == type; });
        return found;
    }

    testing_ui::PrivateStore store;  // outlives the window
    testing_ui::TestSeedClock clock{20240703};
    ui::TForm1 form1{nullptr, &clock};
    std::vector<Seen> events;
};

TEST_F(AccessibilityEventsTest, MovingTheSelectionFocusesTheNewCell) {
    GoTo({2, 3});
    Key(Qt::Key_Right);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, QAccessible::Selection);
    EXPECT_EQ(events[1].type, QAccessible::Focus);
    for (const Seen& s : events) {
        EXPECT_EQ(s.object, form1.GridView2);
        EXPECT_EQ(s.child, Index({3, 3}));
        EXPECT_EQ(s.name, "covered");
        EXPECT_EQ(s.description, "row 4, column 4");
    }
    // A key that cannot move (the board's edge) says nothing.
    events.clear();
    Key(Qt::Key_PageUp);
    Key(Qt::Key_PageUp);
    EXPECT_EQ(events.size(), 2u);  // the first one moved
}

TEST_F(AccessibilityEventsTest, FocusComingToTheBoardEndsOnItsSelectedCell) {
    GoTo({4, 1});
    form1.Button1->setFocus();
    events.clear();
    form1.GridView2->setFocus();
    QCoreApplication::processEvents();
    const std::vector<Seen> focus = Only(QAccessible::Focus);
    ASSERT_FALSE(focus.empty());
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The board's own focus is the last focus event, so that no reader
    // drops it before saying the board's name; the cell follows as a cell
    // whose state became focused.
    EXPECT_EQ(focus.back().object, form1.GridView2);
    EXPECT_EQ(focus.back().child, -1);
    const std::vector<Seen> states = Only(QAccessible::StateChanged);
    ASSERT_FALSE(states.empty());
    EXPECT_EQ(states.back().object, form1.GridView2);
    EXPECT_EQ(states.back().child, Index({4, 1}));
    EXPECT_TRUE(states.back().focused);
    EXPECT_EQ(events.back().type, QAccessible::StateChanged);
#else
    EXPECT_EQ(focus.back().object, form1.GridView2);
    EXPECT_EQ(focus.back().child, Index({4, 1}));
#endif
}

// A reader says what reaches it through the focused object: after a press
// the focused cell comes anew, under an identity no reader has seen, named
// by what it shows and described by what the press did.
TEST_F(AccessibilityEventsTest, APressIsSaidByTheCellComingAnewWithWhatItDid) {
    const std::vector<Cell> numbered = CellsWhere([](int a) { return a >= 1 && a <= 8; });
    const std::vector<Cell> bombs = CellsWhere([](int a) { return a == game::AnswerBomb; });
    ASSERT_FALSE(numbered.empty());

    GoTo(bombs[0]);
    const QAccessible::Id before = Current().id;
    Key(Qt::Key_F);
    // The game starts; the counter says its new number; a reader that has
    // read the cell learns its new name; the cell comes anew and says all.
    EXPECT_EQ(events.front().name, "Board: 9 rows, 9 columns, 10 bombs, running");
    const std::vector<Seen> values = Only(QAccessible::ValueChanged);
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0].object, form1.Panel1);
    EXPECT_EQ(values[0].value, QVariant(9));
    const std::vector<Seen> names = Only(QAccessible::NameChanged);
    EXPECT_TRUE(std::any_of(names.begin(), names.end(), [&](const Seen& n) {
        return n.child == Index(bombs[0]) && n.name == "flag";
    }));
    const std::vector<Seen> focus = Only(QAccessible::Focus);
    ASSERT_EQ(focus.size(), 1u);
    EXPECT_EQ(focus[0].child, Index(bombs[0]));
    EXPECT_EQ(focus[0].name, "flag");
    EXPECT_EQ(focus[0].description, "9 bombs left, row " + std::to_string(bombs[0].row + 1) +
                                        ", column " + std::to_string(bombs[0].col + 1));
    EXPECT_NE(focus[0].id, before);
    EXPECT_EQ(events.back().type, QAccessible::Focus);

    // A number says itself alone; moving on leaves no note behind.
    const Cell cell = numbered.front();
    GoTo(cell);
    Key(Qt::Key_Space);
    ASSERT_EQ(Only(QAccessible::Focus).size(), 1u);
    EXPECT_EQ(Focused().name, std::to_string(Answer(cell)));
    EXPECT_EQ(Focused().note, "");
    GoTo(bombs[0]);
    EXPECT_EQ(Current().name, "flag");
    EXPECT_EQ(Current().note, "");

    // A press that changes nothing says nothing.
    GoTo(cell);
    Key(Qt::Key_Space);
    Key(Qt::Key_F);
    EXPECT_TRUE(events.empty());
}

TEST_F(AccessibilityEventsTest, TheStatusKeySaysBombsSecondsAndState) {
    GoTo({2, 2});
    Key(Qt::Key_S);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].type, QAccessible::Focus);
    EXPECT_EQ(events[0].child, Index({2, 2}));
    EXPECT_EQ(events[0].note, "10 bombs left, 0 seconds, not started");

    const Cell bomb = CellsWhere([](int a) { return a == game::AnswerBomb; }).front();
    GoTo(bomb);
    Key(Qt::Key_F);
    emit form1.Timer1.tick();
    events.clear();
    Key(Qt::Key_S);
    EXPECT_EQ(Focused().name, "flag");
    EXPECT_EQ(Focused().note, "9 bombs left, 1 second, running");
    // Said twice in a row, it comes anew each time.
    const QAccessible::Id first = Focused().id;
    Key(Qt::Key_S);
    EXPECT_NE(Focused().id, first);
}

TEST_F(AccessibilityEventsTest, AClearingIsSaidAtThePressedCellWithItsCount) {
    const std::vector<Cell> empty = CellsWhere([](int a) { return a == 0; });
    ASSERT_FALSE(empty.empty());
    const Cell cell = empty.front();
    GoTo(cell);
    const std::vector<int> before = Tiles();
    Key(Qt::Key_Space);
    const std::vector<int> after = Tiles();

    int changed = 0;
    for (int i = 0; i < static_cast<int>(after.size()); ++i) changed += after[i] != before[i];
    ASSERT_GE(changed, 4);  // an empty cell and at least three neighbours

    // The start of the game, and the pressed cell anew with the count of
    // what it cleared; no cell but the pressed one is focused.
    EXPECT_EQ(events[0].name, "Board: 9 rows, 9 columns, 10 bombs, running");
    ASSERT_EQ(Only(QAccessible::Focus).size(), 1u);
    EXPECT_EQ(events.back().type, QAccessible::Focus);
    EXPECT_EQ(events.back().child, Index(cell));
    EXPECT_EQ(events.back().name, "empty");
    EXPECT_EQ(events.back().note, std::to_string(changed) + " cells cleared");
}

TEST_F(AccessibilityEventsTest, ALossIsSaidAtTheBombAndTheBoardStaysToBeRead) {
    const std::vector<Cell> bombs = CellsWhere([](int a) { return a == game::AnswerBomb; });
    GoTo(bombs[3]);
    Key(Qt::Key_Return);
    const std::vector<Seen> names = Only(QAccessible::NameChanged);
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0].name, "Board: 9 rows, 9 columns, 10 bombs, running");
    EXPECT_EQ(names[1].name, "Board: 9 rows, 9 columns, 10 bombs, lost");
    ASSERT_EQ(Only(QAccessible::Focus).size(), 1u);
    EXPECT_EQ(Focused().child, Index(bombs[3]));
    EXPECT_EQ(Focused().name, "bomb");
    EXPECT_EQ(Focused().note, "game lost");
    EXPECT_TRUE(form1.GridView2->hasFocus());

    // Looked over, the other bombs read as bombs; a press there is refused
    // and says why.
    GoTo(bombs[0]);
    EXPECT_EQ(Current().name, "bomb");
    const std::vector<int> before = Tiles();
    Key(Qt::Key_Space);
    Key(Qt::Key_F);
    EXPECT_EQ(Tiles(), before);
    const std::vector<Seen> refused = Only(QAccessible::Focus);
    ASSERT_EQ(refused.size(), 2u);
    for (const Seen& s : refused) EXPECT_EQ(s.note, "game lost");
}

TEST_F(AccessibilityEventsTest, AWinIsSaidAgainWhenItsMessageGivesTheFocusBack) {
    // The win's message is answered once it has taken the focus, as a
    // player reads it before pressing OK.
    int answered = 0;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible() || form1.GridView2->hasFocus()) return;
        ++answered;
        box->button(QMessageBox::Ok)->click();
    });
    answer.start();
    form1.GameCore().StartUnranked(1, 2, 1);
    QCoreApplication::processEvents();
    const Cell bomb = CellsWhere([](int a) { return a == game::AnswerBomb; }).front();
    GoTo(bomb);
    Key(Qt::Key_F);
    ASSERT_EQ(answered, 1);
    // Said at the press, before the message; the message took the focus,
    // and once it is back (the window manager's part: activating the main
    // window again) the board says it again.
    form1.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1));
    QCoreApplication::processEvents();
    std::vector<Seen> said;
    for (const Seen& s : CellFocus()) {
        if (!s.note.empty()) said.push_back(s);
    }
    ASSERT_EQ(said.size(), 2u);
    for (const Seen& s : said) {
        EXPECT_EQ(s.name, "flag");
        EXPECT_EQ(s.note, "won in 0 seconds");
    }
    // Once said, coming back later says the cell alone.
    form1.Button1->setFocus();
    events.clear();
    form1.GridView2->setFocus();
    QCoreApplication::processEvents();
    ASSERT_FALSE(CellFocus().empty());
    EXPECT_EQ(CellFocus().back().note, "");
}

TEST_F(AccessibilityEventsTest, PausingHidesEveryCellAndResumingBringsThemBack) {
    GoTo({0, 0});
    Key(Qt::Key_F);
    events.clear();
    QTest::mouseClick(form1.Button2, Qt::LeftButton);
    QCoreApplication::processEvents();
    EXPECT_EQ(Only(QAccessible::NameChanged).back().name,
              "Board: 9 rows, 9 columns, 10 bombs, paused");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form1.GridView2)->childCount(), 0);

    events.clear();
    QTest::mouseClick(form1.Button2, Qt::LeftButton);
    QCoreApplication::processEvents();
    // Readers that keep a count of the board's children are told that its
    // cells are new.
    const std::vector<Seen> created = Only(QAccessible::ObjectCreated);
    EXPECT_TRUE(std::any_of(created.begin(), created.end(), [&](const Seen& s) {
        return s.object == form1.GridView2 && s.child == 0;
    }));
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(form1.GridView2);
    EXPECT_EQ(board->childCount(), 81);
    EXPECT_EQ(board->child(0)->text(QAccessible::Name), "flag");
}

TEST_F(AccessibilityEventsTest, TheSecondsCounterAnnouncesEachTick) {
    GoTo({0, 0});
    Key(Qt::Key_F);
    events.clear();
    emit form1.Timer1.tick();
    emit form1.Timer1.tick();
    const std::vector<Seen> values = Only(QAccessible::ValueChanged);
    ASSERT_EQ(values.size(), 2u);
    EXPECT_EQ(values[0].object, form1.Panel2);
    EXPECT_EQ(values[0].name, "Seconds: 1");
    EXPECT_EQ(values[0].value, QVariant(1));
    EXPECT_EQ(values[1].value, QVariant(2));
}

TEST_F(AccessibilityEventsTest, AMessageIsAnAlertThatCarriesItsText) {
    QMessageBox box(QMessageBox::NoIcon, "[KH]-Tarnhollow", "Input Incorrect", QMessageBox::Ok,
                    &form1);
    QAccessibleInterface* alert = QAccessible::queryAccessibleInterface(&box);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->role(), QAccessible::AlertMessage);
    EXPECT_EQ(alert->text(QAccessible::Name), "[KH]-Tarnhollow");
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Read at once, before the label inside can be: the message comes along.
    EXPECT_EQ(alert->text(QAccessible::Description), "Input Incorrect");
#endif
}

}  // namespace
