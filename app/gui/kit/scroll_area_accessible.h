#pragma once
// The accessible node of every scroll area. Qt's own lists the viewport and the scroll bars that are shown,
// and hands out its children by index without checking it: a screen reader that counted the children before
// a page change (a scroll bar went) and asks for the last one after it reads past the list and crashes the
// program. This node lists the same children and answers an index out of range with no child, as every
// other node does.

namespace ScrollAreaAccessible
{

// Makes scroll areas of every class use this node; call it once, before the first window is shown.
void install();

} // namespace ScrollAreaAccessible
