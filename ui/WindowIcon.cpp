#include "ui/WindowIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>

namespace ui {
namespace {

// The picture is laid out on a 16 x 16 grid of units; the real sizes are
// whole multiples of 16, so the letters' straight edges fall on pixel edges.
constexpr double kUnits = 16.0;

void DrawInitials(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    // K: a stem and two arms meeting just right of it.
    p.drawRect(QRectF(2, 1, 1, 5));
    QPainterPath arms;
    arms.moveTo(3, 3.0);
    arms.lineTo(5.0, 1);
    arms.lineTo(6.4, 1);
    arms.lineTo(4.0, 3.4);
    arms.lineTo(6.4, 6);
    arms.lineTo(5.0, 6);
    arms.lineTo(3, 4.0);
    arms.closeSubpath();
    p.drawPath(arms);
    // H: two stems and a bar.
    p.drawRect(QRectF(8, 1, 1, 5));
    p.drawRect(QRectF(11, 1, 1, 5));
    p.drawRect(QRectF(9, 3, 2, 1));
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
    const QPointF centre(6.5, 11.3);
    const double radius = 4.3;

    // The fuse: from the bomb's neck, curling up and right to the flame.
    QPainterPath fuse;
    fuse.moveTo(9.6, 8.2);
    fuse.quadTo(11.0, 6.4, 13.6, 7.6);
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
    const QPointF base(14.0, 8.0);
    p.setBrush(QColor(255, 110, 0));
    p.drawPath(Flame(base, 3.4));
    p.setBrush(QColor(255, 225, 40));
    p.drawPath(Flame(base + QPointF(0, -0.1), 1.9));
}

}  // namespace

QImage MakeWindowIcon(int size, bool whiteBackground) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(size / kUnits, size / kUnits);
        DrawInitials(p);
        DrawBomb(p);
    }
    if (!whiteBackground) return image;
    // The task bar's copy: the same picture laid on white.
    QImage onWhite(size, size, QImage::Format_ARGB32);
    onWhite.fill(Qt::white);
    QPainter p(&onWhite);
    p.drawImage(0, 0, image);
    return onWhite;
}

QIcon WindowIcon() {
    QIcon icon;
    for (const int size : kWindowIconSizes) {
        icon.addPixmap(QPixmap::fromImage(MakeWindowIcon(size, false)));
    }
    return icon;
}

}  // namespace ui
