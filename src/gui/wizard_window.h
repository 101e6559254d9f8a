#pragma once

#include <QDialog>
#include <QElapsedTimer>

#include "core/app/live_preview.h"
#include "core/app/live_schedule.h"
#include "core/app/wizard.h"

class QAction;
class QLabel;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;
class QTimer;

namespace velk {

class LivePane;
class PageView;

// Whether the window offers the live preview pane (the program does; tests
// of anything else leave the web engine out).
enum class LivePreviewSupport { None, WebView };

// The wizard window: menu, page area and the row of buttons, drawn from the
// core Wizard and forwarding every command to it.
class WizardWindow : public QDialog {
    Q_OBJECT
  public:
    explicit WizardWindow(Wizard& wizard, QWidget* parent = nullptr,
                          LivePreviewSupport live = LivePreviewSupport::None);
    ~WizardWindow() override;

    // Redraws from the wizard's state; rebuilds the page when it changed.
    void Refresh();

    PageView* CurrentPageView() const { return pageView_; }
    QPushButton* DefaultsButton() const { return defaults_; }
    QPushButton* PreviewButton() const { return preview_; }
    QPushButton* PreviousButton() const { return previous_; }
    QPushButton* NextButton() const { return next_; }
    QPushButton* ExitButton() const { return exit_; }
    QAction* SaveAllAction() const { return saveAll_; }
    QAction* AppletInfoAction() const { return appletInfo_; }
    QMenuBar* MenuBar() const { return menuBar_; }
    // "View > Live preview"; null without the pane's support.
    QAction* LivePreviewAction() const { return livePreview_; }
    // The pane, once it has been shown.
    LivePane* Pane() const { return pane_; }
    // The status line under the window: what the program says once.
    QLabel* StatusLine() const { return status_; }
    // The live preview follows the page at once, without waiting for the
    // user to pause (tests, benchmarks).
    void UpdateLivePreview();

  public slots:
    // Escape, the close box, "E&xit" and the menu entry: ask before closing.
    void reject() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void BuildMenu();
    void BuildLiveMenu();
    void ShowLivePreview(bool on);
    // A control or command may have changed a value: the pane follows once
    // the user pauses.
    void ValuesChanged();
    void LiveTimerFired();
    void SayOnce(const QString& text);
    void BuildButtons(QWidget* bar, double dluX, double dluY);
    void RunMenu(MenuCommand command);
    template <typename F>
    void Do(F&& action);

    Wizard& wizard_;
    QMenuBar* menuBar_ = nullptr;
    QAction* saveAll_ = nullptr;
    QAction* appletInfo_ = nullptr;
    QScrollArea* pageArea_ = nullptr;
    PageView* pageView_ = nullptr;
    int shownPage_ = -1;
    int buttonFocus_ = -1;
    QPushButton* defaults_ = nullptr;
    QPushButton* preview_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QPushButton* exit_ = nullptr;

    LivePreviewSupport liveSupport_;
    QAction* livePreview_ = nullptr;
    LivePane* pane_ = nullptr;
    QLabel* status_ = nullptr;
    QWidget* column_ = nullptr;
    QSize paneSize_;
    LivePreview live_;
    LiveSchedule schedule_;
    QTimer* liveTimer_ = nullptr;
    QElapsedTimer clock_;
    int statusPage_ = -1;  // the page the status line was said on
};

}  // namespace velk
