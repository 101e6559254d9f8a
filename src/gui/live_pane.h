#pragma once

#include <QWidget>

#include "core/app/live_preview.h"

class QLabel;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace velk {

// The live preview pane: a web view running the page that core composes,
// a line with the applet's size, and a line saying which field holds the
// preview back. Core decides what it shows (LiveUpdate); the pane only
// shows it, and pauses while hidden.
class LivePane : public QWidget {
    Q_OBJECT
  public:
    explicit LivePane(QWidget* parent = nullptr);
    ~LivePane() override;

    void Apply(const LiveUpdate& update);
    // Paused: the page counts as hidden and is frozen, so it draws nothing
    // and runs no script. Also while the pane itself is hidden.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    // A page given by Apply is still loading.
    bool Loading() const { return loading_; }

    QWebEngineView* View() const { return view_; }
    QLabel* CaptionLine() const { return caption_; }
    QLabel* HeldLine() const { return held_; }

  signals:
    // A page given by Apply has loaded (ok false: it could not be).
    void loaded(bool ok);
    // The web view stopped working; reason says why, for the user.
    void failed(const QString& reason);

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void UpdateCaption();
    void FollowVisibility();

    QWebEngineProfile* profile_ = nullptr;
    QWebEnginePage* page_ = nullptr;
    QWebEngineView* view_ = nullptr;
    QLabel* caption_ = nullptr;
    QLabel* held_ = nullptr;
    std::string key_;
    AppletSize size_;
    bool paused_ = false;
    bool loading_ = false;
};

}  // namespace velk
