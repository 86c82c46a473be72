// The dialog's OK and Cancel are the words of Qt's own standard buttons in
// every language, as the name prompt and the message boxes show them: one
// program, one word for each.
#include <QCoreApplication>
#include <QPushButton>
#include <gtest/gtest.h>

#include "tests/ui/PrivateStore.h"
#include "ui/language/Language.h"
#include "ui/language/LanguageChoice.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit2.h"

namespace {

TEST(StandardWords, TheDialogsButtonsSayWhatQtsOwnButtonsSay) {
    testing_ui::PrivateStore store;
    QStringList languages = ui::ShippedLanguages();
    ASSERT_FALSE(languages.isEmpty());
    for (const QString& language : languages) {
        ui::InstallLanguage(ui::LocaleFor(language));
        ui::TForm1 form1;
        ui::TForm2 form2(&form1);
        const QString ok = QCoreApplication::translate("QPlatformTheme", "OK");
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        // Without Qt's translations of this language there is nothing to match.
        if (ok == "OK" && cancel == "Cancel" && language != "en") continue;
        EXPECT_EQ(form2.Button1->text(), ok) << language.toStdString();
        EXPECT_EQ(form2.Button2->text(), cancel) << language.toStdString();
    }
    ui::InstallLanguage(QLocale(QLocale::English));
}

}  // namespace
