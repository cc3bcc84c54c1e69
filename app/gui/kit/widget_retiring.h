#pragma once
// Widgets taken out of a page while one of them may still be running the event that asked for the change
// (a tap inside it): they are deleted when control is back in the event loop.

class QLayout;
class QWidget;

// Puts `next` where `current` stands in `layout` (appends it when there is none yet) and deletes the old one
// later.
void replaceWidgetLater(QLayout *layout, QWidget *&current, QWidget *next);
