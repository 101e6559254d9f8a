/*
 * Carries out, with Qt, the desktop services core asks for: message boxes, open and save file
 * dialogs, a colour picker, the font list, the clipboard, starting programs, and the info and
 * about boxes. Each box is modal on parent_ and run with exec, so its call returns only once the
 * user answers. Paths cross to core as the file system's bytes through QFile's encodeName and
 * decodeName. StartProcessReportingFailure instead returns at once and watches the started process
 * from a timer on the event loop, calling back if it ends with a nonzero status.
 */
#include "gui/qt_desktop.h"

#include <QApplication>
#include <QClipboard>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "core/app/program_version.h"
#include "core/desktop/process.h"
#include "gui/artwork.h"
#include "gui/info_box.h"
#include "gui/qt_text.h"

namespace velk {

namespace {

// How often a started opener is looked at: every kWatchFirstMs for its first
// kWatchFirstPolls looks, then every kWatchLaterMs.
constexpr int kWatchFirstMs = 100;
// With these values: a look every 100 ms for the first 100 looks (about 10 seconds), then one
// every 5 seconds.
constexpr int kWatchFirstPolls = 100;
constexpr int kWatchLaterMs = 5000;

// Paths travel as the file system's own bytes, so any file the dialog shows
// can be opened again by core.
std::string PathBytes(const QString& path) {
    return QFile::encodeName(path).toStdString();
}

// One filter as the dialog shows it: its own words when they name the
// patterns already ("Image file (*.jpg; *.gif)"), else the description with
// the patterns in parentheses.
QString FilterText(const FileFilter& filter) {
    const QString description = ToQt(filter.description).trimmed();
    // "Image file (*.jpg; *.gif)" has a '(' past its first character and ends in ')', so it is
    // kept; "Text files" with patterns "*.txt" becomes "Text files (*.txt)".
    if (description.lastIndexOf(QLatin1Char('(')) > 0 && description.endsWith(QLatin1Char(')')))
        return description;
    return description + QStringLiteral(" (") + ToQt(filter.patterns) + QStringLiteral(")");
}

// The dialog filters by each filter's patterns, whatever its words say: Qt
// would read "*.jpg;" from the words above as a pattern of its own.
void FilterByPatterns(QFileDialog& dialog, const std::vector<FileFilter>& filters) {
    // The file system model belongs to Qt's own dialog; without it nothing is changed and the
    // dialog keeps its own reading of the filter texts.
    auto* model = dialog.findChild<QFileSystemModel*>();
    if (!model)
        return;
    QStringList texts;
    QList<QStringList> patterns;
    for (const FileFilter& filter : filters) {
        texts << FilterText(filter);
        // Patterns are split on spaces, so "*.jpg *.gif" gives two name filters; texts and
        // patterns are built in one loop, so their indices line up.
        patterns << ToQt(filter.patterns).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    }
    // Captures copies, so the lambda stays valid for as long as the dialog; a selected text found
    // in no filter changes nothing.
    const auto apply = [model, texts, patterns](const QString& selected) {
        const qsizetype i = texts.indexOf(selected);
        if (i >= 0)
            model->setNameFilters(patterns[i]);
    };
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, apply);
    // Applied once for the filter shown at the start, since filterSelected fires only when the
    // user changes it.
    apply(dialog.selectedNameFilter());
}

// Untitled dialogs carry the usual captions of the open and save dialogs.
void SetUpFileDialog(QFileDialog& dialog, const FileDialogRequest& request, bool save) {
    dialog.setWindowTitle(!request.title.empty() ? ToQt(request.title)
                          : save                 ? QStringLiteral("Save As")
                                                 : QStringLiteral("Open"));
    QStringList filters;
    for (const FileFilter& filter : request.filters)
        filters << FilterText(filter);
    // Qt's own dialog everywhere, so the filters read as written.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setNameFilters(filters);
    FilterByPatterns(dialog, request.filters);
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
    // With an Ok box the answer is Ok however the box was closed; with Yes and No any result but
    // No counts as Yes.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    return result == QMessageBox::No ? MessageAnswer::No : MessageAnswer::Yes;
}

std::optional<std::string> QtDesktop::ChooseOpenFile(const FileDialogRequest& request) {
    QFileDialog dialog(parent_);
    SetUpFileDialog(dialog, request, false);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // An empty selection counts as a cancelled dialog.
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
    // getColor returns an invalid colour when the user cancels.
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
    // An empty program is refused before Qt is asked; startDetached does not wait, and its result
    // says only whether the program started.
    if (program.empty())
        return false;
    QStringList arguments;
    for (const std::string& arg : args)
        arguments << QFile::decodeName(arg.c_str());
    return QProcess::startDetached(QFile::decodeName(program.c_str()), arguments);
}

bool QtDesktop::StartProcessReportingFailure(const std::string& program,
                                             const std::vector<std::string>& args,
                                             std::function<void()> onFailure) {
    // The shared pointer, held by the timer's lambda, keeps the process alive for as long as it is
    // watched.
    auto process = std::make_shared<WatchedProcess>(program, args);
    if (!process->Started())
        return false;
    // Looked at from the event loop, so the window never waits for it:
    // often at first (an opener that finds no browser ends at once), then
    // rarely, for as long as it runs (some openers stay as the browser).
    auto* timer = new QTimer(QCoreApplication::instance());
    timer->setInterval(kWatchFirstMs);
    QObject::connect(timer, &QTimer::timeout,
                     [timer, process, onFailure = std::move(onFailure), polls = 0]() mutable {
                         const std::optional<int> status = process->Poll();
                         if (!status) {
                             // polls counts the looks that found the process still running; on the
                             // 100th the interval grows to the later one.
                             if (++polls == kWatchFirstPolls)
                                 timer->setInterval(kWatchLaterMs);
                             return;
                         }
                         timer->stop();
                         // deleteLater, because this runs inside the timer's own timeout handler;
                         // the process goes with the lambda.
                         timer->deleteLater();
                         // Only a nonzero exit status counts as failure, and only a callable
                         // onFailure is called.
                         if (*status != 0 && onFailure)
                             onFailure();
                     });
    timer->start();
    return true;
}

void QtDesktop::ShowInfoBox(const InfoBoxRequest& request,
                            const std::function<void()>& onLinkClicked) {
    InfoBox box(request, onLinkClicked, parent_);
    // Runs modally; returns once the user closes the box.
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
    auto* text =
        new QLabel(ToQt(VersionText() + "\nVisual-effect applets for your web pages."), &box);
    row->addWidget(text, 1);
    layout->addLayout(row);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    layout->addWidget(buttons);
    box.exec();
}

}  // namespace velk
