// Paints the program's icon into the files a Linux desktop looks for:
//   velkjava_icons OUT_DIR APP_ID
// writes OUT_DIR/hicolor/scalable/apps/APP_ID.svg and
// OUT_DIR/hicolor/NxN/apps/APP_ID.png at the usual sizes. The drawing is the
// window icon's own (PaintProgramIcon), so launcher and window show the same.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>
#include <iostream>

#include "gui/artwork.h"
#include "gui/icon_sizes.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: velkjava_icons OUT_DIR APP_ID\n";
        return 2;
    }
    // No display is needed to paint into files.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString out = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor");
    const QString name = QString::fromLocal8Bit(argv[2]);

    for (int size : velk::kLauncherIconSizes) {
        const QString folder = out + QStringLiteral("/%1x%1/apps").arg(size);
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter painter(&image);
            velk::PaintProgramIcon(painter, QRectF(0, 0, size, size));
        }
        if (!QDir().mkpath(folder) || !image.save(folder + "/" + name + ".png")) {
            std::cerr << "cannot write " << folder.toStdString() << '\n';
            return 1;
        }
    }

    const QString folder = out + QStringLiteral("/scalable/apps");
    QDir().mkpath(folder);
    QSvgGenerator svg;
    svg.setFileName(folder + "/" + name + ".svg");
    svg.setSize(QSize(velk::kScalableIconSize, velk::kScalableIconSize));
    svg.setViewBox(QRect(0, 0, velk::kScalableIconSize, velk::kScalableIconSize));
    svg.setTitle(QStringLiteral("Velk Java"));
    QPainter painter;
    if (!painter.begin(&svg)) {
        std::cerr << "cannot write " << folder.toStdString() << '\n';
        return 1;
    }
    velk::PaintProgramIcon(painter, QRectF(0, 0, velk::kScalableIconSize, velk::kScalableIconSize));
    painter.end();
    return 0;
}
