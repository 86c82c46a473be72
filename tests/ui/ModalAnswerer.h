#pragma once
// Answers the modal boxes that a handler opens while a test drives it.
//
// A modal box blocks in exec() until someone closes it. While an answerer
// lives it polls for the application's active modal widget every few
// milliseconds from inside that nested event loop, writes down what the box
// showed and presses its OK button (any other dialog is rejected), so the
// handler goes on and the test can check the box afterwards.

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <gtest/gtest.h>

#include <vector>

namespace testing_ui {

// How a box shows a text, measured while it is open.
struct ShownText {
    bool found = false;     // a visible label of the box holds exactly the text
    QRect label;            // that label, in the box's coordinates
    QRect inside;           // the box's own area, in the same coordinates
    QSize hint;             // the size the label asks for
    int minimumWidth = 0;   // the narrowest the label says it can be
    int lineHeight = 0;     // of the label's font
    int plainWidth = 0;     // the text's width on one line, every character as typed
    QRect box;              // the box's frame on the screen
    QRect screen;           // the screen's available area
};

inline ShownText MeasureText(const QWidget* box, const QString& text) {
    ShownText shown;
    shown.box = box->frameGeometry();
    shown.inside = box->rect();
    if (const QScreen* screen = box->screen()) shown.screen = screen->availableGeometry();
    for (const QLabel* label : box->findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text() != text) continue;
        shown.found = true;
        shown.label = QRect(label->mapTo(box, QPoint(0, 0)), label->size());
        shown.hint = label->sizeHint();
        shown.minimumWidth = label->minimumSizeHint().width();
        shown.lineHeight = label->fontMetrics().height();
        shown.plainWidth = label->fontMetrics().horizontalAdvance(text);
        break;
    }
    return shown;
}

// Every character of the text can be read: the label that holds it lies in
// the box and the box on the screen, the label is as wide as it needs to be,
// and its lines have room for the whole text.
inline void ExpectWholeTextShown(const ShownText& s) {
    ASSERT_TRUE(s.found) << "no visible label holds the text";
    EXPECT_TRUE(s.inside.contains(s.label)) << "the label reaches out of the box";
    EXPECT_TRUE(s.screen.contains(s.box)) << "the box reaches out of the screen";
    EXPECT_LE(s.minimumWidth, s.label.width()) << "the text needs a wider label";
    const int lines = s.label.height() / s.lineHeight;
    EXPECT_GE(lines * s.label.width(), s.plainWidth)
        << lines << " lines of " << s.label.width() << " pixels for " << s.plainWidth;
}

struct AnsweredBox {
    QString title;
    QString text;
    QString details;            // the text below it, where and why
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;        // captions, in the box's order
    bool messageBox = false;    // false for any other modal dialog
    ShownText shown;            // message boxes: how the text was shown
    ShownText shownDetails;     // and the details
};

class ModalAnswerer {
public:
    explicit ModalAnswerer(int pollMs = 5) {
        timer_.setInterval(pollMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    ModalAnswerer(const ModalAnswerer&) = delete;
    ModalAnswerer& operator=(const ModalAnswerer&) = delete;

    const std::vector<AnsweredBox>& Boxes() const { return boxes_; }
    void Clear() { boxes_.clear(); }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        AnsweredBox seen;
        seen.title = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.messageBox = true;
            seen.text = box->text();
            seen.details = box->informativeText();
            seen.icon = box->icon();
            seen.shown = MeasureText(box, box->text());
            if (!seen.details.isEmpty()) seen.shownDetails = MeasureText(box, seen.details);
            for (QAbstractButton* button : box->buttons()) seen.buttons << button->text();
            boxes_.push_back(seen);
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                ok->click();
            } else {
                box->reject();
            }
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            boxes_.push_back(seen);
            dialog->reject();
        }
    }

    QTimer timer_;
    std::vector<AnsweredBox> boxes_;
};

}  // namespace testing_ui
