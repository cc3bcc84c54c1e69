#pragma once
// Widgets that take clicks themselves (cards, tiles) are buttons to screen readers and test tools: the
// accessible role Button and the press action, which clicks the widget in its middle the way the pointer
// does. The click is posted, not sent, so a press that closes or deletes the widget runs in the event loop
// like any other click and never inside the accessibility layer's call. A pop-up the widget opens (its menu)
// is listed among its children while it is shown: pop-ups belong to no window of the tree otherwise.

class QWidget;

namespace PressableAccessible
{

// Makes `widget` pressable while `pressable` is true (a plain widget while false), and again whenever the
// answer changes. Call it first in the constructor of a class with its own meta-object (Q_OBJECT), before
// the widget is named: Qt makes the widget's node for the class being built at the first question (naming
// asks one), and a node made before the mark stays a plain one. Nodes are never dropped to be made again:
// dropping one makes Qt forget the nodes of the widget's base classes too, which a screen reader may have
// been told about and would read after the widget is gone.
void mark(QWidget *widget, bool pressable = true);

} // namespace PressableAccessible
