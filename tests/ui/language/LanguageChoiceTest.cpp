// The language chosen from what the desktop asks for: the first of its
// languages that Tarnhollow speaks, English where none is, and Qt's own
// texts always in the language chosen.
#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include "ui/language/Language.h"

namespace {

struct Choice {
    const char* asked;   // a locale's name, as LANG would give it
    const char* chosen;  // the translation taken
};

class LanguageChoice : public ::testing::TestWithParam<Choice> {
protected:
    void TearDown() override { ui::InstallLanguage(QLocale(QLocale::English)); }
};

TEST_P(LanguageChoice, TakesTheFirstLanguageSpokenOrEnglish) {
    EXPECT_EQ(ui::InstallLanguage(QLocale(GetParam().asked)), GetParam().chosen);
    EXPECT_EQ(ui::CurrentLanguage(), GetParam().chosen);
    // English's plural forms, whether English was asked for or fallen back on.
    if (std::string(GetParam().chosen) == "en") {
        EXPECT_EQ(QCoreApplication::translate("ScreenReader", "%n bomb(s) left", nullptr, 1),
                  "1 bomb left");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageChoice,
    ::testing::Values(Choice{"de_DE", "de"}, Choice{"de_AT", "de"}, Choice{"fr_CA", "fr"},
                      Choice{"pt_BR", "pt_BR"}, Choice{"zh_CN", "zh_CN"}, Choice{"he_IL", "he"},
                      Choice{"ja_JP", "ja"}, Choice{"en_GB", "en"}, Choice{"eo", "en"},
                      Choice{"C", "en"}, Choice{"is_IS", "en"}),
    [](const auto& info) { return std::string(info.param.asked); });

TEST(LanguageChoiceSwitch, EnglishAfterAnotherLanguageLeavesNoneOfItsTexts) {
    ui::InstallLanguage(QLocale("de_DE"));
    ASSERT_NE(QCoreApplication::translate("ui::TForm1", "New Game"), "New Game");
    ASSERT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    ui::InstallLanguage(QLocale(QLocale::English));
    EXPECT_EQ(QCoreApplication::translate("ui::TForm1", "New Game"), "New Game");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
    // English's plural forms stay.
    EXPECT_EQ(QCoreApplication::translate("ScreenReader", "%n bomb(s) left", nullptr, 1), "1 bomb left");
    EXPECT_EQ(QCoreApplication::translate("ScreenReader", "%n bomb(s) left", nullptr, 2), "2 bombs left");
}

}  // namespace
