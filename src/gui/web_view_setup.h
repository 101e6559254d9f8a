#pragma once

#include <QString>
#include <QStringList>

namespace velk {

// Whether the live preview's web view can start here, found out before any
// of it starts: the web engine ends the whole program when its helper
// program is missing or when it runs as root with its sandbox on.
struct WebViewSetup {
    bool canStart = false;
    // Said once in the status line: why the pane is off, or what had to
    // change for it to start. Empty when there is nothing to say.
    QString note;
};

// What the checks look at, so tests can give their own.
struct WebViewHost {
    bool root = false;
    QString helperOverride;        // QTWEBENGINEPROCESS_PATH
    QStringList helperPlaces;      // where the engine looks for its helper otherwise
    bool sandboxDisabled = false;  // QTWEBENGINE_DISABLE_SANDBOX or --no-sandbox given
};

// The decision for host; sandboxOff tells whether the sandbox must be
// turned off (as root only).
WebViewSetup CheckWebViewHost(const WebViewHost& host, bool* sandboxOff);

// The checks on this process, before its first web view; turns the sandbox
// off when the program runs as root. Needs the QApplication.
WebViewSetup PrepareWebView();

}  // namespace velk
