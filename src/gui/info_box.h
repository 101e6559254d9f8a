#pragma once

#include <QDialog>
#include <functional>

#include "core/desktop/desktop.h"

class QLabel;

namespace velk {

// The modal box with a message, a blue underlined link line and "OK".
class InfoBox : public QDialog {
    Q_OBJECT
  public:
    InfoBox(const InfoBoxRequest& request, std::function<void()> onLinkClicked,
            QWidget* parent = nullptr);

    QLabel* LinkLine() const { return link_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* link_ = nullptr;
    std::function<void()> onLinkClicked_;
};

}  // namespace velk
