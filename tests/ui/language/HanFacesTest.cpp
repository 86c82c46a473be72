// Han characters are drawn one way in Japan, another in Korea, another on
// the mainland and another in Taiwan: each language's windows ask for their
// own region's face first, never another region's.
#include <QFontDatabase>
#include <gtest/gtest.h>

#include "ui/language/Language.h"
#include "ui/widgets/Fonts.h"

namespace {

struct Faces {
    const char* language;
    const char* face;  // the region's own
};

const Faces kRegions[] = {{"ja", "Noto Sans CJK JP"},
                          {"ko", "Noto Sans CJK KR"},
                          {"zh_CN", "Noto Sans CJK SC"},
                          {"zh_TW", "Noto Sans CJK TC"}};

class HanFaces : public ::testing::TestWithParam<Faces> {
protected:
    void TearDown() override { ui::InstallLanguage(QLocale(QLocale::English)); }
};

TEST_P(HanFaces, TheRegionsOwnFaceAndNoOther) {
    if (!QFontDatabase::families().contains(GetParam().face)) GTEST_SKIP() << "no " << GetParam().face;
    ASSERT_EQ(ui::InstallLanguage(QLocale(GetParam().language)), GetParam().language);
    for (const QFont& font : {ui::WindowFont(), ui::ArialFont(13, true)}) {
        const QStringList families = font.families();
        EXPECT_TRUE(families.contains(GetParam().face)) << families.join(", ").toStdString();
        for (const Faces& other : kRegions) {
            if (QString(other.face) == GetParam().face) continue;
            EXPECT_FALSE(families.contains(other.face)) << families.join(", ").toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, HanFaces, ::testing::ValuesIn(kRegions),
                         [](const auto& info) { return std::string(info.param.language); });

TEST(HanFacesElsewhere, ALanguageWithoutHanAsksForNone) {
    ASSERT_EQ(ui::InstallLanguage(QLocale("ar")), "ar");
    for (const Faces& region : kRegions) EXPECT_FALSE(ui::WindowFont().families().contains(region.face));
    ui::InstallLanguage(QLocale(QLocale::English));
}

}  // namespace
