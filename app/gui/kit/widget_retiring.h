#pragma once
// Widgets taken out of a page while one of them may still be running the event that asked for the change
// (a tap inside it): each is hidden and taken off its parent at once, so lookups no longer find it, and
// deleted when control is back in the event loop.

class QLayout;
class QWidget;

// Hides `widget`, takes it off its parent and deletes it later; the keyboard focus inside it goes to its
// parent, and the rest of a click that began on it reaches nothing (Navigator::controlRetired).
void retireLater(QWidget *widget);

// Empties `layout` (and the layouts inside it), retiring its widgets.
void clearLayoutLater(QLayout *layout);

// Puts `next` where `current` stands in `layout` (appends it when there is none yet) and retires the old one.
void replaceWidgetLater(QLayout *layout, QWidget *&current, QWidget *next);
