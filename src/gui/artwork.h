#pragma once

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QString>

namespace velk {

// The program's images, painted at run time so they scale with the display.
// The icon files of the launcher are painted by the same code at build time
// (tools/icons.cpp).
void PaintProgramIcon(QPainter& painter, const QRectF& box);
QIcon ProgramIcon();
QPixmap ProgramIconPixmap(int size);
// A picture of the applet selection page by name ("banner", "logo"); a null
// pixmap for an unknown name.
QPixmap ProgramPicture(const QString& name, int height);

}  // namespace velk
