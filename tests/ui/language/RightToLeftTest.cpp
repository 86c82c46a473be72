// In Hebrew and Arabic the windows read from the right: every designed place is
// mirrored across its window, while the board keeps its columns as they lie,
// so that a press lands on the cell under the pointer and the arrow keys
// move the way the cells are seen.
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "tests/ui/PrivateStore.h"
#include "ui/board/TileGridView.h"
#include "ui/language/Language.h"
#include "ui/language/Mirror.h"
#include "ui/widgets/CreditLine.h"
#include "ui/widgets/LabeledEdit.h"
#include "ui/widgets/Panel.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"

namespace {

TEST(Mirrored, LeavesLeftToRightAloneAndMirrorsAcrossTheParent) {
    const QRect designed(8, 24, 121, 21);
    EXPECT_EQ(ui::Mirrored(designed, 137, Qt::LeftToRight), designed);
    EXPECT_EQ(ui::Mirrored(designed, 137, Qt::RightToLeft), QRect(8, 24, 121, 21));
    EXPECT_EQ(ui::Mirrored({8, 136, 57, 25}, 137, Qt::RightToLeft), QRect(72, 136, 57, 25));
    EXPECT_EQ(ui::Mirrored({0, 0, 10, 5}, 100, Qt::RightToLeft), QRect(90, 0, 10, 5));
}

class RightToLeft : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { ui::InstallLanguage(QLocale(GetParam())); }
    void TearDown() override { ui::InstallLanguage(QLocale(QLocale::English)); }

    // A widget's rectangle in its window.
    static QRect In(const QWidget* widget, const QWidget* window) {
        return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
    }
};

TEST_P(RightToLeft, TheMainWindowIsMirrored) {
    ASSERT_EQ(ui::CurrentLanguage(), GetParam());
    ASSERT_TRUE(ui::RightToLeft());
    testing_ui::PrivateStore store;
    ui::TForm1 form1;
    form1.FormCreate();
    const QWidget* client = form1.centralWidget();
    // The bombs left at the right, the seconds at the left.
    EXPECT_EQ(In(form1.Panel1, client), QRect(621 - 8 - 81, 8, 81, 33));
    EXPECT_EQ(In(form1.Panel2, client), QRect(621 - 529 - 81, 8, 81, 33));
    EXPECT_EQ(In(form1.Button1, client), QRect(621 - 224 - 81, 8, 81, 33));
    EXPECT_EQ(In(form1.Button2, client), QRect(621 - 312 - 81, 8, 81, 33));
    EXPECT_EQ(In(form1.GridView2, client), QRect(621 - 8 - 602, 48, 602, 275));
    EXPECT_EQ(In(form1.Panel3, client), In(form1.GridView2, client));
    EXPECT_GT(form1.Panel1->x(), form1.Panel2->x());
    // Menus open from the right, the first menu at the right end.
    EXPECT_EQ(form1.menuBar()->layoutDirection(), Qt::RightToLeft);
    QMenuBar* bar = form1.menuBar();
    bar->resize(form1.width(), bar->sizeHint().height());
    EXPECT_GT(bar->actionGeometry(form1.Spiel1->menuAction()).x(),
              bar->actionGeometry(form1.N1->menuAction()).x());
}

TEST_P(RightToLeft, APressLandsOnTheCellUnderThePointerAndTheArrowsMoveAsSeen) {
    testing_ui::PrivateStore store;
    ui::TForm1 form1;
    form1.FormCreate();
    form1.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
    ui::TileGridView* board = form1.GridView2;
    EXPECT_EQ(board->layoutDirection(), Qt::LeftToRight);
    // Column 2, row 3: 20 pixels a column, 17 a row, inside a 1-pixel border.
    QTest::mouseClick(board, Qt::RightButton, Qt::NoModifier, QPoint(1 + 2 * 20 + 9, 1 + 3 * 17 + 8));
    EXPECT_EQ(form1.Board().SelCol, 2);
    EXPECT_EQ(form1.Board().SelRow, 3);
    EXPECT_EQ(form1.Board().GridView2.CellValue(2, 3), 11);  // a flag where the pointer was
    QTest::keyClick(board, Qt::Key_Right);
    EXPECT_EQ(form1.Board().SelCol, 3);
    QTest::keyClick(board, Qt::Key_Left);
    QTest::keyClick(board, Qt::Key_Left);
    EXPECT_EQ(form1.Board().SelCol, 1);
    EXPECT_EQ(form1.Board().SelRow, 3);
}

TEST_P(RightToLeft, TheDialogsFieldsAndButtonsAreMirrored) {
    testing_ui::PrivateStore store;
    ui::TForm1 form1;
    ui::TForm2 form2(&form1);
    // OK at the left, Cancel at the right, read from the right: Cancel first.
    EXPECT_EQ(form2.Button1->geometry(), QRect(137 - 72 - 59, 136, 59, 25));
    EXPECT_EQ(form2.Button2->geometry(), QRect(137 - 8 - 57, 136, 57, 25));
    // Each label ends over its field's right end, where the text starts.
    for (ui::LabeledEdit* edit : {form2.LabeledEdit1, form2.LabeledEdit2, form2.LabeledEdit3}) {
        const QLabel* label = edit->EditLabel();
        EXPECT_EQ(label->geometry().right(), edit->geometry().right()) << label->text().toStdString();
        EXPECT_EQ(edit->layoutDirection(), Qt::RightToLeft);
        // The digits start at the right, with the label.
        EXPECT_TRUE(edit->alignment() & Qt::AlignRight) << label->text().toStdString();
    }
}

TEST_P(RightToLeft, TheStatsAndAboutWindowsReadFromTheRight) {
    testing_ui::PrivateStore store;
    ui::TForm1 form1;
    ui::TForm3 form3(&form1);
    form3.LoadTable("Skilled");
    for (int place = 0; place < 5; ++place) {
        // The place heading and the name at the right, the score at the left,
        // its left edge where the right edge would be read from the left.
        EXPECT_EQ(form3.PlaceLabels[place]->geometry().right(), 235 - 24 - 1);
        EXPECT_EQ(form3.NameLabels[place]->geometry().right(), 235 - 32 - 1);
        EXPECT_EQ(form3.ScoreLabels[place]->x(), 235 - ui::TForm3::kScoreRightEdge);
        EXPECT_LT(form3.ScoreLabels[place]->geometry().right(), form3.NameLabels[place]->x());
    }
    EXPECT_EQ(form3.Label1->geometry().right(), 235 - 8 - 1);

    ui::TForm4 form4(nullptr);
    EXPECT_EQ(form4.Label2->geometry(), QRect(221 - 8 - 199, 32, 199, 13));
    EXPECT_EQ(form4.Label4->geometry(), QRect(221 - 8 - 201, 64, 201, 13));
}

INSTANTIATE_TEST_SUITE_P(Languages, RightToLeft, ::testing::Values("he", "ar"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
