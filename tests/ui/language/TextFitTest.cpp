// Every window, menu and message has room for its texts in every language
// Tarnhollow speaks, at the windows' designed sizes: each text is measured
// with its font's metrics against the rectangle its widget gives it, and no
// two texts of a window overlap.
//
// TARNHOLLOW_FIT_SHOTS=folder also leaves a picture of each window there,
// per language, to be looked at.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "game/Levels.h"
#include "platform/Error.h"
#include "platform/store/StoreCheck.h"
#include "records/BestTimes.h"
#include "tests/ui/ModalAnswerer.h"
#include "tests/ui/PrivateStore.h"
#include "ui/language/Language.h"
#include "ui/language/LanguageChoice.h"
#include "ui/language/Phrases.h"
#include "ui/messages/ErrorReport.h"
#include "ui/messages/InputBox.h"
#include "ui/messages/MessageBox.h"
#include "ui/widgets/CreditLine.h"
#include "ui/widgets/LabeledEdit.h"
#include "ui/widgets/Panel.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"
#include "ui/windows/Unit3.h"
#include "ui/windows/Unit4.h"

namespace {

using testing_ui::ModalAnswerer;

// This list drives the whole TextFit suite, and the last test holds it against the shipped
// translations, so a new translation fails there until its name is added here. The names also
// become test names, which may hold only letters, digits and underscores: "pt_BR", not "pt-BR".
const std::vector<std::string> kLanguages = {
    "en", "ar", "ca", "cs", "da", "de", "el", "es", "fi", "fr", "he", "hu", "id", "it", "ja",
    "ko", "nb", "nl", "pl", "pt", "pt_BR", "ro", "ru", "sk", "sv", "tr", "uk", "vi", "zh_CN", "zh_TW"};

std::string Str(const QString& text) { return text.toStdString(); }

QString Where(const QWidget* widget) {
    const QString name = widget->objectName();
    // Both texts go into one arg() call, so a "%1" inside a widget's name would not be replaced in
    // its turn.
    return QString("%1 '%2'").arg(widget->metaObject()->className(),
                                  name.isEmpty() ? widget->accessibleName() : name);
}

// The text a widget shows, and whether it is one this test measures.
QString ShownText(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
    if (const auto* line = qobject_cast<const ui::CreditLine*>(widget)) {
        // The joining space keeps this from being empty, so a visible credit line is measured even
        // if both its parts were empty.
        return line->Role() + ' ' + line->Name();
    }
    // Any other kind of widget gives an empty string, which ExpectWindowFits takes as nothing to
    // measure.
    return QString();
}

// The area in which a push button draws its caption, as its style has it.
QRect ButtonContents(const QPushButton* button) {
    QStyleOptionButton option;
    // The style reckons from the option, not from the button, so the button's state, font metrics
    // and direction are copied in first. The rectangle that comes back leaves out the frame and
    // margins the style draws, which makes it a stricter limit than the button's own width.
    option.initFrom(button);
    option.text = button->text();
    option.rect = button->rect();
    return button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
}

void ExpectFits(const QWidget* widget, const QString& where) {
    // The widget's own font is used, since a label or button may have another than its window.
    const QFontMetrics metrics(widget->font());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        const QRect room = label->contentsRect();
        // A wrapping label breaks its text to the width it has, so what can run out is height: the
        // text is laid out at the width of the contents and the height this takes is compared with
        // the label's.
        if (label->wordWrap()) {
            EXPECT_LE(label->heightForWidth(room.width()), label->height())
                << Str(where) << ": '" << Str(label->text()) << "' wraps to more lines than fit";
        } else {
            // Without word wrap a line ends only at '\n', so each line is measured by itself; the
            // whole text as one line would seem too wide.
            for (const QString& line : label->text().split('\n')) {
                EXPECT_LE(metrics.horizontalAdvance(line), room.width())
                    << Str(where) << ": '" << Str(line) << "' is cut";
            }
            // Only the ascent is asked for, not the full line height: a label designed a little
            // lower than its font's line passes as long as the part above the baseline has room.
            EXPECT_LE(metrics.ascent(), room.height()) << Str(where) << ": too low for its font";
        }
    } else if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        EXPECT_LE(metrics.horizontalAdvance(button->text()), ButtonContents(button).width())
            << Str(where) << ": '" << Str(button->text()) << "' is cut";
    } else if (const auto* line = qobject_cast<const ui::CreditLine*>(widget)) {
        // Role at one end, name at the other, with a space between them.
        const int needed = metrics.horizontalAdvance(line->Role()) +
                           metrics.horizontalAdvance(' ') + metrics.horizontalAdvance(line->Name());
        EXPECT_LE(needed, line->width())
            << Str(where) << ": '" << Str(line->Role()) << "' runs into '" << Str(line->Name()) << "'";
    }
}

// Every text of `window` lies inside it, has room for itself, and meets no
// other text.
void ExpectWindowFits(QWidget* window, const QString& name) {
    std::vector<const QWidget*> texts;
    // The search goes down through all levels, so texts inside panels are found as well; that is
    // why places are taken with mapTo, not from geometry(), which counts from the direct parent.
    for (const QWidget* child : window->findChildren<QWidget*>()) {
        // isVisibleTo asks whether the child would show along with the window, so a child that is
        // hidden itself, or sits in a hidden panel, is left out and cannot count as an overlap.
        if (!child->isVisibleTo(window) || ShownText(child).isEmpty()) continue;
        // The menu bar's own buttons are measured with the bar.
        if (qobject_cast<const QMenuBar*>(child->parentWidget()) != nullptr) continue;
        const QString where = name + ": " + Where(child);
        ExpectFits(child, where);
        const QRect placed(child->mapTo(window, QPoint(0, 0)), child->size());
        EXPECT_TRUE(window->rect().contains(placed))
            << Str(where) << " reaches out of the window: " << placed.x() << "," << placed.y() << " "
            << placed.width() << "x" << placed.height();
        texts.push_back(child);
    }
    // Starting j after i compares each pair once and no text with itself. The widgets' whole
    // rectangles are compared, not just the inked part. Neighbours may touch: one at x 0 and 10
    // wide ends at pixel 9, so another starting at 10 does not intersect it.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const QRect a(texts[i]->mapTo(window, QPoint(0, 0)), texts[i]->size());
            const QRect b(texts[j]->mapTo(window, QPoint(0, 0)), texts[j]->size());
            // A panel that covers others (the pause cover) is shown alone.
            EXPECT_FALSE(a.intersects(b)) << Str(name) << ": " << Str(Where(texts[i])) << " '"
                                          << Str(ShownText(texts[i])) << "' overlaps "
                                          << Str(Where(texts[j])) << " '"
                                          << Str(ShownText(texts[j])) << "'";
        }
    }
}

// Does nothing unless the variable names a folder, which must exist already, as saving makes none.
// Language and name together make the file, so "main" in "de" is de-main.png, and a second shot
// under the same name replaces the first.
void Shoot(QWidget* window, const QString& language, const QString& name) {
    const QByteArray folder = qgetenv("TARNHOLLOW_FIT_SHOTS");
    if (folder.isEmpty()) return;
    window->grab().save(QString("%1/%2-%3.png").arg(QString::fromLocal8Bit(folder), language, name));
}

class TextFit : public ::testing::TestWithParam<std::string> {
protected:
    // The language goes in before the test's body builds its windows, so their texts are
    // translated as they are made. It holds for the whole application, hence the return to English
    // in TearDown for the tests that follow.
    void SetUp() override { ui::InstallLanguage(ui::LocaleFor(Language())); }
    QString Language() const { return QString::fromStdString(GetParam()); }
    void TearDown() override { ui::InstallLanguage(QLocale(QLocale::English)); }

    // The box shows its whole text and details, and its button's caption.
    void ExpectBoxesFit(const ModalAnswerer& answerer) {
        for (const testing_ui::AnsweredBox& box : answerer.Boxes()) {
            // Names the box in a failure raised inside the helper, which is otherwise the same for
            // all boxes.
            SCOPED_TRACE(Str(box.text));
            testing_ui::ExpectWholeTextShown(box.shown);
            if (!box.details.isEmpty()) testing_ui::ExpectWholeTextShown(box.shownDetails);
        }
    }
};

TEST_P(TextFit, TheLanguageIsTheOneAskedFor) {
    // Guards the other tests of this suite: InstallLanguage falls back on English where it finds
    // no translation, and they would then measure English texts and pass under another language's
    // name.
    EXPECT_EQ(ui::CurrentLanguage(), Language());
    // Written as the language is written, whatever its translation says.
    const Qt::LayoutDirection written = ui::LocaleFor(Language()).textDirection();
    EXPECT_EQ(ui::RightToLeft(), written == Qt::RightToLeft);
    EXPECT_EQ(QGuiApplication::layoutDirection(), written);
}

TEST_P(TextFit, TheMainWindowItsMenusAndTheCoverHaveRoom) {
    // Declared before the form, so it is destroyed after it and is still there while the form is
    // taken down.
    testing_ui::PrivateStore store;
    ui::TForm1 form1;
    form1.FormCreate();
    form1.show();
    // Sizes and places are read only once the window is on screen; if it never gets there, the
    // test ends here instead of measuring an unfinished layout.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
    Shoot(&form1, Language(), "main");
    ExpectWindowFits(&form1, "main window");

    // Every title of the menu bar lies within the bar, none put away.
    QMenuBar* bar = form1.menuBar();
    for (QAction* action : bar->actions()) {
        // Qt gives an action that found no place in the bar an empty rectangle. right() is the
        // last pixel inside, so in a bar 600 wide it may be 599 at most.
        const QRect at = bar->actionGeometry(action);
        EXPECT_FALSE(at.isEmpty()) << Str(action->text()) << " is put away";
        EXPECT_LE(at.right(), bar->width() - 1) << Str(action->text()) << " runs past the bar";
    }
    // A menu sizes itself to its widest item; it must still fit the screen.
    for (QMenu* menu : form1.findChildren<QMenu*>()) {
        EXPECT_LE(menu->sizeHint().width(), form1.screen()->availableGeometry().width())
            << Str(menu->title());
    }

    // The pause cover over the board, once a press (a flag: it never ends
    // the game) has started the clock.
    form1.GameCore().MouseDown(game::MouseButton::Right);
    form1.Button2->click();
    // Stops here if the pause did not take effect, since measuring a hidden cover would prove
    // nothing. The other texts were measured before the press, so only the cover is left to check.
    ASSERT_TRUE(form1.Panel3->isVisible());
    ExpectFits(form1.Panel3, "the pause cover");
}

TEST_P(TextFit, TheUnrankedDialogHasRoom) {
    testing_ui::PrivateStore store;
    ui::TForm1 form1;
    ui::TForm2 form2(&form1);
    form2.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form2));
    Shoot(&form2, Language(), "unranked");
    ExpectWindowFits(&form2, "Unranked dialog");
}

TEST_P(TextFit, TheStatsWindowHasRoomForEveryLevel) {
    testing_ui::PrivateStore store;
    ui::TForm1 form1;
    ui::TForm3 form3(&form1);
    form3.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form3));
    // One window is loaded again for each level, because the level's name in it changes and may be
    // wider in one level than in another.
    for (const game::Level& level : game::RankedLevels) {
        form3.LoadTable(QString::fromUtf8(level.name));
        SCOPED_TRACE(std::string(level.name));
        ExpectWindowFits(&form3, "Stats");
        // A single level is pictured, as the file's name does not carry the level and each shot
        // would replace the one before.
        if (level.name == game::Professional.name) Shoot(&form3, Language(), "stats");
    }
}

TEST_P(TextFit, TheAboutWindowHasRoom) {
    ui::TForm4 form4(nullptr);
    form4.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form4));
    Shoot(&form4, Language(), "about");
    ExpectWindowFits(&form4, "About");
}

TEST_P(TextFit, EveryMessageShowsWhole) {
    testing_ui::PrivateStore store;
    // Stands ready before the first box comes up, since a modal box holds the test until it is
    // answered. What it collects is checked at the end.
    ModalAnswerer answerer;
    ui::TForm1 form1;
    ui::TForm2 form2(&form1);
    form2.LabeledEdit1->setText("0");
    form2.Button1->click();  // "Input Incorrect"
    form2.LabeledEdit1->setText("abc");
    // RunHandler turns an exception thrown by the handler into a report box, so the test goes on
    // to the next message.
    ui::RunHandler([&] { form2.Button1Click(); });  // the conversion's error report
    ui::ShowMessage(nullptr, ui::Translated(platform::Phrase("Game", "You`ve won this Unranked Game!")));
    ui::ShowMessage(nullptr, ui::Translated(records::ScoreTooLowMessage()));
    // A store error with every line the report can give it, and the notice of
    // a damaged store.
    ui::RunHandler([] {
        // A phrase can be the argument of another, here two deep: the first With fills "%1" with
        // the damage and its SQLite text, the second "%2" with the folder's trouble. Long paths
        // and nested causes make this a hard case for the box.
        platform::Error error(platform::Phrase("Store", "Failed to set data for '%1'").With("FlagProtection"),
                              {"/home/player/.config/tarnhollow/registry.sqlite3",
                               platform::Phrase("Store", "%1; it cannot be set aside: %2")
                                   .With(platform::Phrase("Store", "the file's table layout is damaged (SQLite: %1)")
                                             .With("no such collation sequence: NOCASF"))
                                   .With(platform::Phrase("Store", "no permission to write in the folder %1")
                                             .With("/home/player/.config/tarnhollow")),
                               platform::StoreTrouble::Kind::Lasting});
        // Counting supplies %n and picks the plural form, here for 125 seconds; With fills "%1"
        // with the level, itself a phrase to be translated.
        error.AddNote(platform::CountedPhrase("BestTimes",
                                              "Your time of %n second(s) on %1 is kept: Tarnhollow "
                                              "stores it when it closes.")
                          .With(platform::Phrase("Levels", "Professional"))
                          .Counting(125));
        error.AddNote(platform::Phrase(
            "Store", "Closing the window again tries once more, then ends Tarnhollow saved or not."));
        throw error;
    });
    platform::StoreNotice notice;
    notice.text = platform::Phrase("Store", "The store was damaged. It has been set aside, and a new store made.");
    notice.lines = {
        platform::Phrase("Store", "Damaged file, kept as it was: %1")
            .With("/home/player/.config/tarnhollow/registry.sqlite3.damaged-20270102-231500"),
        platform::Phrase("Store", "New store: %1").With("/home/player/.config/tarnhollow/registry.sqlite3"),
        platform::Phrase("Store", "Cause: %1.").With(platform::Phrase("Store", "the file's header is damaged")),
        platform::CountedPhrase("Store", "%n value(s) that could still be read went over into the new store.")
            .Counting(46)};
    ui::ShowStoreNotice(ui::Translated(notice.text), ui::TranslatedLines(notice.lines));
    // Two from the Unranked dialog, the win, the score too low, the store error and the notice
    // make six. Without this check a message that never came up would go unnoticed, as the loop
    // only sees the boxes there are.
    ASSERT_EQ(answerer.Boxes().size(), 6u);
    ExpectBoxesFit(answerer);
}

TEST_P(TextFit, TheNamePromptHasRoom) {
    ui::InputBoxDialog prompt(ui::Translated(records::NamePromptCaption()),
                              ui::Translated(records::NamePromptText()),
                              ui::Translated(records::DefaultPlayerTitle()), nullptr);
    // Shown without running it as a modal dialog, so the test keeps control and needs no answerer.
    prompt.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&prompt));
    Shoot(&prompt, Language(), "name-prompt");
    ExpectWindowFits(&prompt, "name prompt");
}

INSTANTIATE_TEST_SUITE_P(Languages, TextFit, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return info.param; });

TEST(Languages, EveryShippedLanguageIsMeasured) {
    QStringList measured;
    for (const std::string& language : kLanguages) {
        // English is measured too but is not expected among the shipped translations.
        if (language != "en") measured << QString::fromStdString(language);
    }
    QStringList shipped = ui::ShippedLanguages();
    shipped.sort();
    // Both lists are sorted, so the order in kLanguages is free; a missing, surplus or doubled
    // name still makes them differ.
    measured.sort();
    EXPECT_EQ(shipped, measured);
}

}  // namespace
