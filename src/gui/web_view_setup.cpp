/*
 * Decides, before any web view exists, whether the live preview can start. ThisHost gathers the
 * facts of this process: effective user, environment and helper locations. CheckWebViewHost turns
 * any such facts into a verdict and a status note. PrepareWebView joins the two and sets the
 * sandbox variable when running as root.
 */
#include "gui/web_view_setup.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibraryInfo>

namespace velk {

namespace {

constexpr char kHelperName[] = "QtWebEngineProcess";

// A path counts only if it is a regular file with execute permission, so a directory or a missing
// path gives false.
bool IsProgram(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

WebViewHost ThisHost() {
    WebViewHost host;
    host.root = ::geteuid() == 0;
    host.helperOverride = qEnvironmentVariable("QTWEBENGINEPROCESS_PATH");
    host.helperPlaces = {
        QLibraryInfo::path(QLibraryInfo::LibraryExecutablesPath) + '/' + kHelperName,
        QCoreApplication::applicationDirPath() + '/' + kHelperName,
    };
    host.sandboxDisabled =
        !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") ||
        qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains("--no-sandbox");
    return host;
}

}  // namespace

WebViewSetup CheckWebViewHost(const WebViewHost& host, bool* sandboxOff) {
    *sandboxOff = false;
    WebViewSetup setup;
    bool helper = false;
    // When an override path is given, it is the only place tried, and the listed places are not
    // searched.
    if (!host.helperOverride.isEmpty()) {
        helper = IsProgram(host.helperOverride);
    } else {
        for (const QString& place : host.helperPlaces)
            helper = helper || IsProgram(place);
    }
    if (!helper) {
        setup.note = QStringLiteral(
            "Live preview off: the web view's helper program QtWebEngineProcess is missing "
            "(install qt6-webengine)");
        return setup;
    }
    setup.canStart = true;
    // Running as root with the sandbox already disabled needs no change and gives no note.
    if (host.root && !host.sandboxDisabled) {
        *sandboxOff = true;
        setup.note = QStringLiteral(
            "Live preview runs without the web view's sandbox, because the program runs as root");
    }
    return setup;
}

WebViewSetup PrepareWebView() {
    bool sandboxOff = false;
    WebViewSetup setup = CheckWebViewHost(ThisHost(), &sandboxOff);
    // The engine refuses to start as root with its sandbox on.
    if (sandboxOff)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return setup;
}

}  // namespace velk
