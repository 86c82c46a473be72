// The dialog's OK and Cancel are the words of Qt's own standard buttons in
// every language, as the name prompt and the message boxes show them: one
// program, one word for each. Where Qt has no words for a language, ours
// carry the dialog's.
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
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
        EXPECT_EQ(form2.Button1->text().toStdString(), ok.toStdString()) << language.toStdString();
        EXPECT_EQ(form2.Button2->text().toStdString(), cancel.toStdString()) << language.toStdString();
        // Where Qt has no words for a language, ours fill in: no English
        // Cancel in a box of another language.
        if (language != "en") {
            EXPECT_NE(cancel.toStdString(), "Cancel") << language.toStdString();
        }
        QMessageBox box(QMessageBox::NoIcon, {}, {}, QMessageBox::Ok);
        EXPECT_EQ(box.button(QMessageBox::Ok)->text().toStdString(), form2.Button1->text().toStdString())
            << language.toStdString();
        QDialogButtonBox prompt(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        EXPECT_EQ(prompt.button(QDialogButtonBox::Cancel)->text().toStdString(),
                  form2.Button2->text().toStdString())
            << language.toStdString();
    }
    ui::InstallLanguage(QLocale(QLocale::English));
}

}  // namespace
