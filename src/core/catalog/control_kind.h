#pragma once

namespace velk {

// The kinds of control a page is made of.
enum class ControlKind {
    Label,          // static text (caption)
    Edit,           // one-line edit box; caption is the label shown beside it
    MultiLineEdit,  // multi-line edit box
    DropDown,       // drop-down list (items, selected); editable lists keep typed text
    CheckBox,       // caption, checked
    Radio,          // caption, checked; radios of one parent and row group together
    Button,         // push button with caption
    ListBox,        // items, selected
    ColourButton,   // push button showing the colour held in `colour`
    SpinButtons,    // up/down arrows working on the control named by `buddy`
    Picture,        // a program image named by `text`
    Group,          // frame with caption around its children
    Sample,         // scroll-text sample area: `text` drawn with `font`
};

}  // namespace velk
