// The windows as assistive technology reads them, through QAccessible: the
// board as a canvas of named cells, its name with the game's state, the
// counters with their values, the pause cover only while it shows, and the
// other windows' texts as they read on screen.
#include <QAccessible>
#include <QAction>
#include <QLineEdit>
#include <QTimer>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/CellCodes.h"
#include "tests/ui/MainWindowFixture.h"
#include "ui/accessibility/AccessibleNames.h"
#include "ui/accessibility/TileGridAccessible.h"
#include "ui/board/TileGridView.h"
#include "ui/messages/InputBox.h"
#include "ui/widgets/CreditLine.h"
#include "ui/widgets/LabeledEdit.h"
#include "ui/widgets/Panel.h"
#include "ui/windows/Unit3.h"

namespace {

using testing_ui::MainWindowFixture;

QAccessibleInterface* Iface(QObject* object) { return QAccessible::queryAccessibleInterface(object); }

std::string Name(QAccessibleInterface* iface) {
    return iface != nullptr ? iface->text(QAccessible::Name).toStdString() : "(none)";
}

// The names of an interface's children, in their order, with roles
// narrowed to `role` unless it is NoRole.
std::vector<std::string> ChildNames(QAccessibleInterface* iface,
                                    QAccessible::Role role = QAccessible::NoRole) {
    std::vector<std::string> names;
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface* child = iface->child(i);
        if (role == QAccessible::NoRole || child->role() == role) names.push_back(Name(child));
    }
    return names;
}

class AccessibilityTest : public MainWindowFixture {
protected:
    QAccessibleInterface* Board() { return Iface(form1.GridView2); }
    ui::TileGridAccessible* Grid() { return dynamic_cast<ui::TileGridAccessible*>(Board()); }
    game::BoardState& State() { return form1.Board(); }

    // The bombs, or the safe cells, of the board on show.
    std::vector<QPoint> Cells(bool bombs) {
        std::vector<QPoint> found;
        for (int c = 0; c < State().ColCount; ++c) {
            for (int r = 0; r < State().RowCount; ++r) {
                if ((State().GridView1.CellValue(c, r) == game::AnswerBomb) == bombs) {
                    found.push_back({c, r});
                }
            }
        }
        return found;
    }

    void Press(Qt::MouseButton button, QPoint cell) {
        QTest::mouseClick(form1.GridView2, button, {},
                          form1.GridView2->CellRect(cell.x(), cell.y()).center());
    }

    std::string BoardName() { return Name(Board()); }
};

// A canvas of cells, row by row, and no table: a reader told that the focus
// moved to another row of a table reads that whole row.
TEST_F(AccessibilityTest, BoardIsACanvasOfCellsRowByRow) {
    form1.Novice1->trigger();
    ASSERT_NE(Grid(), nullptr);
    EXPECT_EQ(Board()->role(), QAccessible::Canvas);
    EXPECT_EQ(Board()->tableInterface(), nullptr);
    EXPECT_EQ(Grid()->RowCount(), 9);
    EXPECT_EQ(Grid()->ColumnCount(), 9);
    EXPECT_EQ(Board()->childCount(), 81);

    QAccessibleInterface* cell = Grid()->CellAt(4, 7);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->role(), QAccessible::Cell);
    EXPECT_EQ(cell->tableCellInterface(), nullptr);
    EXPECT_EQ(cell->parent(), Board());
    // Its place, counted from 1, after whatever its name says.
    EXPECT_EQ(cell->text(QAccessible::Description), "row 5, column 8");
    // A cell keeps its identity, found by index, by position or by place.
    EXPECT_EQ(Board()->indexOfChild(cell), 4 * 9 + 7);
    EXPECT_EQ(Board()->child(4 * 9 + 7), cell);
    const QRect onScreen = cell->rect();
    EXPECT_EQ(onScreen.size(), QSize(20, 17));
    EXPECT_EQ(Board()->childAt(onScreen.center().x(), onScreen.center().y()), cell);
    EXPECT_EQ(Board()->child(81), nullptr);
    EXPECT_EQ(Board()->child(-1), nullptr);

    // A new board of another shape: the cells follow it.
    form1.GameCore().StartUnranked(2, 3, 1);
    EXPECT_EQ(Grid()->RowCount(), 2);
    EXPECT_EQ(Grid()->ColumnCount(), 3);
    EXPECT_EQ(Board()->childCount(), 6);
    ASSERT_NE(Grid()->CellAt(1, 2), nullptr);
    EXPECT_EQ(Board()->indexOfChild(Grid()->CellAt(1, 2)), 5);
    EXPECT_EQ(Grid()->CellAt(1, 2)->text(QAccessible::Description), "row 2, column 3");
}

// A reader may ask for any child or point; outside the board there is no
// cell, and a cell that belongs elsewhere has no place on it.
TEST_F(AccessibilityTest, OutsideTheBoardThereIsNoCell) {
    form1.Novice1->trigger();
    struct Case {
        int row, column;
    };
    for (const Case c : {Case{9, 0}, Case{0, 9}, Case{-1, 3}, Case{3, -1}, Case{100000, 100000}}) {
        SCOPED_TRACE(std::to_string(c.row) + "," + std::to_string(c.column));
        EXPECT_EQ(Grid()->CellAt(c.row, c.column), nullptr);
    }
    for (const int index : {-1, 81, 100000}) EXPECT_EQ(Board()->child(index), nullptr);
    const QRect board(form1.GridView2->mapToGlobal(QPoint(0, 0)), form1.GridView2->size());
    for (const QPoint outside : {board.topLeft() - QPoint(1, 1), board.bottomRight() + QPoint(5, 5)}) {
        EXPECT_EQ(Board()->childAt(outside.x(), outside.y()), nullptr);
    }
    EXPECT_EQ(Board()->indexOfChild(nullptr), -1);
    EXPECT_EQ(Board()->indexOfChild(Iface(form1.Button1)), -1);

    // Paused, every cell is outside the board; a cell a reader kept from
    // before is no cell any more (or gone), and so after a change of level.
    auto keptCell = [](QAccessible::Id id) {
        QAccessibleInterface* kept = QAccessible::accessibleInterface(id);
        return kept != nullptr && kept->isValid() ? Name(kept) : std::string("(no cell)");
    };
    const QAccessible::Id corner = QAccessible::uniqueId(Grid()->CellAt(8, 8));
    Press(Qt::RightButton, Cells(true)[0]);
    QTest::mouseClick(form1.Button2, Qt::LeftButton);
    ASSERT_TRUE(form1.Panel3->isVisible());
    EXPECT_EQ(Grid()->CellAt(0, 0), nullptr);
    EXPECT_EQ(Board()->child(0), nullptr);
    EXPECT_EQ(keptCell(corner), "(no cell)");
    QTest::mouseClick(form1.Button2, Qt::LeftButton);
    const QAccessible::Id beforeId = QAccessible::uniqueId(Grid()->CellAt(1, 1));
    EXPECT_EQ(keptCell(beforeId), ui::TileName(State().GridView2.CellValue(1, 1)).toStdString());
    form1.GameCore().StartUnranked(1, 2, 1);
    EXPECT_EQ(keptCell(beforeId), "(no cell)");
    EXPECT_EQ(Grid()->CellAt(1, 1), nullptr);
    // The board has moved on to the new cells and let the old cells go.
    EXPECT_EQ(QAccessible::accessibleInterface(beforeId), nullptr);
}

// A cell told anew to a reader takes a fresh identity; the old one still
// answers for a while, for a reader busy with it, but lies nowhere on the
// screen any more, so that no reader takes the two for one.
TEST_F(AccessibilityTest, ACellToldAnewLeavesItsOldIdentityAnsweringForAWhile) {
    form1.Novice1->trigger();
    ui::TileGridAccessible* cells = Grid();
    ASSERT_NE(cells, nullptr);
    const int index = 2 * 9 + 3;
    const QAccessible::Id first = QAccessible::uniqueId(Grid()->CellAt(2, 3));
    const QRect place = Grid()->CellAt(2, 3)->rect();

    cells->Renew(index, "9 bombs left");
    QAccessibleInterface* noted = Grid()->CellAt(2, 3);
    EXPECT_NE(QAccessible::uniqueId(noted), first);
    EXPECT_EQ(noted->text(QAccessible::Description), "9 bombs left, row 3, column 4");
    EXPECT_EQ(noted->rect(), place);
    EXPECT_EQ(Board()->indexOfChild(noted), index);
    QAccessibleInterface* old = QAccessible::accessibleInterface(first);
    ASSERT_NE(old, nullptr);
    EXPECT_TRUE(old->isValid());
    EXPECT_EQ(Name(old), Name(noted));
    EXPECT_TRUE(old->rect().isEmpty());

    // The note goes with the moment: the next identity has none.
    const QAccessible::Id notedId = QAccessible::uniqueId(noted);
    cells->DropNote();
    EXPECT_NE(QAccessible::uniqueId(Grid()->CellAt(2, 3)), notedId);
    EXPECT_EQ(Grid()->CellAt(2, 3)->text(QAccessible::Description), "row 3, column 4");

    // Old identities are let go in the end.
    for (int i = 0; i < 20; ++i) cells->Renew(index, "again");
    EXPECT_EQ(QAccessible::accessibleInterface(first), nullptr);
    EXPECT_EQ(QAccessible::accessibleInterface(notedId), nullptr);
}

TEST_F(AccessibilityTest, CellNamesSayWhatTheTileShows) {
    form1.Skilled1->trigger();  // 16 columns, one per code in row 0
    const std::vector<std::string> names = {
        "covered", "empty", "1", "2", "3", "4", "5", "6", "7", "8",
        "flagged bomb", "flag", "question mark", "bomb"};
    ASSERT_EQ(names.size(), static_cast<size_t>(game::TileCodeCount));
    for (int code = 0; code < game::TileCodeCount; ++code) {
        State().GridView2.SetCellValue(code, 0, code);
    }
    for (int code = 0; code < game::TileCodeCount; ++code) {
        EXPECT_EQ(Name(Grid()->CellAt(0, code)), names[code]) << "code " << code;
    }
}

TEST_F(AccessibilityTest, HiddenColumnsAreNotCells) {
    form1.Novice1->trigger();
    State().GridView2.SetColumnVisible(2, false);
    State().GridView2.SetCellValue(3, 1, game::TileFlag);
    EXPECT_EQ(Grid()->ColumnCount(), 8);
    // Column 3 of the grid is the third visible one.
    EXPECT_EQ(Name(Grid()->CellAt(1, 2)), "flag");
}

TEST_F(AccessibilityTest, TheSelectedCellIsTheFocusedOne) {
    form1.Novice1->trigger();
    form1.GridView2->setFocus();
    ASSERT_TRUE(form1.GridView2->hasFocus());
    QTest::keyClick(form1.GridView2, Qt::Key_Home);
    QTest::keyClick(form1.GridView2, Qt::Key_PageUp);
    QTest::keyClick(form1.GridView2, Qt::Key_Right);
    QTest::keyClick(form1.GridView2, Qt::Key_Down);

    QAccessibleInterface* current = Grid()->CellAt(1, 1);
    EXPECT_TRUE(current->state().selected);
    EXPECT_TRUE(current->state().focused);
    EXPECT_FALSE(Grid()->CellAt(0, 0)->state().selected);
    EXPECT_FALSE(Grid()->CellAt(0, 0)->state().focused);
    // Selected by the player's keys only: no cell offers itself to be
    // selected, or a reader says "not selected" of every other cell.
    EXPECT_FALSE(current->state().selectable);
    EXPECT_FALSE(Grid()->CellAt(0, 0)->state().selectable);
    EXPECT_EQ(Board()->focusChild(), current);

    // Without the keyboard focus the cell stays selected but not focused.
    form1.Button1->setFocus();
    EXPECT_TRUE(current->state().selected);
    EXPECT_FALSE(current->state().focused);
    EXPECT_EQ(Board()->focusChild(), nullptr);
}

TEST_F(AccessibilityTest, BoardNameTellsSizeBombsAndState) {
    form1.Novice1->trigger();
    EXPECT_EQ(BoardName(), "Board: 9 rows, 9 columns, 10 bombs, not started");
    Press(Qt::RightButton, Cells(true)[0]);
    EXPECT_EQ(BoardName(), "Board: 9 rows, 9 columns, 10 bombs, running");

    // Paused, the board is hidden from readers as from eyes.
    QTest::mouseClick(form1.Button2, Qt::LeftButton);
    EXPECT_EQ(BoardName(), "Board: 9 rows, 9 columns, 10 bombs, paused");
    EXPECT_EQ(Grid()->RowCount(), 0);
    EXPECT_EQ(Board()->childCount(), 0);
    QTest::mouseClick(form1.Button2, Qt::LeftButton);
    EXPECT_EQ(BoardName(), "Board: 9 rows, 9 columns, 10 bombs, running");
    EXPECT_EQ(Board()->childCount(), 81);

    Press(Qt::LeftButton, Cells(true)[1]);  // the first carries a flag
    EXPECT_EQ(BoardName(), "Board: 9 rows, 9 columns, 10 bombs, lost");
    QTest::mouseClick(form1.Button1, Qt::LeftButton);
    EXPECT_EQ(BoardName(), "Board: 9 rows, 9 columns, 10 bombs, not started");

    // The smallest board, counted in the singular, running from its start.
    form1.GameCore().StartUnranked(1, 2, 1);
    EXPECT_EQ(BoardName(), "Board: 1 row, 2 columns, 1 bomb, running");
    Press(Qt::RightButton, Cells(true)[0]);
    EXPECT_EQ(BoardName(), "Board: 1 row, 2 columns, 1 bomb, won");
    ASSERT_EQ(answerer.Boxes().size(), 1u);
}

TEST_F(AccessibilityTest, CountersAreNamedAndValuedByWhatTheyShow) {
    form1.Novice1->trigger();
    QAccessibleInterface* bombsLeft = Iface(form1.Panel1);
    QAccessibleInterface* seconds = Iface(form1.Panel2);
    // The name says the number too: many readers read a label's name alone.
    EXPECT_EQ(Name(bombsLeft), "Bombs left: 10");
    EXPECT_EQ(Name(seconds), "Seconds: 0");
    ASSERT_NE(bombsLeft->valueInterface(), nullptr);
    ASSERT_NE(seconds->valueInterface(), nullptr);
    EXPECT_EQ(bombsLeft->text(QAccessible::Value), "10");
    EXPECT_EQ(bombsLeft->valueInterface()->currentValue(), QVariant(10));
    EXPECT_EQ(seconds->valueInterface()->currentValue(), QVariant(0));

    // Eleven flags on safe cells: the counter and its value go below zero.
    int flags = 0;
    for (int c = 0; c < 9; ++c) {
        for (int r = 0; r < 9; ++r) {
            if (flags < 11 && State().GridView1.CellValue(c, r) != game::AnswerBomb) {
                Press(Qt::RightButton, {c, r});
                ++flags;
            }
        }
    }
    ASSERT_EQ(form1.Panel1->text(), "-1");
    EXPECT_EQ(bombsLeft->text(QAccessible::Value), "-1");
    EXPECT_EQ(bombsLeft->valueInterface()->currentValue(), QVariant(-1));
    form1.Timer1Timer();
    EXPECT_EQ(seconds->valueInterface()->currentValue(), QVariant(1));
    EXPECT_EQ(Name(bombsLeft), "Bombs left: -1");
    EXPECT_EQ(Name(seconds), "Seconds: 1");
}

TEST_F(AccessibilityTest, ThePauseCoverIsReadOnlyWhileItShows) {
    form1.Novice1->trigger();
    QAccessibleInterface* client = Iface(form1.centralWidget());
    const std::vector<std::string> labels = {"Bombs left: 10", "Seconds: 0"};
    const std::vector<std::string> withCover = {"Bombs left: 10", "Seconds: 0", "Pause"};
    EXPECT_EQ(ChildNames(client, QAccessible::StaticText), labels);
    Press(Qt::LeftButton, Cells(false)[0]);
    QTest::mouseClick(form1.Button2, Qt::LeftButton);
    ASSERT_TRUE(form1.Panel3->isVisible());
    EXPECT_EQ(ChildNames(client, QAccessible::StaticText), withCover);
    EXPECT_EQ(client->indexOfChild(Iface(form1.Panel3)), 5);
    QTest::mouseClick(form1.Button2, Qt::LeftButton);
    EXPECT_EQ(ChildNames(client, QAccessible::StaticText), labels);
    EXPECT_EQ(client->indexOfChild(Iface(form1.Panel3)), -1);
    // Everything else is there, in the order of the window.
    EXPECT_EQ(ChildNames(client), (std::vector<std::string>{BoardName(), "Bombs left: 10",
                                                           "Seconds: 0", "New Game", "Pause"}));
}

TEST_F(AccessibilityTest, DialogIsADialogWithFieldsNamedByTheirLabels) {
    EXPECT_EQ(Iface(&form2)->role(), QAccessible::Dialog);
    EXPECT_EQ(Name(Iface(&form2)), "Unranked");
    for (ui::LabeledEdit* edit : {form2.LabeledEdit1, form2.LabeledEdit2, form2.LabeledEdit3}) {
        EXPECT_EQ(Name(Iface(edit)), edit->EditLabel()->text().toStdString());
        EXPECT_EQ(Iface(edit)->role(), QAccessible::EditableText);
    }
    EXPECT_EQ(Name(Iface(form2.LabeledEdit3)), "Bombs (rows*lines>bombs):");
    EXPECT_EQ(Name(Iface(form2.Button1)), "OK");
    EXPECT_EQ(Name(Iface(form2.Button2)), "Cancel");
}

// Only the custom game dialog is made a dialog: the Stats and About windows
// keep the role of a plain window, and a box of Qt's own keeps its role even
// when it is modal to the main window.
TEST_F(AccessibilityTest, OnlyTheCustomGameDialogIsMadeADialog) {
    ui::TForm3 form3(&form1);
    EXPECT_EQ(Iface(&form3)->role(), QAccessible::Client);
    EXPECT_EQ(Iface(&form4)->role(), QAccessible::Client);
    QMessageBox box(QMessageBox::Warning, "Title", "Text", QMessageBox::Ok, &form1);
    box.setWindowModality(Qt::WindowModal);
    EXPECT_EQ(Iface(&box)->role(), QAccessible::AlertMessage);
}

// A field reads its whole text, by value and through its text interface,
// and is edited through it as by typing.
TEST_F(AccessibilityTest, DialogFieldsReadAndEditTheirWholeText) {
    ui::LabeledEdit* rows = form2.LabeledEdit1;
    QAccessibleInterface* field = Iface(rows);
    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr);
    ASSERT_NE(field->editableTextInterface(), nullptr);
    EXPECT_EQ(field->text(QAccessible::Value), "16");
    EXPECT_EQ(text->characterCount(), 2);
    EXPECT_EQ(text->text(0, -1), "16");
    EXPECT_EQ(text->text(0, 2), "16");
    EXPECT_TRUE(field->state().editable);

    // The caret at the end, as after typing: the line and the word there
    // are the whole number.
    rows->setCursorPosition(2);
    int start = -1, end = -1;
    EXPECT_EQ(text->textAtOffset(-2, QAccessible::LineBoundary, &start, &end), "16");
    EXPECT_EQ(text->textAtOffset(2, QAccessible::WordBoundary, &start, &end), "16");
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 2);

    rows->selectAll();
    text->selection(0, &start, &end);
    EXPECT_EQ(text->selectionCount(), 1);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 2);

    field->editableTextInterface()->replaceText(0, 2, "9");
    EXPECT_EQ(rows->text(), "9");
    field->editableTextInterface()->insertText(100, "x");
    EXPECT_EQ(rows->text(), "9x");
    field->editableTextInterface()->deleteText(-5, 1);
    EXPECT_EQ(rows->text(), "x");
    rows->setMaxLength(3);
    field->editableTextInterface()->insertText(1, "12345");
    EXPECT_EQ(rows->text(), "x12");

    // What is typed unseen is not read out.
    rows->setEchoMode(QLineEdit::Password);
    EXPECT_EQ(text->text(0, -1), "");
    EXPECT_TRUE(field->state().passwordEdit);
}

TEST_F(AccessibilityTest, PauseReadsAsAToggleCheckedWhilePaused) {
    form1.Novice1->trigger();
    QAccessibleInterface* pause = Iface(form1.Button2);
    EXPECT_EQ(pause->role(), QAccessible::CheckBox);
    EXPECT_EQ(Name(pause), "Pause");
    EXPECT_TRUE(pause->state().checkable);
    EXPECT_FALSE(pause->state().checked);
    EXPECT_EQ(form1.Button2->text(), "Pause");
    EXPECT_FALSE(form1.Button2->isCheckable());  // on screen a plain button

    Press(Qt::RightButton, Cells(true)[0]);
    ASSERT_NE(pause->actionInterface(), nullptr);
    pause->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form1.Panel3->isVisible());
    EXPECT_TRUE(pause->state().checked);
    pause->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(form1.Panel3->isVisible());
    EXPECT_FALSE(pause->state().checked);

    // Where Pause does nothing, it stays unchecked.
    form1.Novice1->trigger();
    pause->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(pause->state().checked);
}

TEST_F(AccessibilityTest, StatsAndAboutReadAsTheirLabelsRead) {
    ui::TForm3 form3(&form1);
    form3.LoadTable("Novice");
    std::vector<std::string> stats = {"Novice"};
    for (int place = 1; place <= 5; ++place) {
        stats.insert(stats.end(), {"Platz " + std::to_string(place) + ":", "Anonymous", "9999"});
    }
    EXPECT_EQ(ChildNames(Iface(&form3)), stats);

    QAccessibleInterface* about = Iface(&form4);
    EXPECT_EQ(ChildNames(about),
              (std::vector<std::string>{"Tarnhollow", "Made by Korvane-Hub",
                                        "Idea Korvane-Hub Puzzle Desk", "Icon Korvane-Hub Art Desk",
                                        "\u00A9 Korvane-Hub \u00B7 korvane-hub.example"}));
    for (int i = 0; i < about->childCount(); ++i) {
        EXPECT_EQ(about->child(i)->role(), QAccessible::StaticText) << Name(about->child(i));
    }
}

TEST_F(AccessibilityTest, WhereTheFocusStartsSaysWhereTheBoardIs) {
    QAccessibleInterface* client = Iface(form1.centralWidget());
    ASSERT_NE(client, nullptr);
    // The window says its title; the client area does not say it again.
    EXPECT_EQ(Iface(&form1)->text(QAccessible::Name), "[KH]-Tarnhollow");
    EXPECT_EQ(client->text(QAccessible::Name), "");
    EXPECT_EQ(client->text(QAccessible::Description), "Tab moves to the board");
}

TEST_F(AccessibilityTest, OptionsExplainThemselvesInOneLine) {
    EXPECT_TRUE(form1.Options1->toolTipsVisible());
    QAccessibleInterface* menu = Iface(form1.Options1);
    ASSERT_EQ(menu->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        QAction* option = form1.Options1->actions().at(i);
        QAccessibleInterface* item = menu->child(i);
        SCOPED_TRACE(option->text().toStdString());
        EXPECT_EQ(item->object(), option);
        EXPECT_EQ(item->role(), QAccessible::MenuItem);
        EXPECT_EQ(item->text(QAccessible::Name), option->text());
        EXPECT_FALSE(option->toolTip().isEmpty());
        EXPECT_NE(option->toolTip(), option->text());
        EXPECT_FALSE(option->toolTip().contains('\n'));
        EXPECT_EQ(item->text(QAccessible::Description), option->toolTip());
        EXPECT_EQ(item->parent(), menu);
        EXPECT_EQ(menu->indexOfChild(item), i);
        EXPECT_TRUE(item->state().checkable);
        EXPECT_TRUE(item->state().checked);
    }
    // Toggled by assistive technology, an option flips as by a click.
    QAccessibleInterface* mark = menu->child(1);
    mark->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    EXPECT_FALSE(form1.Mark1->isChecked());
    EXPECT_FALSE(State().MarkOn);
    EXPECT_FALSE(mark->state().checked);
}

// The name prompt's field is named by its prompt, and the box carries what
// a screen reader tells with it: the time of the win it follows.
TEST(NamePromptAccessibilityTest, FieldNamedByThePromptAndTheWinToldWithTheBox) {
    std::string field, value, note;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* prompt = qobject_cast<ui::InputBoxDialog*>(QApplication::activeModalWidget());
        if (prompt == nullptr || !prompt->isVisible()) return;
        poll.stop();
        field = Name(Iface(prompt->Edit()));
        value = Iface(prompt->Edit())->text(QAccessible::Value).toStdString();
        note = Iface(prompt)->text(QAccessible::Description).toStdString();
        prompt->reject();
    });
    poll.start(5);
    ui::InputBox("Stats", "Enter your Name:", "Anonymous", "won in 42 seconds");
    EXPECT_EQ(field, "Enter your Name:");
    EXPECT_EQ(value, "Anonymous");
    EXPECT_EQ(note, "won in 42 seconds");
}

}  // namespace
