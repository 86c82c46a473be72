// The one error report: the text it shows, the box it shows it in, and that
// a raising handler ends there while the program goes on. The plain message
// box is checked beside it.
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <ostream>
#include <stdexcept>

#include "platform/Error.h"
#include "tests/ui/ModalAnswerer.h"
#include "ui/messages/ErrorReport.h"
#include "ui/messages/MessageBox.h"

namespace {

using testing_ui::AnsweredBox;
using testing_ui::ExpectWholeTextShown;
using testing_ui::ModalAnswerer;
using testing_ui::ShownText;

// Checks the path from a raised exception to the box that reports it, and the look of the boxes
// themselves. A table test pins the text rule alone; the ErrorReport tests then raise from
// handlers and read the recorded box, its details and the copy on standard error. The last tests
// run the same layout checks over both kinds of box through one table of callables. A
// ModalAnswerer is made before a box can open, and its record is read once the call has returned.
struct TextCase {
    const char* message;
    const char* shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TextCase. With it a failing case is named by its message.
void PrintTo(const TextCase& c, std::ostream* os) { *os << "'" << c.message << "'"; }

class ErrorReportTextTable : public ::testing::TestWithParam<TextCase> {};

// The rule looks at the last character alone: a code above that of the dot, 46, gets a full stop.
// So "a/" (47) becomes "a/.", while "a-" (45) and a closing quote (39) stay as they are.
TEST_P(ErrorReportTextTable, AddsAFullStopAfterCharactersPastTheDot) {
    EXPECT_EQ(ui::ErrorReportText(GetParam().message), GetParam().shown);
}

// The cases sit on both sides of the boundary. The empty message has no last character and stays
// empty. The accented one guards the comparison beyond ASCII: its final UTF-8 byte, 0xA9, is
// negative where char is signed.
INSTANTIATE_TEST_SUITE_P(
    Cases, ErrorReportTextTable,
    ::testing::Values(TextCase{"abc", "abc."},
                      TextCase{"'abc' is not a valid integer value",
                               "'abc' is not a valid integer value."},
                      TextCase{"", ""},
                      TextCase{"a.", "a."},     // the dot itself is not after the dot
                      TextCase{"a/", "a/."},    // the very next code
                      TextCase{"a-", "a-"},     // the one before
                      TextCase{"a,", "a,"},
                      TextCase{"x'", "x'"},
                      TextCase{"a!", "a!"},
                      TextCase{"a ", "a "},
                      TextCase{"a)", "a)"},
                      TextCase{"a0", "a0."},
                      TextCase{"a:", "a:."},
                      TextCase{"a?", "a?."},
                      TextCase{"Failed to set data for 'FLeft'", "Failed to set data for 'FLeft'"},
                      TextCase{"a~", "a~."},
                      TextCase{"caf\xC3\xA9", "caf\xC3\xA9."},  // beyond ASCII
                      TextCase{".", "."},
                      TextCase{"/", "/."}));

TEST(ErrorReport, ARaisingHandlerEndsInTheErrorBoxAndTheNextEventIsHandled) {
    ModalAnswerer answerer;
    QPushButton button("raise");
    int started = 0;
    int finished = 0;
    // Handled wraps the lambda so that the exception ends inside the slot; Qt does not support
    // exceptions travelling through its event delivery.
    QObject::connect(&button, &QPushButton::clicked, ui::Handled([&] {
                         ++started;
                         throw platform::Error(platform::Phrase::Verbatim("'x1' is not a valid integer value"));
                         ++finished;
                     }));
    button.show();
    QTest::mouseClick(&button, Qt::LeftButton);
    // The second click shows that the button still works after the first error: two starts, two
    // boxes, and no run past the throw.
    QTest::mouseClick(&button, Qt::LeftButton);

    EXPECT_EQ(started, 2);
    EXPECT_EQ(finished, 0);
    ASSERT_EQ(answerer.Boxes().size(), 2u);
    for (const auto& box : answerer.Boxes()) {
        EXPECT_TRUE(box.messageBox);
        EXPECT_EQ(box.title, "[KH]-Tarnhollow");
        EXPECT_EQ(box.text, "'x1' is not a valid integer value.");
        EXPECT_EQ(box.icon, QMessageBox::Critical);
        EXPECT_EQ(box.buttons, QStringList{"OK"});
    }
}

TEST(ErrorReport, AHandlerThatRaisesNothingShowsNoBox) {
    ModalAnswerer answerer;
    int ran = 0;
    ui::RunHandler([&] { ++ran; });
    EXPECT_EQ(ran, 1);
    // Gives the event loop 20 ms, so that a box opened from a posted event would be noticed too.
    QTest::qWait(20);
    EXPECT_TRUE(answerer.Boxes().empty());
}

TEST(ErrorReport, AnyStandardErrorIsReportedWithItsMessage) {
    ModalAnswerer answerer;
    // An exception from the standard library carries no store file or cause, only what(). This
    // message ends in a quote, so no full stop is added.
    ui::RunHandler([] { throw std::out_of_range("Failed to get data for 'p1s'"); });
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    EXPECT_EQ(answerer.Boxes()[0].text, "Failed to get data for 'p1s'");
    EXPECT_EQ(answerer.Boxes()[0].icon, QMessageBox::Critical);
}

// Standard error, written while `call` runs.
template <typename Call>
std::string StderrOf(Call call) {
    QTemporaryDir dir;
    const QString path = dir.filePath("stderr");
    std::fflush(stderr);
    // Keeps the real standard error reachable, since dup2 closes descriptor 2 before reusing it.
    // Redirecting the descriptor catches direct writes as well as those made through stdio.
    const int saved = ::dup(2);
    const int file = ::open(path.toLocal8Bit().constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, 2);
    call();
    // Must come before descriptor 2 is put back, or text still buffered would go to the real
    // standard error instead of the file.
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    ::close(file);
    QFile in(path);
    in.open(QIODevice::ReadOnly);
    return in.readAll().toStdString();
}

TEST(ErrorReport, AStoreErrorShowsItsFileAndCauseBelowTheMessageAndOnStandardError) {
    ModalAnswerer answerer;
    // A run of 200 letters gives the path a stretch with no natural place to break. The path is
    // only text carried by the error; the test creates no such folder.
    const std::string folder = "/home/" + std::string(200, 'p') + "/.config/tarnhollow";
    const std::string printed = StderrOf([&] {
        ui::RunHandler([&] {
            throw platform::Error(platform::Phrase::Verbatim("Failed to set data for 'FLeft'"),
                                  {folder + "/registry.sqlite3", platform::Phrase::Verbatim("the disk is full"),
                                   platform::StoreTrouble::Kind::Passing});
        });
    });
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    const AnsweredBox& box = answerer.Boxes()[0];
    EXPECT_EQ(box.text, "Failed to set data for 'FLeft'");
    // The cause is raised without a full stop and shown with one; the line with the path gets
    // none.
    const QString details = QString::fromStdString("Store file: " + folder +
                                                   "/registry.sqlite3\nCause: the disk is full.");
    EXPECT_EQ(box.details, details);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
    // Shown at once, whole, the long path broken inside where it must, and
    // the message above it still laid out in its place.
    ExpectWholeTextShown(box.shownDetails);
    ExpectWholeTextShown(box.shown);
    EXPECT_LT(box.shown.label.bottom(), box.shownDetails.label.top());
    // Qt may add notes of its own.
    EXPECT_NE(printed.find("tarnhollow: Failed to set data for 'FLeft'\n" + details.toStdString() + "\n"),
              std::string::npos)
        << printed;
}

TEST(MessageBox, IsPlainTitledWithTheProgramAndHasOneOk) {
    ModalAnswerer answerer;
    QWidget parent;
    parent.show();
    ui::ShowMessage(&parent, "Input Incorrect");
    ASSERT_EQ(answerer.Boxes().size(), 1u);
    const auto& box = answerer.Boxes()[0];
    EXPECT_EQ(box.title, "[KH]-Tarnhollow");
    // Unlike an error report, the plain box adds nothing: the text ends in a letter and still gets
    // no full stop.
    EXPECT_EQ(box.text, "Input Incorrect");
    EXPECT_EQ(box.icon, QMessageBox::NoIcon);
    EXPECT_EQ(box.buttons, QStringList{"OK"});
}

// --- what a box shows of its text --------------------------------------------

// The two boxes, each given a text and answered; returns what was seen.
struct Box {
    const char* name;
    std::function<void(const QString&)> show;
};

const Box kBoxes[] = {
    {"message box", [](const QString& text) {
         // The parent lives only as long as this call, so the box has to be finished when
         // ShowMessage returns.
         QWidget parent;
         parent.show();
         ui::ShowMessage(&parent, text);
     }},
    {"error report", [](const QString& text) { ui::ShowErrorReport(text); }},
};

AnsweredBox Shown(const Box& box, const QString& text) {
    ModalAnswerer answerer;
    box.show(text);
    EXPECT_EQ(answerer.Boxes().size(), 1u);
    // Returns a copy, because the answerer and its record end with this function. The empty result
    // keeps a missing box from being indexed; ASSERT_EQ cannot be used here, as it needs a
    // function returning void.
    return answerer.Boxes().empty() ? AnsweredBox{} : answerer.Boxes()[0];
}

TEST(MessageBoxText, MarkupShowsAsTyped) {
    for (const Box& box : kBoxes) {
        SCOPED_TRACE(box.name);
        const ShownText s = Shown(box, "'<b>7</b>' is not a valid integer value.").shown;
        ASSERT_TRUE(s.found);
        EXPECT_GE(s.hint.width(), s.plainWidth) << "the tags take no room: read as markup";
        EXPECT_LT(s.hint.height(), 2 * s.lineHeight);
    }
}

TEST(MessageBoxText, AnImageTagFetchesNothing) {
    QTemporaryDir dir;
    const QString picture = dir.filePath("tall.png");
    // At 300 pixels tall, the picture would push the label well over the limit of 100 if it were
    // loaded.
    QImage(8, 300, QImage::Format_RGB32).save(picture);
    for (const Box& box : kBoxes) {
        SCOPED_TRACE(box.name);
        const ShownText s = Shown(box, "<img src=\"" + picture + "\">").shown;
        ASSERT_TRUE(s.found);
        EXPECT_LT(s.hint.height(), 100) << "the picture was loaded into the box";
        EXPECT_LT(s.label.height(), 100);
    }
}

TEST(MessageBoxText, ALongTextWrapsWithinTheScreenAndShowsWhole) {
    // Grows by 16 characters at a time, so it stops at 304, after 19 rounds.
    QString words;
    while (words.size() < 300) words += "several letters ";
    const QString texts[] = {
        "'" + QString(300, 'a') + "' is not a valid integer value.",  // no place to break
        "'" + words + "' is not a valid integer value.",
        "Failed to set data for '" + QString(120, 'n') + " " + QString(180, 'm') + "'",
    };
    for (const Box& box : kBoxes) {
        for (const QString& text : texts) {
            SCOPED_TRACE(std::string(box.name) + ": " + text.left(40).toStdString());
            const AnsweredBox answered = Shown(box, text);
            // Compares the start only, which leaves room for a full stop added at the end.
            EXPECT_TRUE(answered.text.startsWith(text)) << "the text itself is kept";
            ExpectWholeTextShown(answered.shown);
            // Three line heights prove that the text really wrapped, and was not left on one
            // overlong line.
            EXPECT_GE(answered.shown.label.height(), 3 * answered.shown.lineHeight);
        }
    }
}

TEST(MessageBoxText, AShortTextStaysOnOneLine) {
    for (const Box& box : kBoxes) {
        SCOPED_TRACE(box.name);
        const ShownText s = Shown(box, "Input Incorrect").shown;
        ExpectWholeTextShown(s);
        // Less than two line heights means one line; the width check below rules out a label
        // narrower than its text.
        EXPECT_LT(s.label.height(), 2 * s.lineHeight);
        EXPECT_GE(s.label.width(), s.plainWidth);
    }
}

}  // namespace
