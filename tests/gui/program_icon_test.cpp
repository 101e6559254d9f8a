// The launcher's icon files are the window icon's drawing: each PNG size and
// the SVG, rendered, match what the window shows.

#include <gtest/gtest.h>

#include <algorithm>

#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdlib>

#include "gui/artwork.h"
#include "gui/icon_sizes.h"

namespace velk {
namespace {

const QString kIconDir = QStringLiteral(VELK_ICON_DIR "/hicolor");
const QString kIconName = QStringLiteral(VELK_APP_ID);

// Mean difference per colour channel, 0 to 255, over the whole picture.
double MeanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        for (int col = 0; col < x.width(); ++col) {
            const QRgb p = x.pixel(col, row), q = y.pixel(col, row);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) +
                   std::abs(qBlue(p) - qBlue(q)) + std::abs(qAlpha(p) - qAlpha(q));
        }
    }
    return sum / (4.0 * x.width() * x.height());
}

TEST(ProgramIcon, EveryPngSizeIsTheWindowIcon) {
    for (int size : kLauncherIconSizes) {
        SCOPED_TRACE(size);
        const QImage png(kIconDir + QStringLiteral("/%1x%1/apps/").arg(size) + kIconName +
                         QStringLiteral(".png"));
        ASSERT_FALSE(png.isNull());
        ASSERT_EQ(png.size(), QSize(size, size));
        EXPECT_LT(MeanDifference(png, ProgramIconPixmap(size).toImage()), 0.5);
    }
}

TEST(ProgramIcon, TheSvgDrawsTheWindowIcon) {
    QSvgRenderer svg(kIconDir + QStringLiteral("/scalable/apps/") + kIconName +
                     QStringLiteral(".svg"));
    ASSERT_TRUE(svg.isValid());
    for (int size : {48, 128}) {
        SCOPED_TRACE(size);
        QImage drawn(size, size, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        svg.render(&painter);
        painter.end();
        const QImage window = ProgramIconPixmap(size).toImage();
        EXPECT_LT(MeanDifference(drawn, window), 3.0);
        // Not a blank picture that happens to be near a blank icon.
        QImage blank(size, size, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        EXPECT_GT(MeanDifference(drawn, blank), 20.0);
    }
}

}  // namespace
}  // namespace velk

namespace velk {
namespace {

// The banner's name stays clear of the picture's edges at every height the
// pages use: no pixel of the name's colour in a margin along the right, top
// and bottom edges.
TEST(ProgramBanner, NameKeepsClearOfTheEdges) {
    for (const int height : {32, 48, 64, 96}) {
        SCOPED_TRACE(height);
        const QImage banner = ProgramPicture(QStringLiteral("banner"), height).toImage();
        ASSERT_EQ(banner.width(), height * 3);
        const int margin = std::max(3, height / 8);
        int right = -1, top = banner.height(), bottom = -1;
        for (int y = 0; y < banner.height(); ++y) {
            for (int x = height; x < banner.width(); ++x) {
                const QRgb c = banner.pixel(x, y);
                if (qRed(c) > 200 && qGreen(c) > 160 && qBlue(c) < 160) {
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        ASSERT_GE(right, 0) << "the name is drawn";
        EXPECT_LT(right, banner.width() - margin);
        EXPECT_GE(top, margin / 2);
        EXPECT_LT(bottom, banner.height() - margin / 2);
    }
}

}  // namespace
}  // namespace velk
