// The name prompt: its caption, prompt and default text, and what each way
// of answering it gives back.
#include <QApplication>
#include <QDialogButtonBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

#include "tests/ui/ModalAnswerer.h"
#include "ui/messages/InputBox.h"

namespace {

// Runs `answer` on the prompt once it is open, then returns what InputBox gave.
QString AnswerPrompt(const std::function<void(ui::InputBoxDialog&)>& answer) {
    // InputBox blocks until the prompt is answered, so the answer has to come from a timer that is
    // already running: its ticks are handled by the prompt's own event loop.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* prompt = qobject_cast<ui::InputBoxDialog*>(QApplication::activeModalWidget());
        if (prompt == nullptr || !prompt->isVisible()) return;
        // Stopped first, so that no later tick answers the same prompt again while `answer` is at
        // work.
        poll.stop();
        answer(*prompt);
    });
    poll.start(5);
    return ui::InputBox("Stats", "Enter your Name:", "Anonymous");
}

void Type(ui::InputBoxDialog& prompt, int key) { QTest::keyClick(prompt.Edit(), Qt::Key(key)); }

TEST(InputBoxTest, ShowsCaptionPromptAndTheWholeDefaultSelected) {
    // The readings are copied out while the prompt is open and compared after InputBox has
    // returned, so no check touches a closed dialog.
    QString caption, label, selected;
    int maxLength = 0;
    bool okIsDefault = false;
    AnswerPrompt([&](ui::InputBoxDialog& prompt) {
        caption = prompt.windowTitle();
        label = prompt.findChild<QLabel*>()->text();
        selected = prompt.Edit()->selectedText();
        maxLength = prompt.Edit()->maxLength();
        okIsDefault = prompt.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->isDefault();
        // Ends the wait in InputBox; the text it returns is not looked at here.
        prompt.reject();
    });
    EXPECT_EQ(caption, "Stats");
    EXPECT_EQ(label, "Enter your Name:");
    EXPECT_EQ(selected, "Anonymous");
    EXPECT_EQ(maxLength, 255);
    EXPECT_TRUE(okIsDefault);
}

TEST(InputBoxTest, EachWayOfAnsweringGivesItsText) {
    struct Case {
        const char* name;
        std::function<void(ui::InputBoxDialog&)> answer;
        QString expected;
    };
    // Accepting gives what the edit holds, even an empty text; rejecting gives the default back,
    // whatever was typed. Each case opens a prompt of its own, so nothing typed carries over.
    const Case cases[] = {
        {"typing over the selection, then Enter",
         [](ui::InputBoxDialog& p) {
             // The default is selected when the prompt opens, so the first letter replaces it;
             // otherwise the name would come out joined to "Anonymous".
             QTest::keyClicks(p.Edit(), "Wren");
             Type(p, Qt::Key_Return);
         },
         "Wren"},
        {"emptying the box, then OK",
         [](ui::InputBoxDialog& p) {
             Type(p, Qt::Key_Delete);
             QTest::mouseClick(p.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok),
                               Qt::LeftButton);
         },
         ""},
        {"typing, then Esc",
         [](ui::InputBoxDialog& p) {
             QTest::keyClicks(p.Edit(), "Wren");
             Type(p, Qt::Key_Escape);
         },
         "Anonymous"},
        {"typing, then Cancel",
         [](ui::InputBoxDialog& p) {
             QTest::keyClicks(p.Edit(), "Wren");
             QTest::mouseClick(p.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel),
                               Qt::LeftButton);
         },
         "Anonymous"},
        {"typing, then closing the box", [](ui::InputBoxDialog& p) {
             QTest::keyClicks(p.Edit(), "Wren");
             p.close();
         },
         "Anonymous"},
        {"a name longer than the box takes",
         [](ui::InputBoxDialog& p) {
             // The edit keeps 255 of the 300 letters. They are all alike, so the case checks how
             // many are kept, not which.
             QTest::keyClicks(p.Edit(), QString(300, 'n'));
             Type(p, Qt::Key_Enter);
         },
         QString(255, 'n')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnswerPrompt(c.answer), c.expected);
    }
}

TEST(InputBoxTest, ThePromptShowsMarkupAsTypedAndFetchesNothing) {
    QTemporaryDir dir;
    const QString picture = dir.filePath("tall.png");
    // Loaded into the prompt, 300 pixels of height would push its size hint far past the limit of
    // 100 checked below.
    QImage(8, 300, QImage::Format_RGB32).save(picture);
    const QString prompt = "<b>Enter</b> <img src=\"" + picture + "\">";
    testing_ui::ShownText shown;
    // AnswerPrompt passes fixed texts, so this test needs a poll of its own.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<ui::InputBoxDialog*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        poll.stop();
        shown = testing_ui::MeasureText(box, prompt);
        box->reject();
    });
    poll.start(5);
    ui::InputBox("<i>Stats</i>", prompt, "<b>Anonymous</b>");
    ASSERT_TRUE(shown.found);
    // The plain width counts the tags as letters. Read as markup they would vanish and the hint
    // would be narrower.
    EXPECT_GE(shown.hint.width(), shown.plainWidth) << "the tags take no room: read as markup";
    EXPECT_LT(shown.hint.height(), 100) << "the picture was loaded into the prompt";
}

}  // namespace
