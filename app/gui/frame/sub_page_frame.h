#pragma once
// The frame of a page opened from a menu on a narrow window (settings, staff, support, loyalty): the page
// frame without its app bar, the sub-page app bar with the title (and an optional Save action) and the body
// scrolling below it.

#include <QString>
#include <functional>

class QWidget;

// `body` in a scroll view inside the page frame, under the sub-page app bar titled `title`; `onSave` adds the
// bar's Save action.
QWidget *subPageFrame(const QString &title, QWidget *body, std::function<void()> onSave = {});
