// Accessibility event tests: they run under tests/support/with_a11y_bus.sh,
// where Qt's accessibility bridge reaches a live accessibility bus.
#include <QAccessible>
#include <QApplication>
#include <QDeadlineTimer>
#include <QTest>
#include <gtest/gtest.h>

#include "ui/accessibility/Accessibility.h"
#include "ui/language/Language.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::InstallAccessibility();
    // The texts tested are the English ones, whatever the machine's language.
    ui::InstallLanguage(QLocale(QLocale::English));
    ::testing::InitGoogleTest(&argc, argv);
    // The bridge turns active once it has found the accessibility bus.
    const QDeadlineTimer deadline(10000);
    while (!QAccessible::isActive() && !deadline.hasExpired()) QTest::qWait(20);
    return RUN_ALL_TESTS();
}
