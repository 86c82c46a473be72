#include "ui/windows/Unit2.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QTimer>
#include <QWindow>

#include "platform/StrToInt.h"
#include "ui/accessibility/KeyboardAccess.h"
#include "ui/language/Mirror.h"
#include "ui/messages/ErrorReport.h"
#include "ui/messages/MessageBox.h"
#include "ui/widgets/LabeledEdit.h"
#include "ui/windows/Unit1.h"

namespace ui {
namespace {

constexpr int kMaxRows = 16;
constexpr int kMaxLines = 30;
constexpr int kMaxBombs = kMaxRows * kMaxLines - 1;

// How far a label above an edit box may reach to the right.
constexpr int kLabelRight = TForm2::kClientWidth - 4;

int ToInteger(const QLineEdit* edit) { return platform::StrToInt(edit->text().toStdString()); }

QPushButton* MakeButton(const QString& caption, const QRect& geometry, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    SetDesignedGeometry(button, geometry);
    // Neither is the dialog's default or cancel button; Enter presses the
    // one that has the focus.
    button->setAutoDefault(false);
    button->setDefault(false);
    PressOnEnter(button);
    return button;
}

}  // namespace

TForm2::TForm2(TForm1* form1)
    // A fixed border and a title, with no title-bar buttons at all.
    : SecondaryWindow(form1, FrameKind::Bare, {kClientWidth, kClientHeight}), form1_(form1) {
    // Modal for the main window only, which is disabled meanwhile: window
    // managers keep the dialog above it and give it the focus back when the
    // main window is clicked. Set first, as it also makes the dialog a
    // dialog to screen readers, who may ask as soon as the title is set.
    setWindowModality(Qt::WindowModal);
    setWindowTitle(tr("Unranked"));
    // Where the window system lets the disabled main window take the focus
    // all the same (Qt itself asks for it on a click, and some window
    // managers grant that), the dialog takes it back: as Qt sees it, and,
    // on X11, where Qt hides it and leaves the window manager to pass it on.
    KeepFocusFromBlockedWindow(*this, *form1_);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* focused) {
        if (focused == nullptr || focused != form1_->windowHandle() || !isVisible()) return;
        QTimer::singleShot(0, this, [this] {
            if (!isVisible() || QGuiApplication::focusWindow() != form1_->windowHandle()) return;
            ShowOverMainWindow();
            TakeFocusNow(*this);
        });
    });

    LabeledEdit1 = new LabeledEdit(tr("Rows (max 16):"), "16", {8, 24, 121, 21}, this);
    LabeledEdit2 = new LabeledEdit(tr("Lines (max 30):"), "30", {8, 64, 121, 21}, this);
    LabeledEdit3 = new LabeledEdit(tr("Bombs (rows*lines>bombs):"), "99", {8, 104, 121, 21}, this);
    for (LabeledEdit* edit : {LabeledEdit1, LabeledEdit2, LabeledEdit3}) {
        edit->KeepLabelWithin(kLabelRight);
    }
    // The words of Qt's own standard buttons, so that the dialog, the message
    // boxes and the name prompt say one word each, whichever Qt translates
    // them. Ours are searched after Qt's: they stand where Qt has none.
    //: The Cancel button of the Unranked dialog and of the name prompt
    Button2 = MakeButton(QCoreApplication::translate("QPlatformTheme", "Cancel"), {8, 136, 57, 25}, this);
    //: The OK button of the Unranked dialog and of every message box
    Button1 = MakeButton(QCoreApplication::translate("QPlatformTheme", "OK"), {72, 136, 59, 25}, this);
    connect(Button1, &QPushButton::clicked, this, Handled([this] { Button1Click(); }));
    connect(Button2, &QPushButton::clicked, this, Handled([this] { Button2Click(); }));

    setTabOrder(LabeledEdit1, LabeledEdit2);
    setTabOrder(LabeledEdit2, LabeledEdit3);
    setTabOrder(LabeledEdit3, Button1);
    setTabOrder(Button1, Button2);
}

void TForm2::Button1Click() {
    // All three texts are converted before any range is tested.
    const int rows = ToInteger(LabeledEdit1);
    const int lines = ToInteger(LabeledEdit2);
    const int bombs = ToInteger(LabeledEdit3);
    if (rows < 1 || rows > kMaxRows || lines < 1 || lines > kMaxLines || bombs < 1 ||
        bombs > kMaxBombs || bombs > rows * lines - 1) {
        ShowMessage(this, tr("Input Incorrect"));
        return;
    }
    form1_->GameCore().StartUnranked(rows, lines, bombs);
    Leave();
}

void TForm2::Button2Click() { Leave(); }

void TForm2::Leave() {
    form1_->setEnabled(true);
    hide();
}

void TForm2::closeEvent(QCloseEvent* event) {
    form1_->setEnabled(true);
    event->accept();
}

}  // namespace ui
