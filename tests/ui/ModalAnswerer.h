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
#include <QMessageBox>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <vector>

namespace testing_ui {

struct AnsweredBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;        // captions, in the box's order
    bool messageBox = false;    // false for any other modal dialog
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
            seen.icon = box->icon();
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
