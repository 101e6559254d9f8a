#pragma once

#include <QDialog>

#include "core/app/wizard.h"

class QAction;
class QMenu;
class QMenuBar;
class QPushButton;
class QScrollArea;

namespace velk {

class PageView;

// The wizard window: menu, page area and the row of buttons, drawn from the
// core Wizard and forwarding every command to it.
class WizardWindow : public QDialog {
    Q_OBJECT
  public:
    explicit WizardWindow(Wizard& wizard, QWidget* parent = nullptr);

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

  public slots:
    // Escape, the close box, "E&xit" and the menu entry: ask before closing.
    void reject() override;

  protected:
    void changeEvent(QEvent* event) override;

  private:
    void BuildMenu();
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
};

}  // namespace velk
