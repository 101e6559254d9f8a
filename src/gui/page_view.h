#pragma once

#include <QWidget>
#include <functional>
#include <unordered_map>

#include "core/controls/control_model.h"

namespace velk {

// Draws any page from its control model and reports what the user does.
// Built once per page; Sync() repaints the widgets from the model.
class PageView : public QWidget {
    Q_OBJECT
  public:
    using EventSink = std::function<void(const ControlEvent&)>;

    PageView(const PageModel& model, EventSink sink, QWidget* parent = nullptr);
    ~PageView() override;

    void Sync();
    // The widget that shows a control (for tests and focus).
    QWidget* WidgetFor(ControlId id) const;

  protected:
    // Reports a box that the focus leaves.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QWidget* Build(const Control& control, QWidget* parent);
    void BuildChildren(ControlId parentId, QWidget* container);
    void SyncOne(const Control& control);
    void WatchFocus(QWidget* box, ControlId id);
    void Emit(const ControlEvent& event);

    const PageModel& model_;
    EventSink sink_;
    std::unordered_map<ControlId, QWidget*> widgets_;  // the input widget of each control
    std::unordered_map<ControlId, QWidget*> cells_;    // what to show/hide (field + its label)
    std::unordered_map<QObject*, ControlId> boxes_;    // widgets whose focus loss is reported
    int focusSerial_ = 0;
    bool syncing_ = false;
    bool closing_ = false;
};

}  // namespace velk
