// The desktop's dark style followed where the platform theme stays light:
// the portal's answer read, the dark palette taken and given back, and a
// palette that is dark already left alone.
#include <QApplication>
#include <QDBusVariant>
#include <QVariant>
#include <gtest/gtest.h>

#include <optional>

#include "ui/desktop/DarkPalette.h"
#include "ui/desktop/DarkStyle.h"
#include "ui/desktop/PortalAppearance.h"

namespace {

using ui::ColorScheme;
using ui::DarkStyle;
using ui::SchemeFromValue;

// Each call adds one D-Bus variant layer, so Wrapped(Wrapped(1u)) holds the number two layers
// down. fromValue keeps QDBusVariant as the held type, which is what the reader has to unwrap.
QVariant Wrapped(const QVariant& value) { return QVariant::fromValue(QDBusVariant(value)); }

TEST(PortalAnswer, ReadsTheSchemeHoweverThePortalWrapsIt) {
    struct Case {
        const char* what;
        QVariant value;
        std::optional<ColorScheme> expected;
    };
    // Zero to two layers must be read and a third refused. The text "1" and true must give nothing
    // although QVariant could convert both to 1, so the held type counts and not just
    // convertibility.
    const Case cases[] = {
        {"Read's answer, a number in two variants", Wrapped(Wrapped(1u)), ColorScheme::PreferDark},
        {"a signal's value, in one", Wrapped(2u), ColorScheme::PreferLight},
        {"the number bare", QVariant(0u), ColorScheme::NoPreference},
        {"a signed number", Wrapped(QVariant(1)), ColorScheme::PreferDark},
        {"a number past the three", Wrapped(Wrapped(3u)), std::nullopt},
        {"a text", Wrapped(Wrapped(QStringLiteral("1"))), std::nullopt},
        {"a truth value", Wrapped(true), std::nullopt},
        {"nothing", QVariant(), std::nullopt},
        {"three variants deep", Wrapped(Wrapped(Wrapped(1u))), std::nullopt},
    };
    // An optional holding NoPreference is not equal to nullopt, so an answer of 0 stays distinct
    // from one that can't be read.
    for (const Case& c : cases) EXPECT_EQ(SchemeFromValue(c.value), c.expected) << c.what;
}

class DarkStyleTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, since the comparisons with `light`
    // mean nothing if the start is dark.
    void SetUp() override {
        light = QApplication::palette();
        ASSERT_FALSE(ui::IsDarkPalette(light)) << "the tests start from the platform's light palette";
    }
    // The palette belongs to the whole application and would leak into the next test. A
    // default-constructed one sets no roles, so the platform's shows again.
    void TearDown() override { QApplication::setPalette(QPalette()); }
    QPalette light;
};

TEST_F(DarkStyleTest, PreferDarkTakesTheDarkPaletteAndLightGivesItBack) {
    for (const ColorScheme back : {ColorScheme::PreferLight, ColorScheme::NoPreference}) {
        DarkStyle style;
        style.Follow(ColorScheme::PreferDark);
        EXPECT_TRUE(style.Taken());
        EXPECT_TRUE(ui::IsDarkPalette(QApplication::palette()));
        EXPECT_EQ(QApplication::palette().color(QPalette::Button), ui::DarkPalette().color(QPalette::Button));
        // Said twice, it stays as it is.
        style.Follow(ColorScheme::PreferDark);
        EXPECT_TRUE(style.Taken());
        style.Follow(back);
        EXPECT_FALSE(style.Taken());
        // This also guards the repeated PreferDark above: had it saved the dark palette as the one
        // to return to, `light` would not come back.
        EXPECT_EQ(QApplication::palette(), light) << static_cast<int>(back);
    }
}

TEST_F(DarkStyleTest, LightOrNoPreferenceLeavesTheLightPaletteAlone) {
    DarkStyle style;
    style.Follow(ColorScheme::NoPreference);
    style.Follow(ColorScheme::PreferLight);
    EXPECT_FALSE(style.Taken());
    EXPECT_EQ(QApplication::palette(), light);
}

// A dark palette the platform theme made, KDE's colours say, wins: the
// dark style takes nothing, and so gives nothing back either.
TEST_F(DarkStyleTest, APaletteThatIsDarkAlreadyWins) {
    // The constructor takes the button colour first, then the window colour.
    QPalette breeze(QColor(41, 44, 48), QColor(32, 35, 38));
    breeze.setColor(QPalette::WindowText, QColor(252, 252, 252));
    QApplication::setPalette(breeze);
    // Read back from the application, as Qt may fill in roles that `breeze` leaves unset.
    const QPalette theirs = QApplication::palette();
    DarkStyle style;
    style.Follow(ColorScheme::PreferDark);
    EXPECT_FALSE(style.Taken());
    EXPECT_EQ(QApplication::palette(), theirs);
    style.Follow(ColorScheme::PreferLight);
    EXPECT_EQ(QApplication::palette(), theirs);
}

TEST(DarkPalette, IsDarkAndItsTextReads) {
    const QPalette p = ui::DarkPalette();
    EXPECT_TRUE(ui::IsDarkPalette(p));
    for (const auto& [back, fore] : {std::pair{QPalette::Window, QPalette::WindowText},
                                    std::pair{QPalette::Base, QPalette::Text},
                                    std::pair{QPalette::Button, QPalette::ButtonText},
                                    std::pair{QPalette::Highlight, QPalette::HighlightedText},
                                    std::pair{QPalette::ToolTipBase, QPalette::ToolTipText}}) {
        // Lightness runs from 0 to 255 and the difference is signed, so the text must be the
        // lighter one: on a background of 40 it needs at least 161.
        EXPECT_GT(p.color(fore).lightness() - p.color(back).lightness(), 120) << back;
    }
}

}  // namespace
