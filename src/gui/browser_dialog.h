#pragma once

#include <QDialog>
#include <optional>
#include <string>

#include "core/browser/browser_dialog.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

namespace velk {

// "Change preview browser": draws the core dialog model and forwards the
// check box, "Find...", OK and Cancel to it.
class BrowserDialog : public QDialog {
    Q_OBJECT
  public:
    BrowserDialog(const std::string& browserText, Desktop& desktop, QWidget* parent = nullptr);

    const std::string& Text() const { return model_.Text(); }
    QCheckBox* SystemDefaultBox() const { return systemDefault_; }
    QLineEdit* Field() const { return field_; }
    QPushButton* FindButton() const { return find_; }
    QPushButton* OkButton() const { return ok_; }
    QPushButton* CancelButton() const { return cancel_; }

  public slots:
    // OK: closes only when the model accepts the field.
    void accept() override;

  private:
    void Sync();

    BrowserDialogModel model_;
    Desktop& desktop_;
    int focusSerial_ = 0;
    QCheckBox* systemDefault_ = nullptr;
    QLineEdit* field_ = nullptr;
    QPushButton* find_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
};

// Runs the dialog modally: the chosen text on OK, nullopt on Cancel.
std::optional<std::string> RunBrowserDialog(const std::string& browserText, Desktop& desktop,
                                            QWidget* parent);

}  // namespace velk
