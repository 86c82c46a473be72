// The store keeps its values in English whatever the language shown: a
// name prompt's default, shown translated, goes in as "Anonymous", and the
// Stats window shows it translated again; the game kind stays "Skilled".
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include "records/BestTimes.h"
#include "platform/store/TRegistry.h"
#include "records/StoreKeys.h"
#include "tests/ui/PrivateStore.h"
#include "ui/language/Language.h"
#include "ui/language/Phrases.h"
#include "ui/messages/InputBox.h"
#include "ui/windows/Unit1.h"
#include "ui/windows/Unit3.h"

namespace {

class StoredInEnglish : public ::testing::Test {
protected:
    void SetUp() override { ui::InstallLanguage(QLocale(QLocale::German)); }
    void TearDown() override { ui::InstallLanguage(QLocale(QLocale::English)); }
};

// Presses OK on the name prompt as it comes up, leaving or typing its text.
void AnswerPrompt(const QString& typed, QString* shown) {
    QTimer::singleShot(20, [=] {
        auto* prompt = qobject_cast<ui::InputBoxDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(prompt, nullptr);
        *shown = prompt->Edit()->text();
        if (!typed.isNull()) prompt->Edit()->setText(typed);
        prompt->accept();
    });
}

TEST_F(StoredInEnglish, TheDefaultNameGoesInAsAnonymousAndShowsTranslated) {
    const QString anonymous = ui::Translated(records::DefaultPlayerTitle());
    ASSERT_NE(anonymous, "Anonymous");
    testing_ui::PrivateStore store;
    ui::TForm1 form1;
    form1.FormCreate();
    QString shown;
    AnswerPrompt(QString(), &shown);
    form1.RecordTime("Novice", 30);
    EXPECT_EQ(shown, anonymous);
    const records::BestTimes table = records::ReadBestTimes("Novice");
    EXPECT_EQ(table[0].name, records::DefaultPlayerName);
    EXPECT_EQ(table[0].score, "30");

    // A name typed is stored as typed, in any script.
    AnswerPrompt(QString::fromUtf8("Jörg 李"), &shown);
    form1.RecordTime("Novice", 20);
    EXPECT_EQ(records::ReadBestTimes("Novice")[0].name, "Jörg 李");

    ui::TForm3 form3(&form1);
    form3.LoadTable("Novice");
    EXPECT_EQ(form3.NameLabels[0]->text(), QString::fromUtf8("Jörg 李"));
    EXPECT_EQ(form3.NameLabels[1]->text(), anonymous);  // stored as "Anonymous"
    EXPECT_EQ(form3.NameLabels[2]->text(), anonymous);  // never won
    EXPECT_EQ(form3.Label1->text(), ui::Translated(platform::Phrase("Levels", "Novice")));
}

TEST_F(StoredInEnglish, TheGameKindIsStoredByItsEnglishName) {
    testing_ui::PrivateStore store;
    {
        ui::TForm1 form1;
        form1.FormCreate();
        form1.Skilled1->trigger();
        EXPECT_NE(form1.Skilled1->text(), "Skilled");
        form1.FormClose();
    }
    platform::TRegistry registry;
    registry.SetRootKey(platform::HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(registry.OpenKey("\\Software\\Korvane-Hub\\Tarnhollow\\Settings", false));
    EXPECT_EQ(registry.ReadString("LastGame"), "Skilled");
}

}  // namespace
