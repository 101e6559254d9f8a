/*
 * The live preview pane: a web view whose page shows only the markup handed to Apply, with a
 * caption and a red held line below it. Apply loads, clears or keeps the page and stores the
 * applet key, size and held line, from which the caption and the shortened line are redrawn on
 * each resize. Whenever the pane is hidden or paused, the page is hidden and frozen; otherwise it
 * is made active and visible. Load results and abnormal renderer ends are passed on as the loaded
 * and failed signals.
 */
#include "gui/live_pane.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>

#include "gui/qt_text.h"

namespace velk {

namespace {

// Shows the page it is given and nothing else: a click on the effect's link
// or a script opening a window does not take the pane away from it.
class PreviewPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;

  protected:
    bool acceptNavigationRequest(const QUrl&, NavigationType type, bool isMainFrame) override {
        // Subframes may navigate; the main frame follows only typed navigations and reloads, so
        // clicked links, form posts and script redirects are refused.
        return !isMainFrame || type == NavigationTypeTyped || type == NavigationTypeReload;
    }
    // Returning no page refuses every new window or tab.
    QWebEnginePage* createWindow(WebWindowType) override { return nullptr; }
    // Console output of the page's scripts is dropped.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
};

// The preview page's background, so a page being replaced does not flash.
const QColor kBackground(0x10, 0x20, 0x70);

}  // namespace

LivePane::LivePane(QWidget* parent) : QWidget(parent) {
    // Off the record: nothing of the pane is kept on disk.
    profile_ = new QWebEngineProfile(this);
    page_ = new PreviewPage(profile_, this);
    page_->setBackgroundColor(kBackground);
    QWebEngineSettings* settings = page_->settings();
    // Local pages may load files, matching the local base folder Apply gives, but may fetch
    // nothing remote.
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    // A failed load shows no error page from the browser engine.
    settings->setAttribute(QWebEngineSettings::ErrorPageEnabled, false);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows, false);
    settings->setAttribute(QWebEngineSettings::PluginsEnabled, false);

    view_ = new QWebEngineView(this);
    view_->setPage(page_);
    view_->setContextMenuPolicy(Qt::NoContextMenu);
    // The view never takes focus, so typing stays with the wizard's fields.
    view_->setFocusPolicy(Qt::NoFocus);

    caption_ = new QLabel(this);
    held_ = new QLabel(this);
    held_->setStyleSheet(QStringLiteral("color: #b00000;"));
    held_->setWordWrap(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(4);
    layout->addWidget(view_, 1);
    layout->addWidget(caption_);
    layout->addWidget(held_);

    connect(page_, &QWebEnginePage::loadStarted, this, [this] { loading_ = true; });
    connect(page_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        loading_ = false;
        emit loaded(ok);
    });
    // A normal renderer exit is ignored; a crash or any other abnormal end turns the preview off
    // through failed with the matching line.
    connect(page_, &QWebEnginePage::renderProcessTerminated, this,
            [this](QWebEnginePage::RenderProcessTerminationStatus status, int) {
                if (status == QWebEnginePage::NormalTerminationStatus)
                    return;
                emit failed(status == QWebEnginePage::CrashedTerminationStatus
                                ? QStringLiteral("Live preview off: its web view crashed")
                                : QStringLiteral("Live preview off: its web view stopped"));
            });
}

LivePane::~LivePane() {
    // The page goes before its profile.
    delete view_;
    view_ = nullptr;
    delete page_;
    page_ = nullptr;
}

void LivePane::Apply(const LiveUpdate& update) {
    switch (update.action) {
        case LiveUpdate::Action::Load:
            // The page is sent as Latin-1 bytes. The trailing slash makes the folder itself the
            // base, so relative names in the markup resolve inside it rather than beside it.
            page_->setContent(QByteArray::fromStdString(update.page),
                              QStringLiteral("text/html;charset=ISO-8859-1"),
                              QUrl::fromLocalFile(ToQt(update.folder) + '/'));
            break;
        case LiveUpdate::Action::Clear:
            // Clear shows an empty page; Keep leaves the current page, though key, size and held
            // line are still updated below.
            page_->setContent(QByteArray(), QStringLiteral("text/html"));
            break;
        case LiveUpdate::Action::Keep:
            break;
    }
    // Key and size are kept so the caption can be redrawn when the view is resized.
    key_ = update.appletKey;
    size_ = update.size;
    UpdateCaption();
    const QString held = ToQt(update.heldLine);
    // The tooltip holds the full line, and the label shows it cut to its width with an ellipsis;
    // resizeEvent cuts it again from the tooltip.
    held_->setToolTip(held);
    held_->setText(held_->fontMetrics().elidedText(held, Qt::ElideRight, held_->width()));
}

void LivePane::UpdateCaption() {
    // An empty key means no applet, so there is no caption.
    if (key_.empty()) {
        caption_->clear();
        return;
    }
    // The page leaves a margin of nothing: the view's size is the effect's room.
    caption_->setText(ToQt(LiveSizeCaption(key_, size_, view_->width(), view_->height())));
}

void LivePane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UpdateCaption();
    const QString held = held_->toolTip();
    held_->setText(held_->fontMetrics().elidedText(held, Qt::ElideRight, held_->width()));
}

void LivePane::SetPaused(bool paused) {
    paused_ = paused;
    FollowVisibility();
}

void LivePane::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FollowVisibility();
}

void LivePane::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    FollowVisibility();
}

void LivePane::FollowVisibility() {
    // Paused or hidden both mean frozen.
    const bool shown = !paused_ && isVisible();
    if (shown) {
        // The page becomes active before visible, and on the other path it is hidden before it is
        // frozen, since Qt WebEngine does not freeze a visible page.
        page_->setLifecycleState(QWebEnginePage::LifecycleState::Active);
        page_->setVisible(true);
    } else {
        // A hidden page pauses its animation frames; a frozen one runs no
        // script and no timer either.
        page_->setVisible(false);
        page_->setLifecycleState(QWebEnginePage::LifecycleState::Frozen);
    }
}

}  // namespace velk
