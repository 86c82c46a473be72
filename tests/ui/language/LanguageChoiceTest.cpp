// The language chosen from what the desktop asks for: the first of its
// languages that Tarnhollow speaks, English where none is, and Qt's own
// texts always in the language chosen.
#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

#include "ui/language/Language.h"
#include "ui/language/LanguageChoice.h"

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
                      Choice{"C", "en"}, Choice{"is_IS", "en"},
                      // Bokmål, by its own name and by Norwegian's.
                      Choice{"nb_NO", "nb"}, Choice{"no_NO", "nb"}),
    [](const auto& info) { return std::string(info.param.asked); });

// The choice itself, among a set of translations of its own, so that it
// holds whichever files the program ships.
struct Among {
    const char* asked;
    const char* available;  // space-separated
    const char* chosen;
};

class LanguageAmong : public ::testing::TestWithParam<Among> {};

TEST_P(LanguageAmong, ChineseGoesByScriptAndPortugueseByCountry) {
    const QStringList available = QString(GetParam().available).split(' ', Qt::SkipEmptyParts);
    EXPECT_EQ(ui::ChooseLanguage(QLocale(GetParam().asked), available), GetParam().chosen);
}

constexpr const char* kBoth = "de zh_CN zh_TW pt pt_BR";
INSTANTIATE_TEST_SUITE_P(
    Locales, LanguageAmong,
    ::testing::Values(Among{"zh_TW", kBoth, "zh_TW"}, Among{"zh_HK", kBoth, "zh_TW"},
                      Among{"zh_MO", kBoth, "zh_TW"}, Among{"zh_CN", kBoth, "zh_CN"},
                      Among{"zh_SG", kBoth, "zh_CN"},
                      // Never the other script, though it is there.
                      Among{"zh_HK", "zh_CN", "en"}, Among{"zh_CN", "zh_TW", "en"},
                      Among{"pt_PT", kBoth, "pt"}, Among{"pt_BR", kBoth, "pt_BR"},
                      Among{"pt_AO", kBoth, "pt"},
                      // The other country's Portuguese before English.
                      Among{"pt_PT", "pt_BR", "pt_BR"}, Among{"pt_BR", "pt", "pt"},
                      Among{"de_AT", kBoth, "de"}, Among{"nb_NO", "nb da", "nb"},
                      Among{"no_NO", "nb", "nb"}, Among{"en_GB", kBoth, "en"}, Among{"C", kBoth, "en"},
                      Among{"fi_FI", kBoth, "en"}, Among{"es_419", "es", "es"}),
    [](const auto& info) { return std::string(info.param.asked) + "_" + std::to_string(info.index); });

// A desktop's own list, as Qt reads it from LANGUAGE and LANG.
TEST(LanguageChoiceList, TakesTheFirstTagSpokenInTheDesktopsOrder) {
    const QStringList available = {"de", "fr", "pt", "pt_BR", "zh_CN", "zh_TW"};
    struct Listed {
        QStringList tags;
        const char* chosen;
    };
    const Listed cases[] = {
        {{"pt-PT", "pt-Latn-PT", "pt", "pt-Latn-BR", "pt-BR"}, "pt"},  // LANGUAGE=pt, LANG=pt_PT
        {{"pt", "pt-Latn-BR", "pt-BR"}, "pt"},                        // LANGUAGE=pt: gettext's Portugal
        {{"pt-UTF", "pt-Latn-BR", "pt-BR"}, "pt"},                    // LANG=pt.UTF-8
        {{"zh-HK", "zh-Hant-HK"}, "zh_TW"},
        {{"sv", "fi", "fr", "de"}, "fr"},
        {{"en", "en-Latn-US", "de"}, "en"},
        {{"it", "eo"}, "en"},
        {{}, "en"},
    };
    for (const Listed& c : cases) {
        EXPECT_EQ(ui::ChooseLanguage(c.tags, available), c.chosen) << c.tags.join(',').toStdString();
    }
}

// Newer Qt ends a Chinese list with a bare "zh": it means the script named
// before it, never the other one.
TEST(LanguageChoiceList, ABareChineseFollowsTheScriptNamedBeforeIt) {
    struct Listed {
        QStringList tags;
        QStringList available;
        const char* chosen;
    };
    const Listed cases[] = {
        {{"zh-Hant-HK", "zh-HK", "zh-Hant", "zh"}, {"zh_CN"}, "en"},
        {{"zh-Hans-CN", "zh-CN", "zh-Hans", "zh"}, {"zh_TW"}, "en"},
        {{"zh-Hant-HK", "zh-HK", "zh-Hant", "zh"}, {"zh_CN", "zh_TW"}, "zh_TW"},
        {{"zh"}, {"zh_CN", "zh_TW"}, "zh_CN"},  // nothing said before: Simplified, as ever
    };
    for (const Listed& c : cases) {
        EXPECT_EQ(ui::ChooseLanguage(c.tags, c.available), c.chosen) << c.tags.join(',').toStdString();
    }
}

TEST(LanguageChoiceShipped, EveryTranslationShippedIsFoundByItsOwnLocale) {
    const QStringList shipped = ui::ShippedLanguages();
    for (const QString& language : shipped) {
        EXPECT_EQ(ui::InstallLanguage(ui::LocaleFor(language)), language);
    }
    ui::InstallLanguage(QLocale(QLocale::English));
    // Portugal's file is asked for by Portugal, Brazil's by Brazil.
    EXPECT_EQ(ui::ChooseLanguage(ui::LocaleFor("pt"), {"pt", "pt_BR"}), "pt");
    EXPECT_EQ(ui::ChooseLanguage(ui::LocaleFor("pt_BR"), {"pt", "pt_BR"}), "pt_BR");
}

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
