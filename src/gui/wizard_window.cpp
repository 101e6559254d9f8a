/*
 * Builds the wizard's dialog from the core Wizard and keeps it in step with it. Buttons, menu
 * entries and page control events each act on the wizard first. Refresh then redraws the title,
 * page and buttons, and ValuesChanged schedules the live preview. The optional live pane is
 * created on first show and waits on LiveSchedule and a single-shot timer. It is paused while the
 * window is minimized and removed for the session if it reports a failure.
 */
#include "gui/wizard_window.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "gui/artwork.h"
#include "gui/browser_dialog.h"
#include "gui/live_pane.h"
#include "gui/page_view.h"
#include "gui/qt_text.h"
#include "gui/web_view_setup.h"

namespace velk {

namespace {

// The window's layout is given in dialog units of the classic 8-point dialog
// font; we scale them from the desktop's dialog font, a little wider because
// today's fonts and widgets need more room.
constexpr double kRoom = 1.3;
// In dialog units, the page takes 180 of the 209 units of height and the button bar the remaining
// 29.
constexpr int kClientWidth = 307, kClientHeight = 209, kPageHeight = 180;
// The live preview pane beside the page: room for the usual 320 by 200
// effect at its own size, whatever the font.
constexpr int kPaneWidth = 190;
// With a 5-pixel average character width, dluX is 5/4*1.3 = 1.625, so 190 units give 308 pixels
// and this 360-pixel floor wins.
constexpr int kPaneLeastWidth = 360;

struct ButtonRow {
    const char* label;
    int left;
    int width;
};

}  // namespace

WizardWindow::WizardWindow(Wizard& wizard, QWidget* parent, LivePreviewSupport live)
    : QDialog(parent), wizard_(wizard), liveSupport_(live) {
    setWindowTitle(ToQt(kAppName));
    setWindowIcon(ProgramIcon());
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    const QFontMetrics fm(font());
    const double dluX = fm.averageCharWidth() / 4.0 * kRoom;
    const double dluY = fm.height() / 8.0 * kRoom;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    BuildMenu();
    layout->setMenuBar(menuBar_);

    // The page and its buttons keep their place; the live preview pane, when
    // shown, widens the window to the right of them.
    auto* row = new QHBoxLayout;
    row->setSpacing(0);
    // The row must stay the first item of this layout, because ShowLivePreview finds it with
    // itemAt(0). setMenuBar does not add an item, so it doesn't shift the row.
    layout->addLayout(row);
    column_ = new QWidget(this);
    auto* column = new QVBoxLayout(column_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    row->addWidget(column_);

    pageArea_ = new QScrollArea(column_);
    pageArea_->setFrameShape(QFrame::NoFrame);
    pageArea_->setWidgetResizable(true);
    pageArea_->setFixedSize(static_cast<int>(kClientWidth * dluX),
                            static_cast<int>(kPageHeight * dluY));
    column->addWidget(pageArea_);

    auto* bar = new QWidget(column_);
    bar->setFixedSize(static_cast<int>(kClientWidth * dluX),
                      static_cast<int>((kClientHeight - kPageHeight) * dluY));
    BuildButtons(bar, dluX, dluY);
    column->addWidget(bar);
    // The pane is as tall as the whole column (page plus button bar).
    paneSize_ = QSize(std::max(kPaneLeastWidth, static_cast<int>(kPaneWidth * dluX)),
                      pageArea_->height() + bar->height());

    status_ = new QLabel(this);
    status_->setContentsMargins(6, 2, 6, 3);
    status_->setFrameShape(QFrame::StyledPanel);
    status_->hide();
    layout->addWidget(status_);
    // SetFixedSize makes the window follow its layout's size hint, so showing the pane or the
    // status line resizes the window.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // "Change browser..." opens its dialog over this window (over none once
    // the window is gone).
    QPointer<WizardWindow> self(this);
    wizard_.SetBrowserDialog([self](const std::string& text, Desktop& desktop) {
        return RunBrowserDialog(text, desktop, self.data());
    });

    Refresh();

    // With None, livePreview_, liveTimer_ and pane_ stay null, and the live methods reach the
    // timer only after checking pane_.
    if (liveSupport_ == LivePreviewSupport::WebView) {
        clock_.start();
        liveTimer_ = new QTimer(this);
        liveTimer_->setSingleShot(true);
        connect(liveTimer_, &QTimer::timeout, this, &WizardWindow::LiveTimerFired);
        // This must run before the first LivePane is made, since it may set the sandbox variable
        // that the engine reads as it starts.
        const WebViewSetup setup = PrepareWebView();
        if (!setup.note.isEmpty())
            SayOnce(setup.note);
        if (setup.canStart) {
            // setChecked does not emit triggered, so ShowLivePreview is called by hand with the
            // stored choice.
            livePreview_->setChecked(LivePreviewWanted(wizard_.Settings()));
            ShowLivePreview(livePreview_->isChecked());
        } else {
            livePreview_->setEnabled(false);
        }
    }
}

WizardWindow::~WizardWindow() = default;

void WizardWindow::BuildMenu() {
    menuBar_ = new QMenuBar(this);
    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    saveAll_ = file->addAction(QStringLiteral("Save all files to..."),
                               [this] { RunMenu(MenuCommand::SaveAllFiles); });
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"), [this] { reject(); });
    if (liveSupport_ != LivePreviewSupport::None)
        BuildLiveMenu();

    QMenu* options = menuBar_->addMenu(QStringLiteral("&Options"));
    options->addAction(QStringLiteral("Change browser..."),
                       [this] { RunMenu(MenuCommand::ChangeBrowser); });

    QMenu* help = menuBar_->addMenu(QStringLiteral("&Help"));
    appletInfo_ =
        help->addAction(ToQt(kAppletInfoMenuText), [this] { RunMenu(MenuCommand::AppletInfo); });
    help->addSeparator();
    help->addAction(QStringLiteral("&Instructions"),
                    [this] { RunMenu(MenuCommand::Instructions); });
    help->addAction(QStringLiteral("&Scrolltext parameters"),
                    [this] { RunMenu(MenuCommand::ScrolltextParameters); });
    help->addAction(QStringLiteral("&Compatibility parameters"),
                    [this] { RunMenu(MenuCommand::CompatibilityParameters); });
    help->addSeparator();
    help->addAction(QStringLiteral("&Home Page"), [this] { RunMenu(MenuCommand::HomePage); });
    help->addSeparator();
    help->addAction(QStringLiteral("Cop&yright"), [this] { RunMenu(MenuCommand::Copyright); });
    help->addAction(QStringLiteral("&About..."), [this] { RunMenu(MenuCommand::About); });
}

void WizardWindow::BuildButtons(QWidget* bar, double dluX, double dluY) {
    // Left edges and widths are in dialog units. For example, Next starts at 189, which is 307
    // pixels at dluX 1.625, and is 81 pixels wide.
    const ButtonRow buttons[] = {{"&Default values", 6, 53},
                                 {"Preview...", 61, 50},
                                 {"< &Previous", 139, 50},
                                 {"&Next >", 189, 50},
                                 {"E&xit", 250, 50}};
    QPushButton** targets[] = {&defaults_, &preview_, &previous_, &next_, &exit_};
    for (size_t i = 0; i < std::size(buttons); ++i) {
        auto* button = new QPushButton(QString::fromLatin1(buttons[i].label), bar);
        // Every button is 14 units high and sits at unit 188 of the client area, which is 8 units
        // below the bar's top because the bar begins at kPageHeight.
        button->setGeometry(static_cast<int>(buttons[i].left * dluX),
                            static_cast<int>((188 - kPageHeight) * dluY),
                            static_cast<int>(buttons[i].width * dluX), static_cast<int>(14 * dluY));
        *targets[i] = button;
    }
    defaults_->setToolTip(ToQt(kDefaultValuesTooltip));
    connect(defaults_, &QPushButton::clicked, this,
            [this] { Do([this] { wizard_.DefaultValues(); }); });
    connect(preview_, &QPushButton::clicked, this, [this] { Do([this] { wizard_.Preview(); }); });
    connect(previous_, &QPushButton::clicked, this,
            [this] { Do([this] { wizard_.PreviousStep(); }); });
    connect(next_, &QPushButton::clicked, this, [this] { Do([this] { wizard_.NextStep(); }); });
    connect(exit_, &QPushButton::clicked, this, &WizardWindow::reject);
}

void WizardWindow::BuildLiveMenu() {
    QMenu* view = menuBar_->addMenu(QStringLiteral("&View"));
    livePreview_ = view->addAction(QStringLiteral("&Live preview"));
    livePreview_->setCheckable(true);
    // triggered carries the new checked state. The choice is stored in the settings before the
    // pane shows or hides.
    connect(livePreview_, &QAction::triggered, this, [this](bool on) {
        SetLivePreviewWanted(wizard_.Settings(), on);
        ShowLivePreview(on);
    });
}

void WizardWindow::ShowLivePreview(bool on) {
    // Hiding keeps the pane for a later show and stops any pending update.
    if (!on) {
        if (pane_)
            pane_->hide();
        liveTimer_->stop();
        return;
    }
    if (!pane_) {
        pane_ = new LivePane(this);
        pane_->setFixedSize(paneSize_);
        static_cast<QHBoxLayout*>(layout()->itemAt(0)->layout())->addWidget(pane_);
        // The pane is deleted later because it is still emitting this signal. live_ forgets what
        // it showed, and the menu entry stays disabled for the rest of the session.
        connect(pane_, &LivePane::failed, this, [this](const QString& reason) {
            // The wizard goes on as it was without the pane.
            SayOnce(reason);
            livePreview_->setChecked(false);
            livePreview_->setEnabled(false);
            liveTimer_->stop();
            pane_->hide();
            pane_->deleteLater();
            pane_ = nullptr;
            live_.Forget();
        });
    }
    // A pane shown while the window is minimized starts paused, so UpdateLivePreview does nothing
    // until changeEvent unpauses it.
    pane_->SetPaused(isMinimized());
    pane_->show();
    UpdateLivePreview();
}

void WizardWindow::UpdateLivePreview() {
    // Nothing is computed for a missing, hidden or paused pane. A later show or unpause calls this
    // again.
    if (!pane_ || pane_->isHidden() || pane_->Paused())
        return;
    pane_->Apply(live_.Update(wizard_));
}

void WizardWindow::ValuesChanged() {
    if (!pane_ || pane_->isHidden())
        return;
    // schedule_ returns when the update is due, and the single-shot timer restarts for that delay.
    // The delay is clamped at 0 when the due time has already passed.
    const qint64 now = clock_.elapsed();
    const qint64 due = schedule_.Changed(now);
    liveTimer_->start(static_cast<int>(std::max<qint64>(0, due - now)));
}

void WizardWindow::LiveTimerFired() {
    const qint64 now = clock_.elapsed();
    // When the schedule is not yet due, the timer is rearmed for its current due time. With
    // nothing pending, it stays stopped.
    if (schedule_.TakeDue(now)) {
        UpdateLivePreview();
    } else if (const auto due = schedule_.DueAt()) {
        liveTimer_->start(static_cast<int>(std::max<qint64>(0, *due - now)));
    }
}

void WizardWindow::SayOnce(const QString& text) {
    status_->setText(text);
    status_->setToolTip(text);
    status_->show();
    statusPage_ = wizard_.PageSerial();
}

// The redraw runs straight after the action, while the live update waits on the schedule.
template <typename F>
void WizardWindow::Do(F&& action) {
    action();
    Refresh();
    ValuesChanged();
}

void WizardWindow::RunMenu(MenuCommand command) {
    // An Exit command goes through reject's confirmation, like the close box, and is not handed to
    // the wizard.
    if (command == MenuCommand::Exit) {
        reject();
        return;
    }
    Do([this, command] { wizard_.RunMenuCommand(command); });
}

void WizardWindow::reject() {
    if (wizard_.ConfirmExit())
        QDialog::reject();
}

void WizardWindow::changeEvent(QEvent* event) {
    // The title bar shows the icon while minimized; nothing else to draw.
    QDialog::changeEvent(event);
    // Minimizing pauses the pane and restoring unpauses it. The update then catches up with values
    // changed in the meantime.
    if (event->type() == QEvent::WindowStateChange && pane_) {
        pane_->SetPaused(isMinimized());
        UpdateLivePreview();
    }
}

void WizardWindow::Refresh() {
    const WizardChrome& chrome = wizard_.Chrome();
    setWindowTitle(ToQt(chrome.title));
    // The page is rebuilt only when the serial changed and a page exists. Otherwise the old view
    // is kept and shownPage_ stays as it was.
    if (wizard_.PageSerial() != shownPage_ && wizard_.CurrentPage()) {
        shownPage_ = wizard_.PageSerial();
        pageView_ = new PageView(
            wizard_.CurrentPage()->Model(),
            [this](const ControlEvent& event) {
                wizard_.HandleEvent(event);
                // The handler may have replaced nothing but changed any control.
                Refresh();
                ValuesChanged();
            },
            pageArea_);
        pageArea_->setWidget(pageView_);  // deletes the old page view
        // Said once: gone when the user moves on.
        if (status_ && statusPage_ >= 0 && statusPage_ != shownPage_) {
            status_->hide();
            statusPage_ = -1;
        }
        // A new page may change the applet or its values, so the pane follows at once instead of
        // waiting for the timer.
        UpdateLivePreview();
    } else if (pageView_) {
        pageView_->Sync();
    }
    defaults_->setVisible(chrome.defaultsVisible);
    preview_->setVisible(chrome.previewVisible);
    previous_->setEnabled(chrome.previousEnabled);
    next_->setText(ToQt(chrome.nextLabel));
    saveAll_->setEnabled(chrome.saveAllEnabled);
    appletInfo_->setText(ToQt(chrome.appletInfoText));

    QPushButton* byDefault =
        chrome.defaultButton == WizardChrome::DefaultButton::Next ? next_ : previous_;
    QPushButton* other = byDefault == next_ ? previous_ : next_;
    other->setDefault(false);
    byDefault->setDefault(true);
    // Focus moves to the default button only when the wizard changes buttonFocusSerial, so a
    // Refresh after a control event leaves the focus where it is.
    if (chrome.buttonFocusSerial != buttonFocus_) {
        buttonFocus_ = chrome.buttonFocusSerial;
        byDefault->setFocus();
    }
}

}  // namespace velk
