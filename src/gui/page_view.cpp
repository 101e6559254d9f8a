/*
 * Builds a Qt widget tree from a page's control model once, then keeps it matching the model and
 * turns user actions into control events for the sink. Construction walks the controls by parent
 * and row, making one input widget per control and, for captioned text boxes and drop-downs, a
 * cell pairing it with a label; widgets_ and cells_ map each control id to these. Sync copies
 * model state into every widget with syncing_ set, so changes it makes itself are not sent back as
 * user events, then moves the focus only when the model's focus serial has changed. Boxes
 * registered by WatchFocus report focus loss through the event filter, which the destructor
 * silences before the children go.
 */
#include "gui/page_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>
#include <map>

#include "gui/artwork.h"
#include "gui/qt_text.h"

namespace velk {

namespace {

// Model texts of multi-line boxes break lines with CR LF; Qt with LF.
QString ToDisplayLines(const std::string& text) {
    // Converts first, then replaces each CR LF pair, so "a\r\nb" shows as "a\nb"; a lone CR is
    // left as it is.
    QString out = ToQt(text);
    out.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return out;
}

// The reverse for text read from a box: each LF becomes CR LF, so "a\nb" goes back to the model as
// "a\r\nb".
std::string FromDisplayLines(const QString& text) {
    QString out = text;
    out.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    return FromQt(out);
}

// A 14 by 14 pixmap filled with the colour; with a one-pixel pen drawRect covers one pixel past
// its size, so a 13 by 13 rectangle outlines exactly the pixmap's edge.
QIcon Swatch(const Rgb& colour) {
    QPixmap pixmap(14, 14);
    pixmap.fill(QColor(colour.red, colour.green, colour.blue));
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 13, 13);
    return QIcon(pixmap);
}

// List rows exactly one text line high, so a label of one line per row
// beside the list ("Face 1:" ... "Face 6:") reads against its rows.
class LineHighRows : public QStyledItemDelegate {
  public:
    // Keeps the width the style asks for and replaces only the height.
    LineHighRows(int height, QObject* parent) : QStyledItemDelegate(parent), height_(height) {}
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), height_};
    }

  private:
    int height_;
};

// The scroll-text sample: the text in its font, colour and shadow.
class SampleWidget : public QWidget {
  public:
    // A black ground filled behind the sample, so the font colour and shadow are always judged
    // against the same background.
    explicit SampleWidget(QWidget* parent) : QWidget(parent) {
        setMinimumHeight(48);
        setAutoFillBackground(true);
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, Qt::black);
        setPalette(palette);
    }
    void SetSample(const QString& text, const SampleFont& font) {
        text_ = text;
        font_ = font;
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        QFont font(ToQt(font_.family));
        // A point size of zero or less falls back to 12 points.
        font.setPointSize(font_.pointSize > 0 ? font_.pointSize : 12);
        font.setBold(font_.bold);
        font.setItalic(font_.italic);
        p.setFont(font);
        // Text is inset 4 pixels from each side and 2 from top and bottom.
        const QRect area = rect().adjusted(4, 2, -4, -2);
        const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
        // The shadow is drawn first, 2 pixels right and down, so the text painted afterwards sits
        // on top of it.
        if (font_.shadow) {
            p.setPen(
                QColor(font_.shadowColour.red, font_.shadowColour.green, font_.shadowColour.blue));
            p.drawText(area.translated(2, 2), flags, text_);
        }
        p.setPen(QColor(font_.colour.red, font_.colour.green, font_.colour.blue));
        p.drawText(area, flags, text_);
    }

  private:
    QString text_;
    SampleFont font_;
};

// Up and down arrows for a number box.
class SpinArrows : public QWidget {
  public:
    // Two 16 by 11 tool buttons stacked with no gap, up arrow first; auto-repeat makes a held
    // button call onStep again and again, each call one SpinUp or SpinDown.
    SpinArrows(QWidget* parent, std::function<void(bool up)> onStep) : QWidget(parent) {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        for (bool up : {true, false}) {
            auto* button = new QToolButton(this);
            button->setArrowType(up ? Qt::UpArrow : Qt::DownArrow);
            button->setFixedSize(16, 11);
            button->setAutoRepeat(true);
            connect(button, &QToolButton::clicked, this, [onStep, up] { onStep(up); });
            layout->addWidget(button);
        }
        // Fixed size, so the row's layout gives the arrows no extra room.
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
};

// Events that carry no index or check state get -1 and false.
ControlEvent MakeEvent(ControlEvent::Type type, ControlId id, std::string text = {}, int index = -1,
                       bool checked = false) {
    ControlEvent event;
    event.type = type;
    event.id = id;
    event.text = std::move(text);
    event.index = index;
    event.checked = checked;
    return event;
}

}  // namespace

// Builds the top-level controls (parent kNoControl) and, through groups, all the rest; Sync then
// fills every widget from the model.
PageView::PageView(const PageModel& model, EventSink sink, QWidget* parent)
    : QWidget(parent), model_(model), sink_(std::move(sink)) {
    BuildChildren(kNoControl, this);
    // Starting from 0 means a model whose focus serial is already nonzero has its focus request
    // applied by the first Sync.
    focusSerial_ = 0;
    Sync();
}

PageView::~PageView() {
    // The children go after this object: a box that loses the focus while
    // being destroyed reports nothing.
    closing_ = true;
    // Removing the filters as well keeps focus events of boxes being destroyed from reaching this
    // object.
    for (const auto& [box, id] : boxes_)
        box->removeEventFilter(this);
}

// Events raised while Sync writes into widgets or during destruction are dropped, so only user
// actions reach the sink.
void PageView::Emit(const ControlEvent& event) {
    if (syncing_ || closing_)
        return;
    sink_(event);
}

bool PageView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusOut) {
        // A drop-down's popup, a context menu or another window leaves the
        // box holding the page's focus: the user has not left it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        // Only boxes registered by WatchFocus are reported; focus leaving any other watched object
        // is ignored.
        const auto it = boxes_.find(watched);
        if (it != boxes_.end() && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason) {
            Emit(MakeEvent(ControlEvent::Type::FocusLost, it->second));
        }
    }
    // The base implementation's result is returned, so this filter leaves the event's delivery as
    // it would be.
    return QWidget::eventFilter(watched, event);
}

// Controls are grouped in a std::map by row, so rows are laid out in ascending row number whatever
// their order in the model, while controls in one row keep their model order. Each row becomes one
// horizontal line in a vertical column installed on container.
void PageView::BuildChildren(ControlId parentId, QWidget* container) {
    // Rows in ascending order; controls of one row side by side.
    std::map<int, std::vector<const Control*>> rows;
    for (const Control& control : model_.Controls()) {
        if (control.parent == parentId)
            rows[control.row].push_back(&control);
    }
    auto* column = new QVBoxLayout(container);
    // Only the top level gets outer margins; a group box's own frame spaces its children.
    if (parentId == kNoControl)
        column->setContentsMargins(8, 8, 8, 4);
    column->setSpacing(4);
    for (auto& [row, controls] : rows) {
        auto* line = new QHBoxLayout;
        line->setSpacing(6);
        QLabel* rowLabels = nullptr;
        QListWidget* rowList = nullptr;
        for (const Control* control : controls) {
            QWidget* cell = Build(*control, container);
            // A path box's "..." button keeps its own small width: the room
            // goes to the path, which is what the user needs to read.
            const bool browse = control->kind == ControlKind::Button && control->caption == "...";
            if (browse)
                cell->setMaximumWidth(cell->fontMetrics().horizontalAdvance(QStringLiteral("...")) +
                                      24);
            // The span is the stretch factor: two edits with spans 2 and 1 share the spare width 2
            // to 1. Browse buttons, spin arrows and pictures get 0 and keep their natural width.
            const bool fixed = browse || control->kind == ControlKind::SpinButtons ||
                               control->kind == ControlKind::Picture;
            line->addWidget(cell, fixed ? 0 : control->span);
            // A label with line breaks and a list box in the same row are remembered for aligning
            // below; if a row holds several, the last one of each kind is used.
            if (control->kind == ControlKind::Label &&
                control->caption.find('\n') != std::string::npos)
                rowLabels = qobject_cast<QLabel*>(WidgetFor(control->id));
            if (control->kind == ControlKind::ListBox)
                rowList = qobject_cast<QListWidget*>(WidgetFor(control->id));
        }
        // Example: a label "Face 1:\nFace 2:" beside a two-item list gets rows exactly one label
        // line high with no spacing, and a top margin equal to the list's frame, so each label
        // line sits level with its row.
        if (rowLabels && rowList) {
            // One label line per list row, first line on the first row.
            rowLabels->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            rowLabels->setWordWrap(false);
            rowLabels->setContentsMargins(0, rowList->frameWidth(), 0, 0);
            line->setAlignment(rowLabels, Qt::AlignTop);
            rowList->setSpacing(0);
            rowList->setItemDelegate(
                new LineHighRows(rowLabels->fontMetrics().lineSpacing(), rowList));
        }
        column->addLayout(line);
    }
    // The trailing stretch keeps the top-level rows packed at the top of the page.
    if (parentId == kNoControl)
        column->addStretch(1);
}

// Input widgets connect to user-action signals where Qt has them (textEdited, activated, clicked),
// which programmatic changes do not raise; the others are covered by syncing_ and by the signal
// blockers in SyncOne.
QWidget* PageView::Build(const Control& control, QWidget* parent) {
    const ControlId id = control.id;
    QWidget* input = nullptr;
    switch (control.kind) {
        case ControlKind::Label: {
            auto* label = new QLabel(parent);
            label->setWordWrap(true);
            input = label;
            break;
        }
        case ControlKind::Edit: {
            auto* edit = new QLineEdit(parent);
            if (control.digitsOnly) {
                edit->setValidator(
                    new QRegularExpressionValidator(QRegularExpression("[0-9]*"), edit));
            }
            connect(edit, &QLineEdit::textEdited, this, [this, id](const QString& text) {
                Emit(MakeEvent(ControlEvent::Type::TextEdited, id, FromQt(text)));
            });
            WatchFocus(edit, id);
            input = edit;
            break;
        }
        case ControlKind::MultiLineEdit: {
            auto* edit = new QPlainTextEdit(parent);
            // Tab moves to the next control instead of typing a tab character.
            edit->setTabChangesFocus(true);
            // Each change sends the whole text, converted back to CR LF line breaks.
            connect(edit, &QPlainTextEdit::textChanged, this, [this, id, edit] {
                Emit(MakeEvent(ControlEvent::Type::TextEdited, id,
                               FromDisplayLines(edit->toPlainText())));
            });
            WatchFocus(edit, id);
            input = edit;
            break;
        }
        case ControlKind::DropDown: {
            auto* combo = new QComboBox(parent);
            combo->setEditable(control.editable);
            // Enter in an editable box does not add the typed text as an item: items come only
            // from the model.
            combo->setInsertPolicy(QComboBox::NoInsert);
            combo->setMaxVisibleItems(16);
            // Sends the index the user picked; the model's new selection comes back through Sync.
            connect(combo, qOverload<int>(&QComboBox::activated), this, [this, id](int index) {
                Emit(MakeEvent(ControlEvent::Type::SelectionChanged, id, {}, index));
            });
            if (control.editable) {
                connect(combo, &QComboBox::editTextChanged, this, [this, id](const QString& text) {
                    Emit(MakeEvent(ControlEvent::Type::TextEdited, id, FromQt(text)));
                });
                // The typing line hands the focus to the list itself.
                WatchFocus(combo, id);
            }
            input = combo;
            break;
        }
        case ControlKind::CheckBox: {
            auto* box = new QCheckBox(parent);
            connect(box, &QCheckBox::clicked, this, [this, id](bool checked) {
                Emit(MakeEvent(ControlEvent::Type::Toggled, id, {}, -1, checked));
            });
            input = box;
            break;
        }
        case ControlKind::Radio: {
            auto* radio = new QRadioButton(parent);
            radio->setAutoExclusive(false);  // the model decides which one is on
            connect(radio, &QRadioButton::clicked, this, [this, id](bool checked) {
                Emit(MakeEvent(ControlEvent::Type::Toggled, id, {}, -1, checked));
            });
            input = radio;
            break;
        }
        case ControlKind::Button:
        case ControlKind::ColourButton: {
            auto* button = new QPushButton(parent);
            // Enter pressed in a page box does not click this button when the page sits in a
            // dialog.
            button->setAutoDefault(false);
            connect(button, &QPushButton::clicked, this,
                    [this, id] { Emit(MakeEvent(ControlEvent::Type::Clicked, id)); });
            input = button;
            break;
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(parent);
            // Also fires when the current row is set from code; SyncOne blocks the list's signals
            // while it does that.
            connect(list, &QListWidget::currentRowChanged, this, [this, id](int row) {
                Emit(MakeEvent(ControlEvent::Type::SelectionChanged, id, {}, row));
            });
            input = list;
            break;
        }
        case ControlKind::SpinButtons:
            input = new SpinArrows(parent, [this, id](bool up) {
                Emit(MakeEvent(up ? ControlEvent::Type::SpinUp : ControlEvent::Type::SpinDown, id));
            });
            break;
        case ControlKind::Picture: {
            auto* picture = new QLabel(parent);
            picture->setPixmap(ProgramPicture(ToQt(control.text), 48));
            input = picture;
            break;
        }
        case ControlKind::Group: {
            auto* group = new QGroupBox(parent);
            // The group's children are laid out inside the box but recorded in the same maps, so
            // Sync reaches them through the model's flat control list.
            BuildChildren(id, group);
            input = group;
            break;
        }
        case ControlKind::Sample:
            input = new SampleWidget(parent);
            break;
    }
    // The input itself is recorded, so WidgetFor, enabling and focus act on the field and not on
    // its caption.
    widgets_[id] = input;

    QWidget* cell = input;
    // Only text boxes and drop-downs take their caption as a separate label; labels, buttons,
    // check boxes and groups show it as their own text in SyncOne. An edit captioned "Name:"
    // becomes the label plus the edit, with the edit taking the spare width.
    const bool captioned = !control.caption.empty() && (control.kind == ControlKind::Edit ||
                                                        control.kind == ControlKind::DropDown ||
                                                        control.kind == ControlKind::MultiLineEdit);
    if (captioned) {
        cell = new QWidget(parent);
        auto* layout = new QHBoxLayout(cell);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(4);
        auto* label = new QLabel(ToQt(control.caption), cell);
        // A mnemonic in the caption moves the focus to the field.
        label->setBuddy(input);
        input->setParent(cell);
        layout->addWidget(label);
        layout->addWidget(input, 1);
    }
    // Hiding a control in SyncOne hides this cell, caption included; for an uncaptioned control
    // cell and input are the same widget.
    cells_[id] = cell;
    return cell;
}

// Only edits, multi-line edits and editable drop-downs are registered here.
void PageView::WatchFocus(QWidget* box, ControlId id) {
    boxes_[box] = id;
    box->installEventFilter(this);
}

QWidget* PageView::WidgetFor(ControlId id) const {
    auto it = widgets_.find(id);
    return it == widgets_.end() ? nullptr : it->second;
}

void PageView::Sync() {
    syncing_ = true;
    for (const Control& control : model_.Controls())
        SyncOne(control);
    syncing_ = false;
    // The focus moves only when the serial differs from the last one seen, so a request is applied
    // once although Sync runs many times: serial 3 seen, the model raises it to 4, the focus
    // moves, and later Syncs at 4 leave it alone.
    if (model_.FocusSerial() != focusSerial_) {
        focusSerial_ = model_.FocusSerial();
        // A request naming no built control moves nothing.
        if (QWidget* widget = WidgetFor(model_.FocusRequest()))
            widget->setFocus();
    }
}

void PageView::SyncOne(const Control& control) {
    QWidget* widget = WidgetFor(control.id);
    // Controls that have no widget are skipped; every control that has one also has a cell, as
    // Build sets both.
    if (!widget)
        return;
    cells_[control.id]->setVisible(control.visible);
    widget->setEnabled(control.enabled);
    widget->setToolTip(ToQt(control.tooltip));
    const QString caption = ToQt(control.caption);

    switch (control.kind) {
        case ControlKind::Label:
            static_cast<QLabel*>(widget)->setText(caption);
            break;
        case ControlKind::Edit: {
            auto* edit = static_cast<QLineEdit*>(widget);
            // A limit of zero or less means none from the model; 32767 is QLineEdit's own default
            // maximum.
            edit->setMaxLength(control.maxLength > 0 ? control.maxLength : 32767);
            edit->setReadOnly(control.readOnly);
            // setText moves the cursor to the end, so it is called only when the text differs,
            // keeping the cursor where the user is typing.
            if (edit->text() != ToQt(control.text))
                edit->setText(ToQt(control.text));
            break;
        }
        case ControlKind::MultiLineEdit: {
            auto* edit = static_cast<QPlainTextEdit*>(widget);
            edit->setReadOnly(control.readOnly);
            const QString text = ToDisplayLines(control.text);
            // Compared in display form, so model text with CR LF that matches the box does not
            // reset it.
            if (edit->toPlainText() != text) {
                const QSignalBlocker block(edit);
                edit->setPlainText(text);
            }
            break;
        }
        case ControlKind::DropDown: {
            auto* combo = static_cast<QComboBox*>(widget);
            // The blocker keeps clear, addItems and setCurrentIndex from raising editTextChanged
            // while the box is refilled.
            const QSignalBlocker block(combo);
            QStringList items;
            for (const std::string& item : control.items)
                items << ToQt(item);
            QStringList shown;
            for (int i = 0; i < combo->count(); ++i)
                shown << combo->itemText(i);
            // Items are rebuilt only when their texts differ from what is shown.
            if (shown != items) {
                combo->clear();
                combo->addItems(items);
                // Never narrower than its longest item ("Stretching sphere").
                combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
                // The minimum width is pinned to the hint of the refilled box, so the layout never
                // squeezes it below its longest item.
                combo->setMinimumWidth(combo->sizeHint().width());
            }
            combo->setCurrentIndex(control.selected);
            // Set after the index, because choosing an index replaces the edit text with that
            // item's.
            if (control.editable && combo->currentText() != ToQt(control.text)) {
                combo->setEditText(ToQt(control.text));
            }
            break;
        }
        case ControlKind::CheckBox:
        case ControlKind::Radio: {
            auto* button = static_cast<QAbstractButton*>(widget);
            button->setText(caption);
            // setChecked raises no clicked, so syncing never sends a Toggled event.
            button->setChecked(control.checked);
            break;
        }
        case ControlKind::Button:
            static_cast<QPushButton*>(widget)->setText(caption);
            break;
        case ControlKind::ColourButton: {
            auto* button = static_cast<QPushButton*>(widget);
            button->setText(caption);
            button->setIcon(Swatch(control.colour));
            break;
        }
        case ControlKind::ListBox: {
            auto* list = static_cast<QListWidget*>(widget);
            const QSignalBlocker block(list);
            QStringList items;
            for (const std::string& item : control.items)
                items << ToQt(item);
            QStringList shown;
            for (int i = 0; i < list->count(); ++i)
                shown << list->item(i)->text();
            if (shown != items) {
                list->clear();
                list->addItems(items);
            }
            list->setCurrentRow(control.selected);
            break;
        }
        case ControlKind::Group:
            static_cast<QGroupBox*>(widget)->setTitle(caption);
            break;
        case ControlKind::Sample:
            static_cast<SampleWidget*>(widget)->SetSample(ToQt(control.text), control.font);
            break;
        // Nothing to copy beyond visibility, enabling and tooltip; a picture is set once when
        // built.
        case ControlKind::SpinButtons:
        case ControlKind::Picture:
            break;
    }
}

}  // namespace velk
