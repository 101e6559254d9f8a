/*
 * Qt front end of the browser choice. BrowserDialogModel holds all the state; each control calls
 * into the model and then Sync, which redraws the check box, field and Find button from it. OK
 * goes through the model's Accept, which decides whether the dialog closes. RunBrowserDialog runs
 * the dialog modally and returns the model's text.
 */
#include "gui/browser_dialog.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "gui/qt_text.h"

namespace velk {

BrowserDialog::BrowserDialog(const std::string& browserText, Desktop& desktop, QWidget* parent)
    : QDialog(parent), model_(browserText), desktop_(desktop) {
    setWindowTitle(ToQt(kBrowserDialogTitle));
    setModal(true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto* layout = new QVBoxLayout(this);
    systemDefault_ = new QCheckBox(ToQt(kSystemDefaultCaption), this);
    layout->addWidget(systemDefault_);

    auto* row = new QHBoxLayout;
    field_ = new QLineEdit(this);
    // The text changes only through the model, by the check box or Find, never by typing.
    field_->setReadOnly(true);
    field_->setMaxLength(static_cast<int>(kMaxBrowserText));
    // Wide enough for a usual program path.
    field_->setMinimumWidth(QFontMetrics(field_->font()).averageCharWidth() * 48);
    row->addWidget(field_, 1);
    find_ = new QPushButton(ToQt(kFindCaption), this);
    // Not an auto default, so Enter presses OK.
    find_->setAutoDefault(false);
    row->addWidget(find_);
    layout->addLayout(row);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setDefault(true);
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setAutoDefault(false);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    layout->addLayout(buttons);
    // The dialog takes its layout's size and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(systemDefault_, &QCheckBox::clicked, this, [this](bool checked) {
        model_.SetSystemDefault(checked);
        Sync();
    });
    connect(find_, &QPushButton::clicked, this, [this] {
        model_.Find(desktop_);
        Sync();
    });
    connect(ok_, &QPushButton::clicked, this, &BrowserDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
    // Taking the serial before the first Sync keeps the opening of the dialog from moving focus to
    // Find.
    focusSerial_ = model_.FindFocusSerial();
    Sync();
}

void BrowserDialog::Sync() {
    // The box's signals are blocked while it is set from the model, so redrawing cannot feed back
    // into the model.
    const QSignalBlocker block(systemDefault_);
    systemDefault_->setChecked(model_.SystemDefault());
    field_->setText(ToQt(model_.Text()));
    field_->setCursorPosition(0);  // a long path shows its beginning
    find_->setEnabled(model_.FindEnabled());
    // A changed serial is the model asking for focus on Find; focus moves once per change.
    if (model_.FindFocusSerial() != focusSerial_) {
        focusSerial_ = model_.FindFocusSerial();
        find_->setFocus();
    }
}

void BrowserDialog::accept() {
    const bool accepted = model_.Accept(desktop_);
    // Sync runs even on refusal, so whatever the model changed while refusing is shown.
    Sync();
    if (accepted)
        QDialog::accept();
}

std::optional<std::string> RunBrowserDialog(const std::string& browserText, Desktop& desktop,
                                            QWidget* parent) {
    BrowserDialog dialog(browserText, desktop, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The text is read while the dialog still lives, since Text refers to the model's string.
    return dialog.Text();
}

}  // namespace velk
