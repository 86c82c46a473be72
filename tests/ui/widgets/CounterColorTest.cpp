// The counters' digits under light and dark schemes: the designed pure red
// and pure blue on a light button face, a lighter shade of each that reads
// at 4.5 : 1 on a dark one, chosen again when the palette changes.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>

#include "ui/desktop/DarkPalette.h"
#include "ui/widgets/CounterColor.h"
#include "ui/widgets/Fonts.h"
#include "ui/widgets/Panel.h"

namespace {

using ui::ContrastRatio;
using ui::CounterColor;
using ui::Panel;

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);

struct Scheme {
    std::string name;
    QColor window, button, text;
};

void PrintTo(const Scheme& s, std::ostream* os) { *os << s.name; }

QPalette PaletteOf(const Scheme& s) {
    QPalette p(s.button, s.window);
    p.setColor(QPalette::WindowText, s.text);
    p.setColor(QPalette::ButtonText, s.text);
    p.setColor(QPalette::Text, s.text);
    return p;
}

// The dark schemes players pick: KDE's Breeze Dark (Plasma 6 and 5), the
// dark Adwaita of GTK 3, Qt's Fusion in dark, and the program's own.
const Scheme kDark[] = {
    {"Breeze Dark, Plasma 6", {32, 35, 38}, {41, 44, 48}, {252, 252, 252}},
    {"Breeze Dark, Plasma 5", {42, 46, 50}, {49, 54, 59}, {239, 240, 241}},
    {"Adwaita dark", {53, 53, 53}, {53, 53, 53}, {238, 238, 236}},
    {"Fusion dark", {50, 50, 50}, {50, 50, 50}, {240, 240, 240}},
    {"own dark", ui::DarkPalette().color(QPalette::Window), ui::DarkPalette().color(QPalette::Button),
     ui::DarkPalette().color(QPalette::WindowText)},
};
const Scheme kLight[] = {
    {"Fusion", {239, 239, 239}, {239, 239, 239}, {0, 0, 0}},
    {"Breeze", {239, 240, 241}, {252, 252, 252}, {35, 38, 41}},
    {"Adwaita", {246, 245, 244}, {246, 245, 244}, {46, 52, 54}},
    {"white", {255, 255, 255}, {255, 255, 255}, {0, 0, 0}},
};

// A window of the scheme with the two counters on it, as the main window
// has them.
struct Counters {
    explicit Counters(const QPalette& palette) {
        window.setPalette(palette);
        window.resize(200, 50);
        bombs = new Panel("888", ui::WindowFont(16, true), &window);
        bombs->setGeometry(8, 8, 81, 33);
        bombs->SetCaptionColor(kRed);
        seconds = new Panel("888", ui::WindowFont(16, true), &window);
        seconds->setGeometry(100, 8, 81, 33);
        seconds->SetCaptionColor(kBlue);
    }
    QWidget window;
    Panel* bombs;
    Panel* seconds;
};

// The colour of the digits as drawn: of the pixels inside the bevel, the
// one that stands furthest from the face, the stroke's core.
QColor DrawnDigits(Panel& panel) {
    const QImage image = panel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QColor face = panel.palette().color(QPalette::Button);
    QColor best = face;
    for (int y = 2; y < image.height() - 2; ++y) {
        for (int x = 2; x < image.width() - 2; ++x) {
            const QColor c = QColor::fromRgb(image.pixel(x, y));
            if (ContrastRatio(c, face) > ContrastRatio(best, face)) best = c;
        }
    }
    return best;
}

class DarkScheme : public ::testing::TestWithParam<Scheme> {};

TEST_P(DarkScheme, BothCountersReadOnTheFaceInALighterShadeOfTheirHue) {
    const Scheme& s = GetParam();
    Counters counters(PaletteOf(s));
    for (auto [panel, designed] : {std::pair{counters.bombs, kRed}, std::pair{counters.seconds, kBlue}}) {
        const QColor shown = panel->CaptionColor();
        EXPECT_GE(ContrastRatio(shown, s.button), ui::kCounterContrast) << shown.name().toStdString();
        EXPECT_EQ(shown.hslHue(), designed.hslHue()) << shown.name().toStdString();
        EXPECT_GT(shown.lightness(), designed.lightness());
        // Drawn, its pixels read as well.
        const QColor drawn = DrawnDigits(*panel);
        EXPECT_GE(ContrastRatio(drawn, s.button), ui::kCounterContrast) << drawn.name().toStdString();
    }
    // Before, pure blue on such a face read at under 2 : 1.
    EXPECT_LT(ContrastRatio(kBlue, s.button), 2.0);
}

INSTANTIATE_TEST_SUITE_P(Schemes, DarkScheme, ::testing::ValuesIn(kDark),
                         [](const auto& info) {
                             std::string name;
                             for (char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

class LightScheme : public ::testing::TestWithParam<Scheme> {};

// The look the program was designed with: pure red and pure blue, drawn
// exactly as a panel given those colours outright draws them.
TEST_P(LightScheme, CountersKeepPureRedAndBluePixelForPixel) {
    const Scheme& s = GetParam();
    Counters counters(PaletteOf(s));
    EXPECT_EQ(counters.bombs->CaptionColor(), kRed);
    EXPECT_EQ(counters.seconds->CaptionColor(), kBlue);
    for (auto [panel, designed] : {std::pair{counters.bombs, kRed}, std::pair{counters.seconds, kBlue}}) {
        Panel plain("888", ui::WindowFont(16, true), &counters.window);
        plain.setGeometry(panel->geometry());
        QPalette p = plain.palette();
        p.setColor(QPalette::WindowText, designed);
        plain.setPalette(p);
        EXPECT_EQ(panel->grab().toImage(), plain.grab().toImage());
        // The stroke's core, smoothed a step or two off on some versions.
        const QColor drawn = DrawnDigits(*panel);
        EXPECT_LE(std::abs(drawn.red() - designed.red()) + std::abs(drawn.green() - designed.green()) +
                      std::abs(drawn.blue() - designed.blue()),
                  24)
            << drawn.name().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Schemes, LightScheme, ::testing::ValuesIn(kLight),
                         [](const auto& info) { return info.param.name; });

TEST(CounterColor, FollowsThePaletteWhenItChangesWhileShown) {
    Counters counters(PaletteOf(kLight[0]));
    counters.window.show();
    counters.window.setPalette(PaletteOf(kDark[0]));
    EXPECT_GE(ContrastRatio(counters.seconds->CaptionColor(), kDark[0].button), ui::kCounterContrast);
    counters.window.setPalette(PaletteOf(kLight[1]));
    EXPECT_EQ(counters.seconds->CaptionColor(), kBlue);
    EXPECT_EQ(counters.bombs->CaptionColor(), kRed);
}

// As a platform theme or the dark style changes it: the application's palette.
TEST(CounterColor, FollowsTheApplicationsPalette) {
    const QPalette before = QApplication::palette();
    Panel panel("1", ui::WindowFont(16, true), nullptr);
    panel.SetCaptionColor(kBlue);
    // Qt hands a new application palette to the widgets in posted events.
    QApplication::setPalette(PaletteOf(kDark[2]));
    QApplication::processEvents();
    const QColor dark = panel.CaptionColor();
    QApplication::setPalette(before);
    QApplication::processEvents();
    EXPECT_GE(ContrastRatio(dark, kDark[2].button), ui::kCounterContrast);
    EXPECT_EQ(panel.CaptionColor(), kBlue);
}

TEST(CounterColor, TakesTheShadeNearestTheDesignedColourThatReads) {
    const QColor face(41, 44, 48), text(252, 252, 252);
    const QColor shade = CounterColor(kBlue, face, text);
    ASSERT_GE(ContrastRatio(shade, face), ui::kCounterContrast);
    // One step darker no longer reads.
    const QColor darker = QColor::fromHsl(shade.hslHue(), shade.hslSaturation(), shade.lightness() - 1);
    EXPECT_LT(ContrastRatio(darker, face), ui::kCounterContrast);
    // A colour that reads already stays as it is; a face too light for any
    // shade of the hue gets white, the best there is.
    EXPECT_EQ(CounterColor(QColor(255, 255, 0), face, text), QColor(255, 255, 0));
    EXPECT_EQ(CounterColor(kBlue, QColor(150, 150, 150), QColor(255, 255, 255)), QColor(Qt::white));
}

TEST(CounterColor, ContrastFollowsTheWcagFormula) {
    EXPECT_NEAR(ContrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(Qt::white, Qt::white), 1.0, 1e-9);
    EXPECT_NEAR(ContrastRatio(kRed, Qt::white), 4.0, 0.01);
    EXPECT_NEAR(ContrastRatio(kBlue, Qt::white), 8.59, 0.01);
    EXPECT_NEAR(ContrastRatio(QColor(118, 118, 118), Qt::white), 4.54, 0.01);
}

}  // namespace
