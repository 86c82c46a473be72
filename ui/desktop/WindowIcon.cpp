// The icon's drawing. It stands in a library of its own, which the build's
// icon writer (WriteWindowIconPixels.cpp) links as well as the program.
#include "ui/desktop/WindowIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

// The picture is laid out on a 16 x 16 grid of units. At sizes that are not
// whole multiples of 16 a unit is a fraction of a pixel, so the letters'
// straight edges are rounded to pixel edges and every stroke gets the same
// whole width: the initials stay crisp at 24 pixels too.
constexpr double kUnits = 16.0;

class LetterGrid {
public:
    explicit LetterGrid(int size) : scale_(size / kUnits) {}
    double At(double units) const { return std::round(units * scale_); }
    double Exact(double units) const { return units * scale_; }
    double Stroke() const { return std::max(1.0, std::round(scale_)); }
    // Strokes one unit wide: a stem from `top` to `bottom` at `x`, a bar
    // at `y` between two pixel edges.
    QRectF Vertical(double x, double top, double bottom) const {
        return QRectF(At(x), At(top), Stroke(), At(bottom) - At(top));
    }
    QRectF Horizontal(double left, double right, double y) const {
        return QRectF(left, At(y), right - left, Stroke());
    }

private:
    double scale_;
};

// Drawn in pixels, not units, so that the rounding above holds.
void DrawInitials(QPainter& p, const LetterGrid& g) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // K: a stem and two arms meeting just right of it.
    const QRectF stem = g.Vertical(2, 1, 6);
    p.drawRect(stem);
    QPainterPath arms;
    arms.moveTo(stem.right(), g.At(3.0));
    arms.lineTo(g.Exact(5.0), stem.top());
    arms.lineTo(g.Exact(6.4), stem.top());
    arms.lineTo(g.Exact(4.0), g.Exact(3.4));
    arms.lineTo(g.Exact(6.4), stem.bottom());
    arms.lineTo(g.Exact(5.0), stem.bottom());
    arms.lineTo(stem.right(), g.At(3.0) + g.Stroke());
    arms.closeSubpath();
    p.drawPath(arms);
    // H: two stems and a bar between them.
    const QRectF left = g.Vertical(8, 1, 6);
    const QRectF right = g.Vertical(11, 1, 6);
    p.drawRect(left);
    p.drawRect(right);
    p.drawRect(g.Horizontal(left.right(), right.left(), 3));
}

// A drop of flame standing on `base`, `height` tall.
QPainterPath Flame(QPointF base, double height) {
    const double w = height * 0.55;
    QPainterPath path;
    path.moveTo(base.x(), base.y() - height);
    path.cubicTo(base.x() + w * 0.3, base.y() - height * 0.55, base.x() + w, base.y() - height * 0.35,
                 base.x() + w * 0.9, base.y() - height * 0.05);
    path.cubicTo(base.x() + w * 0.8, base.y() + height * 0.3, base.x() - w * 0.8,
                 base.y() + height * 0.3, base.x() - w * 0.9, base.y() - height * 0.05);
    path.cubicTo(base.x() - w, base.y() - height * 0.35, base.x() - w * 0.3,
                 base.y() - height * 0.55, base.x(), base.y() - height);
    path.closeSubpath();
    return path;
}

void DrawBomb(QPainter& p) {
    const QPointF centre(6.5, 11.5);
    const double radius = 4.3;

    // The fuse: from the bomb's neck, curling up and right to the flame. It
    // and the neck stay below unit row 7, so that even at 16 pixels a clear
    // row parts the bomb from the letters.
    QPainterPath fuse;
    fuse.moveTo(9.6, 8.4);
    fuse.quadTo(11.0, 7.0, 13.6, 7.8);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 105, 55), 0.7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(fuse);

    // The neck the fuse leaves from.
    p.save();
    p.translate(centre);
    p.rotate(-45);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawRect(QRectF(radius - 0.6, -1.1, 1.5, 2.2));
    p.restore();

    // The body, with a soft highlight at the top left so it reads as round.
    QRadialGradient shade(centre + QPointF(-1.6, -1.6), radius * 1.6);
    shade.setColorAt(0.0, QColor(110, 110, 110));
    shade.setColorAt(0.35, QColor(20, 20, 20));
    shade.setColorAt(1.0, Qt::black);
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);

    // The flame at the fuse's end: an orange tongue with a yellow heart.
    const QPointF base(14.0, 8.2);
    p.setBrush(QColor(255, 110, 0));
    p.drawPath(Flame(base, 3.4));
    p.setBrush(QColor(255, 225, 40));
    p.drawPath(Flame(base + QPointF(0, -0.1), 1.9));
}

// The rim's colour and width: a pixel wide up to 24 pixels, a thirty-second
// of the icon above.
const QColor kRim(250, 250, 250);
int RimWidth(int size) { return std::max(1, static_cast<int>(std::lround(size / 32.0))); }

// A light rim around every shape of `shapes`, so that the black letters and
// bomb stand out from a dark title bar as they do from a light one: the
// shapes' coverage spread by the rim's width in every direction, its
// outer edge smoothed.
QImage Rim(const QImage& shapes) {
    const int size = shapes.width();
    const int width = RimWidth(size);
    const int reach = width + 1;
    QImage rim(shapes.size(), QImage::Format_ARGB32);
    rim.fill(Qt::transparent);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            double cover = 0;
            for (int dy = -reach; dy <= reach; ++dy) {
                for (int dx = -reach; dx <= reach; ++dx) {
                    const int sx = x + dx, sy = y + dy;
                    if (sx < 0 || sy < 0 || sx >= size || sy >= size) continue;
                    const double weight = std::clamp(width + 1.0 - std::hypot(dx, dy), 0.0, 1.0);
                    cover = std::max(cover, weight * qAlpha(shapes.pixel(sx, sy)) / 255.0);
                }
            }
            if (cover > 0) {
                rim.setPixel(x, y, qRgba(kRim.red(), kRim.green(), kRim.blue(), static_cast<int>(std::lround(cover * 255))));
            }
        }
    }
    return rim;
}

}  // namespace

QImage MakeWindowIcon(int size, bool whiteBackground) {
    QImage shapes(size, size, QImage::Format_ARGB32);
    shapes.fill(Qt::transparent);
    {
        QPainter p(&shapes);
        p.setRenderHint(QPainter::Antialiasing);
        DrawInitials(p, LetterGrid(size));
        p.scale(size / kUnits, size / kUnits);
        DrawBomb(p);
    }
    QImage image = Rim(shapes);
    {
        QPainter p(&image);
        p.drawImage(0, 0, shapes);
    }
    if (!whiteBackground) return image;
    // The task bar's copy: the same picture laid on white.
    QImage onWhite(size, size, QImage::Format_ARGB32);
    onWhite.fill(Qt::white);
    QPainter p(&onWhite);
    p.drawImage(0, 0, image);
    return onWhite;
}

}  // namespace ui
