#pragma once
// An item view's accessible node lists its cells only, so the widgets it shows over them (an open editor,
// an index widget) are out of reach of screen readers and test tools. A container marked here lists them as
// its own children after its child widgets: the editor and, through it, its popup are in the tree.

class QAbstractItemView;
class QWidget;

namespace ItemViewEditorsAccessible
{

// `container` holds `view` (its direct child). Call it first in the container's constructor, before
// its child widgets are made: making one may ask for the container's node, and a node made before this
// call lists no editors (it is never dropped and made again; see PressableAccessible::mark).
void expose(QWidget *container, QAbstractItemView *view);

} // namespace ItemViewEditorsAccessible
