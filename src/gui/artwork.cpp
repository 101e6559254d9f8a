/*
 * Paints the program's images with QPainter from proportions of a box, so every size comes from
 * the same code. PaintProgramIcon draws a dark disc with a flame on it. ProgramIconPixmap renders
 * that icon onto a transparent square, and ProgramIcon gathers several such squares into one icon.
 * ProgramPicture draws either the icon alone or a banner with the icon at its left and the title
 * fitted beside it.
 */
#include "gui/artwork.h"

#include <algorithm>

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace velk {

// A flame over a dark disc: the fire effect most people know us by.
void PaintProgramIcon(QPainter& p, const QRectF& box) {
    p.setRenderHint(QPainter::Antialiasing);
    // The radius is half the box width, so in a square box the disc reaches its darkest color at
    // the rim.
    QRadialGradient back(box.center(), box.width() / 2);
    back.setColorAt(0, QColor(60, 20, 90));
    back.setColorAt(1, QColor(10, 5, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(back);
    p.drawEllipse(box);

    const double w = box.width(), h = box.height(), x = box.left(), y = box.top();
    QPainterPath flame;
    // Every point is a fraction of the box, so the flame scales with it. The outline runs from the
    // tip down the right side to the base, up the left side, dips to an inner notch near the
    // middle and rises back to the tip.
    flame.moveTo(x + w * 0.50, y + h * 0.10);
    flame.cubicTo(x + w * 0.62, y + h * 0.32, x + w * 0.80, y + h * 0.42, x + w * 0.74,
                  y + h * 0.66);
    flame.cubicTo(x + w * 0.70, y + h * 0.82, x + w * 0.58, y + h * 0.88, x + w * 0.50,
                  y + h * 0.88);
    flame.cubicTo(x + w * 0.40, y + h * 0.88, x + w * 0.28, y + h * 0.80, x + w * 0.27,
                  y + h * 0.64);
    flame.cubicTo(x + w * 0.26, y + h * 0.50, x + w * 0.36, y + h * 0.44, x + w * 0.38,
                  y + h * 0.30);
    flame.cubicTo(x + w * 0.44, y + h * 0.40, x + w * 0.46, y + h * 0.46, x + w * 0.47,
                  y + h * 0.50);
    flame.cubicTo(x + w * 0.52, y + h * 0.38, x + w * 0.52, y + h * 0.24, x + w * 0.50,
                  y + h * 0.10);
    // From top to bottom: pale yellow at the tip, orange in the middle, deep red at the base.
    QLinearGradient fire(box.topLeft(), box.bottomLeft());
    fire.setColorAt(0.0, QColor(255, 240, 120));
    fire.setColorAt(0.5, QColor(255, 150, 20));
    fire.setColorAt(1.0, QColor(200, 30, 10));
    p.setBrush(fire);
    p.drawPath(flame);
}

QPixmap ProgramIconPixmap(int size) {
    QPixmap pixmap(size, size);
    // The transparent fill keeps the square's corners outside the disc see-through.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    PaintProgramIcon(p, QRectF(0, 0, size, size));
    return pixmap;
}

QIcon ProgramIcon() {
    QIcon icon;
    // Each size is painted on its own, so small sizes are drawn at their size rather than scaled
    // down from a large one.
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(ProgramIconPixmap(size));
    return icon;
}

QPixmap ProgramPicture(const QString& name, int height) {
    if (name == "logo")
        return ProgramIconPixmap(height);
    if (name != "banner")
        return {};
    // A banner is three heights wide; fillRect covers all of it, so it needs no transparent fill.
    const int width = height * 3;
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient back(0, 0, width, 0);
    back.setColorAt(0, QColor(20, 10, 60));
    back.setColorAt(1, QColor(120, 30, 20));
    p.fillRect(pixmap.rect(), back);
    PaintProgramIcon(p, QRectF(4, 4, height - 8, height - 8));
    // The name keeps clear of the picture's edge: a smaller font where the
    // desktop's font runs wide.
    const QString title = QStringLiteral("Velk Java");
    // The text room starts one height from the left, past the icon square, and keeps the margin on
    // the other sides: at height 60 the margin is 10 and the room is (60, 10, 110, 40).
    const int margin = std::max(4, height / 6);
    const QRect room(height, margin, width - height - margin, height - 2 * margin);
    QFont font = p.font();
    font.setBold(true);
    // Tries sizes from two fifths of the height downward and stops at the first that fits; if none
    // fits, the last one tried, 7 px, stays set.
    for (int px = height * 2 / 5; px > 6; --px) {
        font.setPixelSize(px);
        if (QFontMetrics(font).tightBoundingRect(title).width() < room.width() - 2 &&
            QFontMetrics(font).height() <= room.height())
            break;
    }
    p.setFont(font);
    p.setPen(QColor(255, 220, 120));
    p.drawText(room, Qt::AlignVCenter | Qt::AlignLeft, title);
    return pixmap;
}

}  // namespace velk
