/*
 * A modal message box sized in dialog units from the current font, with a clickable link line. The
 * label only looks like a link; an event filter turns a left-button release on it into the
 * caller's callback. After layout, the message's minimum height is raised to what its wrapped text
 * needs at the fixed width.
 */
#include "gui/info_box.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/qt_text.h"

namespace velk {

InfoBox::InfoBox(const InfoBoxRequest& request, std::function<void()> onLinkClicked,
                 QWidget* parent)
    : QDialog(parent), onLinkClicked_(std::move(onLinkClicked)) {
    setWindowTitle(ToQt(request.title));
    setModal(true);
    const QFontMetrics fm(font());
    // Dialog units: a quarter of the average character width across and an eighth of the line
    // height down. With an 8-pixel average width dluX is 2, and a wide box is 259 × 2 × 1.2 = 621
    // pixels wide.
    const double dluX = fm.averageCharWidth() / 4.0, dluY = fm.height() / 8.0;
    const int width = static_cast<int>((request.wide ? 259 : 186) * dluX * 1.2);

    auto* layout = new QVBoxLayout(this);
    auto* message = new QLabel(ToQt(request.message).trimmed(), this);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setMinimumHeight(static_cast<int>((request.wide ? 55 : 42) * dluY));
    layout->addWidget(message, 1);

    link_ = new QLabel(ToQt(request.linkText), this);
    link_->setAlignment(Qt::AlignCenter);
    QFont linkFont = link_->font();
    linkFont.setUnderline(true);
    link_->setFont(linkFont);
    QPalette palette = link_->palette();
    // A QLabel is not a button, so the link look comes from blue underlined text and the hand
    // cursor.
    palette.setColor(QPalette::WindowText, QColor(0, 0, 255));
    link_->setPalette(palette);
    link_->setCursor(Qt::PointingHandCursor);
    link_->installEventFilter(this);
    layout->addWidget(link_);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    setFixedWidth(width);
    // A window does not ask a wrapping label how tall it is at the window's
    // width; without this the narrow box cuts lines off.
    const QMargins margins = layout->contentsMargins();
    // Measured at the fixed width less the layout's side margins; the larger of this height and
    // the dialog-unit minimum is kept.
    const int textHeight = message->heightForWidth(width - margins.left() - margins.right());
    message->setMinimumHeight(std::max(message->minimumHeight(), textHeight));
}

bool InfoBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched == link_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        if (onLinkClicked_)
            onLinkClicked_();
        // The release is consumed; other events, and events of other watched objects, go to
        // QDialog.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

}  // namespace velk
