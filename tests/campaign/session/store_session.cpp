// One session of the program, scripted, for the hostile-store campaign: the
// main window as the program sets it up, driven step by step, with every
// box it shows written to standard output and answered.
//
//   store_session STEP...   (the store as the program finds it: XDG_CONFIG_HOME)
//
// Steps:
//   start    the main window's creation, as at program start
//   toggle   the player turns the option "Clearing" over
//   lock     a real sqlite3 shell takes the store for writing and keeps it
//   unlock   the shell lets go and ends
//   fill     fills the disk that holds the store (the file $FILL_FILE)
//   win      a ranked win on Novice in 7 seconds; the name prompt is cancelled
//   close    a close request, as by the window's close button
// At the end the program's end follows, as after the event loop.
//
// Output lines: "box <icon> <text>" and, for each of its detail lines,
// "detail <line>"; "close accepted" or "close refused"; "end".
#include <QApplication>
#include <QDeadlineTimer>
#include <QAbstractButton>
#include <QDialog>
#include <QMessageBox>
#include <QProcess>
#include <QThread>
#include <QTimer>
#include <sqlite3.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/store/TRegistry.h"
#include "ui/language/Language.h"
#include "ui/messages/ErrorReport.h"
#include "ui/windows/Unit1.h"

namespace {

void Say(const QString& line) {
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Presses OK on every message box and cancels every other dialog.
void AnswerBoxes() {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) return;
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        const char* icon = box->icon() == QMessageBox::Critical  ? "error"
                           : box->icon() == QMessageBox::Warning ? "warning"
                                                                 : "plain";
        Say(QString("box %1 %2").arg(icon, box->text()));
        for (const QString& line : box->informativeText().split('\n', Qt::SkipEmptyParts)) {
            Say("detail " + line);
        }
        box->button(QMessageBox::Ok)->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
        Say("prompt");
        dialog->reject();
    }
}

// True once a write of the store is refused at once.
bool WritesLockedOut(const std::string& store) {
    sqlite3* db = nullptr;
    bool locked = false;
    if (sqlite3_open_v2(store.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        const int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
        locked = (rc & 0xff) == SQLITE_BUSY;
        if (rc == SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
    return locked;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ui::TarnhollowApplication app(argc, argv);
    // The texts checked are the English ones, whatever the machine's language.
    ui::InstallLanguage(QLocale(QLocale::English));
    ui::InstallStoreNotices();
    QTimer answerer;
    QObject::connect(&answerer, &QTimer::timeout, [] { AnswerBoxes(); });
    answerer.start(5);

    const std::string store = platform::TRegistry::StoreFile().string();
    ui::TForm1 form;
    QProcess holder;
    bool closed = false;
    for (int i = 1; i < argc; ++i) {
        const std::string step = argv[i];
        if (step == "start") {
            // As the program starts: the store opened on a thread of its own.
            platform::TRegistry::OpenAhead();
            ui::RunHandler([&] { form.FormCreate(); });
            form.show();
        } else if (step == "toggle") {
            form.Clearing1->trigger();
        } else if (step == "lock") {
            holder.start("sqlite3", {QString::fromStdString(store)});
            if (!holder.waitForStarted()) return 3;
            holder.write("BEGIN EXCLUSIVE;\n");
            holder.waitForBytesWritten();
            QDeadlineTimer deadline(10000);
            while (!WritesLockedOut(store) && !deadline.hasExpired()) QThread::msleep(10);
            if (deadline.hasExpired()) return 4;
        } else if (step == "unlock") {
            holder.write("COMMIT;\n");
            holder.waitForBytesWritten();
            holder.closeWriteChannel();
            if (!holder.waitForFinished()) return 5;
        } else if (step == "fill") {
            const char* fill = std::getenv("FILL_FILE");
            if (fill == nullptr) return 6;
            std::FILE* out = std::fopen(fill, "wb");
            static const char block[4096] = {};
            while (out != nullptr && std::fwrite(block, 1, sizeof block, out) == sizeof block) {
            }
            if (out != nullptr) std::fclose(out);
            // What is left of a block: the disk is now full to the last byte.
            out = std::fopen(fill, "ab");
            while (out != nullptr && std::fwrite(block, 1, 1, out) == 1 && std::fflush(out) == 0) {
            }
            if (out != nullptr) std::fclose(out);
        } else if (step == "win") {
            ui::RunHandler([&] { form.RecordTime("Novice", 7); });
        } else if (step == "close") {
            if (closed) continue;
            closed = form.close();
            Say(closed ? "close accepted" : "close refused");
        } else {
            std::fprintf(stderr, "unknown step %s\n", step.c_str());
            return 2;
        }
    }
    // The program's end, as after its event loop.
    platform::TRegistry::FoldLog();
    Say("end");
    return 0;
}
