#include "gui/qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QVBoxLayout>

#include "gui/artwork.h"
#include "gui/info_box.h"
#include "gui/qt_text.h"

namespace velk {

namespace {

// Paths travel as the file system's own bytes, so any file the dialog shows
// can be opened again by core.
std::string PathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// One filter as Qt reads it: the description, then the patterns in
// parentheses, once (descriptions may already name them).
QString FilterText(const FileFilter& filter) {
    QString description = ToQt(filter.description).trimmed();
    const qsizetype open = description.lastIndexOf(QLatin1Char('('));
    if (open > 0 && description.endsWith(QLatin1Char(')')))
        description = description.left(open).trimmed();
    return description + QStringLiteral(" (") + ToQt(filter.patterns) + QStringLiteral(")");
}

// Untitled dialogs carry the usual captions of the open and save dialogs.
void SetUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save) {
    dialog.setWindowTitle(!request.title.empty() ? ToQt(request.title)
                          : save                 ? QStringLiteral("Save As")
                                                 : QStringLiteral("Open"));
    QStringList filters;
    for (const FileFilter& filter : request.filters)
        filters << FilterText(filter);
    dialog.setNameFilters(filters);
    if (!request.initialDirectory.empty())
        dialog.setDirectory(QFile::decodeName(request.initialDirectory.c_str()));
    if (!request.defaultExtension.empty())
        dialog.setDefaultSuffix(ToQt(request.defaultExtension));
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setWindowModality(Qt::ApplicationModal);
}

}  // namespace

MessageAnswer QtDesktop::ShowMessage(std::string_view text, MessageIcon icon,
                                     MessageButtons buttons) {
    QMessageBox box(parent_);
    box.setWindowTitle(ToQt(kAppName));
    box.setText(ToQt(text));
    switch (icon) {
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::Exclamation:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Stop:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
    }
    if (buttons == MessageButtons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
    }
    const int result = box.exec();
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return result == QMessageBox::No ? MessageAnswer::No : MessageAnswer::Yes;
}

std::optional<std::string> QtDesktop::ChooseOpenFile(const FileDialogRequest& request) {
    QFileDialog dialog(parent_);
    SetUpFileDialog(dialog, request, false);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return PathBytes(dialog.selectedFiles().front());
}

std::vector<std::string> QtDesktop::ChooseOpenFiles(const FileDialogRequest& request) {
    QFileDialog dialog(parent_);
    SetUpFileDialog(dialog, request, false);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFiles);
    std::vector<std::string> files;
    if (dialog.exec() != QDialog::Accepted)
        return files;
    for (const QString& file : dialog.selectedFiles())
        files.push_back(PathBytes(file));
    return files;
}

std::optional<std::string> QtDesktop::ChooseSaveFile(const FileDialogRequest& request) {
    QFileDialog dialog(parent_);
    SetUpFileDialog(dialog, request, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return PathBytes(dialog.selectedFiles().front());
}

std::optional<Rgb> QtDesktop::ChooseColour(const Rgb& initial) {
    const QColor colour = QColorDialog::getColor(QColor(initial.red, initial.green, initial.blue),
                                                 parent_, QStringLiteral("Color"));
    if (!colour.isValid())
        return std::nullopt;
    return Rgb{colour.red(), colour.green(), colour.blue()};
}

std::vector<std::string> QtDesktop::FontFamilies() {
    std::vector<std::string> families;
    for (const QString& family : QFontDatabase::families())
        families.push_back(FromQt(family));
    return families;
}

bool QtDesktop::SetClipboardText(std::string_view text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        return false;
    clipboard->setText(ToQt(text));
    return true;
}

bool QtDesktop::StartProcess(const std::string& program, const std::vector<std::string>& args) {
    if (program.empty())
        return false;
    QStringList arguments;
    for (const std::string& arg : args)
        arguments << QFile::decodeName(arg.c_str());
    return QProcess::startDetached(QFile::decodeName(program.c_str()), arguments);
}

void QtDesktop::ShowInfoBox(const InfoBoxRequest& request,
                            const std::function<void()>& onLinkClicked) {
    InfoBox box(request, onLinkClicked, parent_);
    box.exec();
}

void QtDesktop::ShowAboutBox() {
    QDialog box(parent_);
    box.setWindowTitle(ToQt(kAppName));
    box.setModal(true);
    auto* layout = new QVBoxLayout(&box);
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(&box);
    icon->setPixmap(ProgramIconPixmap(48));
    row->addWidget(icon);
    row->addSpacing(12);
    auto* text = new QLabel(
        QStringLiteral("Velk Java 1.2\nVisual-effect applets for your web pages."), &box);
    row->addWidget(text, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    box.exec();
}

}  // namespace velk
