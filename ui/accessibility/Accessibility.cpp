#include "ui/accessibility/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include "ui/accessibility/CounterAccessible.h"
#include "ui/accessibility/HeldButtonAccessible.h"
#include "ui/accessibility/LineEditAccessible.h"
#include "ui/accessibility/OptionItemAccessible.h"
#include "ui/accessibility/ReadableBoard.h"
#include "ui/accessibility/ShownChildrenAccessible.h"
#include "ui/accessibility/TileGridAccessible.h"
#include "ui/widgets/CreditLine.h"
#include "ui/widgets/Panel.h"

namespace ui {
namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// A message box is an alert whose description is its message. A reader of
// Qt 6.8's time (Orca 48) reads the alert as it becomes active, often before
// the label inside can be read, and says the alert's description instead.
class MessageBoxAccessible : public QAccessibleWidget {
public:
    explicit MessageBoxAccessible(QMessageBox* box) : QAccessibleWidget(box, QAccessible::AlertMessage) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Description && widget()->accessibleDescription().isEmpty()) {
            return static_cast<QMessageBox*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};
#endif

// A dialog of ours is named by its title, as readers say it when it opens:
// Qt 6.11's plain widget interface gives a window no name of its own.
class TitledDialogAccessible : public QAccessibleWidget {
public:
    explicit TitledDialogAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Dialog) {}
    QString text(QAccessible::Text t) const override {
        const QString given = QAccessibleWidget::text(t);
        if (t == QAccessible::Name && given.isEmpty()) return widget()->windowTitle();
        return given;
    }
};

// Qt asks once per object, naming each class from the most derived one up;
// the first interface given is kept for the object's life.
QAccessibleInterface* ProgramInterfaces(const QString&, QObject* object) {
    if (auto* board = dynamic_cast<ReadableBoard*>(object)) return new TileGridAccessible(*board);
    if (auto* panel = qobject_cast<Panel*>(object); panel != nullptr && panel->IsCounter()) {
        return new CounterAccessible(panel);
    }
    if (auto* line = qobject_cast<CreditLine*>(object)) {
        return new QAccessibleWidget(line, QAccessible::StaticText);
    }
    if (auto* edit = qobject_cast<QLineEdit*>(object)) return new LineEditAccessible(edit);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (auto* box = qobject_cast<QMessageBox*>(object)) return new MessageBoxAccessible(box);
#endif
    if (IsHeldButton(object)) return new HeldButtonAccessible(static_cast<QPushButton*>(object));
    // A window of ours modal to another window, as the custom game dialog
    // is, is a dialog to its readers too; Qt's own dialogs keep what Qt
    // gives them.
    if (auto* window = qobject_cast<QWidget*>(object);
        window != nullptr && window->isWindow() && window->windowModality() == Qt::WindowModal &&
        qobject_cast<QDialog*>(window) == nullptr) {
        return new TitledDialogAccessible(window);
    }
    if (auto* action = qobject_cast<QAction*>(object); action != nullptr && HasOptionHint(action)) {
        return new OptionItemAccessible(action);
    }
    // A plain widget holding others, such as the main window's client area.
    if (object != nullptr && object->metaObject() == &QWidget::staticMetaObject &&
        !static_cast<QWidget*>(object)->isWindow()) {
        return new ShownChildrenAccessible(static_cast<QWidget*>(object));
    }
    return nullptr;
}

}  // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(ProgramInterfaces);
        return true;
    }();
    (void)installed;
}

}  // namespace ui
