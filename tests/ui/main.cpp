// GUI tests run on Qt's offscreen platform, with one application object.
#include <QApplication>
#include <gtest/gtest.h>

#include "ui/accessibility/Accessibility.h"
#include "ui/language/Language.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    ui::InstallAccessibility();
    // The texts tested are the English ones, whatever the machine's language.
    ui::InstallLanguage(QLocale(QLocale::English));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
