#pragma once
// Empties a layout that is rebuilt from the counter bill's state. Its widgets are hidden and deleted once
// control is back in the event loop: the change that asks for the rebuild may come from one of them.

class QLayout;

void clearLayoutLater(QLayout *layout);
