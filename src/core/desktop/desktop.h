#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// Title of every message box of the program.
inline constexpr std::string_view kAppName = "Velk Java";

enum class MessageIcon { Information, Exclamation, Stop, Question };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
    bool operator==(const Rgb&) const = default;
};

// One filter of a file dialog: "HTML Document (*.html)" with "*.html".
struct FileFilter {
    std::string description;
    std::string patterns;  // blank-separated globs
};

struct FileDialogRequest {
    std::string title;
    std::vector<FileFilter> filters;
    std::string defaultExtension;  // without the dot; added when the user gives none
    std::string initialDirectory;
    bool mustExist = true;          // open dialogs
    bool confirmOverwrite = false;  // save dialogs
};

// The modal box with a message and a clickable link line.
struct InfoBoxRequest {
    bool wide = true;
    std::string title = "Info";
    std::string linkKind;
    std::string message;
    std::string linkText;
};

// Everything core asks of the desktop. The Qt front end implements it with
// real dialogs, the command line with standard error, tests with a script.
// The window wraps it in FolderRememberingDesktop (remembered_folder.h),
// which forwards each operation: a new one is forwarded there too.
class Desktop {
  public:
    virtual ~Desktop() = default;

    // A modal message box titled with the application name.
    virtual MessageAnswer ShowMessage(std::string_view text, MessageIcon icon,
                                      MessageButtons buttons) = 0;

    // Open one existing file; nullopt on cancel.
    virtual std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) = 0;
    // Open several files at once; empty on cancel.
    virtual std::vector<std::string> ChooseOpenFiles(const FileDialogRequest& request) = 0;
    // Name a file to write; nullopt on cancel.
    virtual std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) = 0;
    // The colour choice, starting from initial; nullopt on cancel.
    virtual std::optional<Rgb> ChooseColour(const Rgb& initial) = 0;
    // The font families installed on this desktop.
    virtual std::vector<std::string> FontFamilies() = 0;

    // Replaces the clipboard's text; false when the clipboard is unavailable.
    virtual bool SetClipboardText(std::string_view text) = 0;

    // Starts program with each argument passed separately (no shell, no
    // quoting). False when the process could not be started.
    virtual bool StartProcess(const std::string& program, const std::vector<std::string>& args) = 0;
    // Starts program like StartProcess and, should it later end with a
    // failure status (an opener that found no program for the document),
    // calls onFailure on the desktop's own thread. Desktops that cannot watch
    // a process only start it.
    virtual bool StartProcessReportingFailure(const std::string& program,
                                              const std::vector<std::string>& args,
                                              std::function<void()> onFailure) {
        (void)onFailure;
        return StartProcess(program, args);
    }

    // Shows the information box; onLinkClicked runs for each click on the
    // link line while the box is open.
    virtual void ShowInfoBox(const InfoBoxRequest& request,
                             const std::function<void()>& onLinkClicked) = 0;

    // The about box: program icon, name and version ("Velk Java 1.2").
    virtual void ShowAboutBox() = 0;
};

}  // namespace velk
