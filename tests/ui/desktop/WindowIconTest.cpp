// The program icon at every size: what it shows, its crisp letters, its two
// backgrounds, and the installed PNG copies, which must stay what the code
// draws.
#include "ui/desktop/WindowIcon.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QString>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using ui::MakeWindowIcon;

// Points are given on the icon's 16 x 16 unit grid and scaled to `size`.
QRgb At(const QImage& image, double ux, double uy) {
    const double scale = image.width() / 16.0;
    return image.pixel(static_cast<int>(ux * scale), static_cast<int>(uy * scale));
}

bool IsBlack(QRgb c) { return qAlpha(c) == 255 && qRed(c) < 40 && qGreen(c) < 40 && qBlue(c) < 40; }

bool IsFlame(QRgb c) {
    return qAlpha(c) == 255 && qRed(c) > 230 && qGreen(c) > 80 && qBlue(c) < 80;
}

// The light rim around the dark shapes, smoothed at its outer edge, or the
// clear background.
bool IsRimOrClear(QRgb c) {
    return qAlpha(c) == 0 || (qRed(c) >= 245 && qGreen(c) >= 245 && qBlue(c) >= 245);
}

class WindowIconSize : public ::testing::TestWithParam<int> {};

TEST_P(WindowIconSize, ShowsBlackInitialsAboveABurningBomb) {
    const int size = GetParam();
    const QImage icon = MakeWindowIcon(size, false);
    ASSERT_EQ(icon.size(), QSize(size, size));
    // Stems of K and H, and the H's bar.
    EXPECT_TRUE(IsBlack(At(icon, 2.5, 3.5)));
    EXPECT_TRUE(IsBlack(At(icon, 8.5, 1.5)));
    EXPECT_TRUE(IsBlack(At(icon, 11.5, 5.5)));
    EXPECT_TRUE(IsBlack(At(icon, 10.0, 3.5)));
    // Between the H's stems, above and below the bar, the rim or the
    // background shows.
    EXPECT_TRUE(IsRimOrClear(At(icon, 10.0, 1.5)));
    EXPECT_TRUE(IsRimOrClear(At(icon, 10.0, 5.2)));
    // The bomb below the letters, dark through its middle.
    EXPECT_TRUE(IsBlack(At(icon, 6.5, 13.0)));
    EXPECT_TRUE(IsBlack(At(icon, 8.5, 11.5)));
    // Under the letters and left of the flame, a row of rim or background
    // parts them from the bomb.
    for (int x = 0; x < size * 12 / 16; ++x) {
        EXPECT_TRUE(IsRimOrClear(icon.pixel(x, size * 6 / 16))) << x;
    }
    // A flame burns at the fuse's end, right of the bomb.
    int flame = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = size / 2; x < size; ++x) flame += IsFlame(icon.pixel(x, y));
    }
    EXPECT_GE(flame, size / 8);
}

TEST_P(WindowIconSize, WindowCopyIsTransparentAroundThePicture) {
    const int size = GetParam();
    const QImage icon = MakeWindowIcon(size, false);
    ASSERT_TRUE(icon.hasAlphaChannel());
    for (const QPoint corner : {QPoint(0, 0), QPoint(size - 1, 0), QPoint(size - 1, size - 1)}) {
        EXPECT_EQ(qAlpha(icon.pixel(corner)), 0);
    }
}

TEST_P(WindowIconSize, TaskBarCopyIsTheSamePictureOnWhite) {
    const int size = GetParam();
    const QImage clear = MakeWindowIcon(size, false);
    const QImage white = MakeWindowIcon(size, true);
    ASSERT_EQ(white.size(), QSize(size, size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb over = clear.pixel(x, y);
            const QRgb c = white.pixel(x, y);
            ASSERT_EQ(qAlpha(c), 255) << x << "," << y;
            const int a = qAlpha(over);
            // Straight alpha over white, within rounding.
            auto expected = [a](int channel) { return (channel * a + 255 * (255 - a)) / 255.0; };
            EXPECT_NEAR(qRed(c), expected(qRed(over)), 1.5) << x << "," << y;
            EXPECT_NEAR(qGreen(c), expected(qGreen(over)), 1.5) << x << "," << y;
            EXPECT_NEAR(qBlue(c), expected(qBlue(over)), 1.5) << x << "," << y;
        }
    }
}

// The letters' straight edges fall on pixel edges at every size, 24 too,
// where a unit of the drawing is a pixel and a half: no half-covered pixel
// blurs them, and the three stems are equally wide.
TEST_P(WindowIconSize, LetterStemsHaveHardEdges) {
    const int size = GetParam();
    const QImage icon = MakeWindowIcon(size, false);
    // Wholly letter or wholly rim: no pixel of the two blended.
    const auto hard = [](QRgb c) { return IsBlack(c) || IsRimOrClear(c); };

    // A row through the stems above the H's bar, from left of the K to right
    // of the H, leaving out the K's arms.
    const int y = size * 2 / 16;
    std::vector<int> stemWidths;
    int run = 0;
    const int armsFrom = static_cast<int>(std::round(3.0 * size / 16));
    for (int x = 0; x <= size * 13 / 16; ++x) {
        if (x >= armsFrom && x < size * 7 / 16) continue;  // the K's arms
        const QRgb c = icon.pixel(x, y);
        EXPECT_TRUE(hard(c)) << "x " << x << " y " << y << " alpha " << qAlpha(c);
        if (IsBlack(c)) {
            ++run;
        } else if (run > 0) {
            stemWidths.push_back(run);
            run = 0;
        }
    }
    ASSERT_EQ(stemWidths.size(), 3u);
    EXPECT_EQ(stemWidths[0], stemWidths[1]);
    EXPECT_EQ(stemWidths[1], stemWidths[2]);

    // A column down the H's left stem: hard top and bottom edges.
    const int x = static_cast<int>(std::round(8.0 * size / 16));
    for (int row = 0; row < size * 13 / 32; ++row) {
        EXPECT_TRUE(hard(icon.pixel(x, row))) << "x " << x << " y " << row;
    }
}

// WCAG's relative luminance of an opaque pixel.
double Luminance(QRgb c) {
    auto linear = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

// How well the black letters and bomb stand out from what lies around them
// once the icon sits on a title bar of colour `bar`: the contrast ratio of
// the shapes' mean luminance and that of the ring of pixels that touch them.
double ShapesContrastOn(const QImage& icon, QColor bar) {
    QImage shown(icon.size(), QImage::Format_RGB32);
    shown.fill(bar);
    {
        QPainter p(&shown);
        p.drawImage(0, 0, icon);
    }
    const auto shape = [&icon](int x, int y) {
        return x >= 0 && y >= 0 && x < icon.width() && y < icon.height() && IsBlack(icon.pixel(x, y));
    };
    double inside = 0, around = 0;
    int insideCount = 0, aroundCount = 0;
    for (int y = 0; y < icon.height(); ++y) {
        for (int x = 0; x < icon.width(); ++x) {
            const double l = Luminance(shown.pixel(x, y));
            if (shape(x, y)) {
                inside += l;
                ++insideCount;
            } else if (shape(x - 1, y) || shape(x + 1, y) || shape(x, y - 1) || shape(x, y + 1)) {
                around += l;
                ++aroundCount;
            }
        }
    }
    if (insideCount == 0 || aroundCount == 0) return 1.0;
    const double a = inside / insideCount, b = around / aroundCount;
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// On dark title bars (Breeze Dark's of Plasma 5 and 6, Adwaita's dark) as
// on light ones, the shapes part from their surroundings at 3 : 1 or more,
// what WCAG asks of graphics; without the rim, a dark bar gives about 1.5.
TEST_P(WindowIconSize, ShapesStandOutOnDarkAndLightTitleBars) {
    const QImage icon = MakeWindowIcon(GetParam(), false);
    for (const QColor bar : {QColor(49, 54, 59), QColor(41, 46, 50), QColor(48, 48, 48), QColor(30, 30, 30),
                             QColor(255, 255, 255), QColor(235, 235, 235), QColor(222, 222, 222)}) {
        EXPECT_GE(ShapesContrastOn(icon, bar), 3.0) << bar.name().toStdString();
    }
}

// The windows carry the common sizes of title bars, task bars and
// switchers, each one also drawn for the theme, so both look alike.
TEST(WindowIcon, CarriesTheSizesWindowManagersAskFor) {
    const QList<QSize> sizes = ui::WindowIcon().availableSizes();
    EXPECT_EQ(sizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}));
    for (const QSize& size : sizes) {
        EXPECT_NE(std::find(std::begin(ui::kIconSizes), std::end(ui::kIconSizes), size.width()),
                  std::end(ui::kIconSizes))
            << size.width();
    }
}

QString SourceRoot() {
    const QByteArray fromEnv = qgetenv("TARNHOLLOW_TEST_SOURCE");
    if (!fromEnv.isEmpty()) return QString::fromLocal8Bit(fromEnv);
    // Run by hand: this file lives in tests/ui/desktop/ below the root.
    return QFileInfo(QStringLiteral(__FILE__)).dir().absoluteFilePath(QStringLiteral("../../.."));
}

// Smoothed edges are not bit-identical between machines: Qt picks its
// drawing paths by processor, and one step in one channel has been seen to
// differ. Premultiplied channels within a few steps count as the same pixel;
// any real change to the picture moves some pixel much further.
constexpr int kSmoothingTolerance = 4;

// The first pixel where `a` and `b` differ by more than the tolerance, if any.
std::optional<QPoint> FirstDifference(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return QPoint(-1, -1);
    const QImage p = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage q = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < p.height(); ++y) {
        for (int x = 0; x < p.width(); ++x) {
            const QRgb c = p.pixel(x, y), d = q.pixel(x, y);
            for (int shift : {0, 8, 16, 24}) {
                const int step = std::abs(int((c >> shift) & 0xff) - int((d >> shift) & 0xff));
                if (step > kSmoothingTolerance) return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

// What another machine may draw: every channel of every pixel one step off.
QImage NudgedByOneStep(const QImage& image) {
    QImage nudged = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < nudged.height(); ++y) {
        for (int x = 0; x < nudged.width(); ++x) {
            const QRgb c = nudged.pixel(x, y);
            const int a = qAlpha(c);
            auto nudge = [a](int v) { return v < a ? v + 1 : (v > 0 ? v - 1 : v); };
            nudged.setPixel(x, y, qRgba(nudge(qRed(c)), nudge(qGreen(c)), nudge(qBlue(c)), a));
        }
    }
    return nudged;
}

TEST_P(WindowIconSize, ComparisonToleratesSmoothingButNotSpoiledDrawings) {
    const int size = GetParam();
    const QImage drawn = MakeWindowIcon(size, false);
    EXPECT_FALSE(FirstDifference(drawn, NudgedByOneStep(drawn)));

    struct Spoil {
        const char* what;
        std::function<void(QPainter&)> paint;
    };
    const Spoil spoils[] = {
        {"a grey fleck on the bomb",
         [size](QPainter& p) { p.fillRect(QRect(size * 6 / 16, size * 12 / 16, 1, 1), QColor(128, 128, 128)); }},
        {"the flame a shade paler",
         [size](QPainter& p) {
             p.setCompositionMode(QPainter::CompositionMode_SourceAtop);
             p.fillRect(QRect(size * 12 / 16, 0, size - size * 12 / 16, size * 8 / 16), QColor(255, 255, 255, 24));
         }},
        {"the picture one pixel to the right",
         [&drawn](QPainter& p) {
             p.setCompositionMode(QPainter::CompositionMode_Source);
             p.fillRect(drawn.rect(), Qt::transparent);
             p.drawImage(1, 0, drawn);
         }},
    };
    for (const Spoil& spoil : spoils) {
        QImage spoiled = drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter p(&spoiled);
            spoil.paint(p);
        }
        EXPECT_TRUE(FirstDifference(drawn, spoiled)) << spoil.what;
    }
}

// The installed icons are files in the source tree. When the drawing changes,
// this test writes the fresh files and prints the command that copies them in.
TEST_P(WindowIconSize, InstalledPngEqualsTheDrawing) {
    const int size = GetParam();
    const QString relative =
        QStringLiteral("data/icons/hicolor/%1x%1/apps/tarnhollow.png").arg(size);
    const QString committed = QDir(SourceRoot()).absoluteFilePath(relative);
    const QImage drawn = MakeWindowIcon(size, false);
    const QImage stored = QImage(committed).convertToFormat(QImage::Format_ARGB32);
    const std::optional<QPoint> difference = FirstDifference(stored, drawn);
    if (!difference) return;

    const QString fresh = QDir::temp().absoluteFilePath(QStringLiteral("tarnhollow-icons/") + relative);
    QDir().mkpath(QFileInfo(fresh).path());
    ASSERT_TRUE(drawn.save(fresh, "PNG"));
    ADD_FAILURE() << committed.toStdString() << " differs from the drawing (or is missing), first at "
                  << difference->x() << "," << difference->y() << ".\n"
                  << "To take the drawing:\n  cp " << fresh.toStdString() << " "
                  << QFileInfo(committed).absoluteFilePath().toStdString();
}

// What the windows carry is what the build drew from the drawing: each size
// whole, its rows and channels in their places.
TEST(WindowIcon, TheWindowsIconShowsTheDrawingAtEverySize) {
    const QIcon icon = ui::WindowIcon();
    for (const int size : ui::kWindowIconSizes) {
        const QImage shown = icon.pixmap(size, size).toImage().convertToFormat(QImage::Format_ARGB32);
        EXPECT_FALSE(FirstDifference(shown, MakeWindowIcon(size, false))) << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowIconSize, ::testing::ValuesIn(ui::kIconSizes));

}  // namespace
