#include "gui/wizard_window.h"

#include <QAction>
#include <QEvent>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "gui/artwork.h"
#include "gui/browser_dialog.h"
#include "gui/page_view.h"
#include "gui/qt_text.h"

namespace velk {

namespace {

// The window's layout is given in dialog units of the classic 8-point dialog
// font; we scale them from the desktop's dialog font, a little wider because
// today's fonts and widgets need more room.
constexpr double kRoom = 1.3;
constexpr int kClientWidth = 307, kClientHeight = 209, kPageHeight = 180;

struct ButtonSpec {
    const char* label;
    int left;
    int width;
};

}  // namespace

WizardWindow::WizardWindow(Wizard& wizard, QWidget* parent) : QDialog(parent), wizard_(wizard) {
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

    pageArea_ = new QScrollArea(this);
    pageArea_->setFrameShape(QFrame::NoFrame);
    pageArea_->setWidgetResizable(true);
    pageArea_->setFixedSize(static_cast<int>(kClientWidth * dluX),
                            static_cast<int>(kPageHeight * dluY));
    layout->addWidget(pageArea_);

    auto* bar = new QWidget(this);
    bar->setFixedSize(static_cast<int>(kClientWidth * dluX),
                      static_cast<int>((kClientHeight - kPageHeight) * dluY));
    BuildButtons(bar, dluX, dluY);
    layout->addWidget(bar);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // "Change browser..." opens its dialog over this window (over none once
    // the window is gone).
    QPointer<WizardWindow> self(this);
    wizard_.SetBrowserDialog([self](const std::string& text, Desktop& desktop) {
        return RunBrowserDialog(text, desktop, self.data());
    });

    Refresh();
}

void WizardWindow::BuildMenu() {
    menuBar_ = new QMenuBar(this);
    QMenu* file = menuBar_->addMenu(QStringLiteral("&File"));
    saveAll_ = file->addAction(QStringLiteral("Save all files to..."),
                               [this] { RunMenu(MenuCommand::SaveAllFiles); });
    file->addSeparator();
    file->addAction(QStringLiteral("E&xit"), [this] { reject(); });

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
    const ButtonSpec specs[] = {{"&Default values", 6, 53},
                                {"Preview...", 61, 50},
                                {"< &Previous", 139, 50},
                                {"&Next >", 189, 50},
                                {"E&xit", 250, 50}};
    QPushButton** targets[] = {&defaults_, &preview_, &previous_, &next_, &exit_};
    for (size_t i = 0; i < std::size(specs); ++i) {
        auto* button = new QPushButton(QString::fromLatin1(specs[i].label), bar);
        button->setGeometry(static_cast<int>(specs[i].left * dluX),
                            static_cast<int>((188 - kPageHeight) * dluY),
                            static_cast<int>(specs[i].width * dluX), static_cast<int>(14 * dluY));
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

template <typename F>
void WizardWindow::Do(F&& action) {
    action();
    Refresh();
}

void WizardWindow::RunMenu(MenuCommand command) {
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
}

void WizardWindow::Refresh() {
    const WizardChrome& chrome = wizard_.Chrome();
    setWindowTitle(ToQt(chrome.title));
    if (wizard_.PageSerial() != shownPage_ && wizard_.CurrentPage()) {
        shownPage_ = wizard_.PageSerial();
        pageView_ = new PageView(
            wizard_.CurrentPage()->Model(),
            [this](const ControlEvent& event) {
                wizard_.HandleEvent(event);
                // The handler may have replaced nothing but changed any control.
                Refresh();
            },
            pageArea_);
        pageArea_->setWidget(pageView_);  // deletes the old page view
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
    if (chrome.buttonFocusSerial != buttonFocus_) {
        buttonFocus_ = chrome.buttonFocusSerial;
        byDefault->setFocus();
    }
}

}  // namespace velk
