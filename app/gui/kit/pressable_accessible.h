#pragma once
// Widgets that take clicks themselves (cards, tiles) are buttons to screen readers and test tools: the
// accessible role Button and the press action, which clicks the widget in its middle the way the pointer
// does. The click is posted, not sent, so a press that closes or deletes the widget runs in the event loop
// like any other click and never inside the accessibility layer's call. A pop-up the widget opens (its menu)
// is listed among its children while it is shown: pop-ups belong to no window of the tree otherwise.

class QWidget;

namespace PressableAccessible
{

// Makes `widget` pressable while `pressable` is true (a plain widget while false); call it before anything
// reads the widget's accessible interface (in its constructor), and again whenever the answer changes.
void mark(QWidget *widget, bool pressable = true);

} // namespace PressableAccessible
