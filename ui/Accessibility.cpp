#include "ui/Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QAction>

#include "ui/CounterAccessible.h"
#include "ui/CreditLine.h"
#include "ui/OptionItemAccessible.h"
#include "ui/Panel.h"
#include "ui/ShownChildrenAccessible.h"
#include "ui/TileGridAccessible.h"
#include "ui/TileGridView.h"

namespace ui {
namespace {

// Qt asks once per object, naming each class from the most derived one up;
// the first interface given is kept for the object's life.
QAccessibleInterface* ProgramInterfaces(const QString&, QObject* object) {
    if (auto* board = qobject_cast<TileGridView*>(object)) return new TileGridAccessible(board);
    if (auto* panel = qobject_cast<Panel*>(object); panel != nullptr && panel->IsCounter()) {
        return new CounterAccessible(panel);
    }
    if (auto* line = qobject_cast<CreditLine*>(object)) {
        return new QAccessibleWidget(line, QAccessible::StaticText);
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
