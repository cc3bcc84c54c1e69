#pragma once
// The frames the support and About pages share: a scrolling column of limited width, the wide page with the
// staff header bar above it, and the narrow page under its own app bar.

#include <QString>

class QWidget;

namespace InfoPageFrames
{

// `content` centred at most `maxWidth` wide with `padding` around it, optionally scrolling.
QWidget *centred(QWidget *content, int maxWidth, int padding, bool scrolling);
// The wide page: the page frame on white, with the staff header bar above `body` when `withHeader`.
QWidget *widePage(QWidget *body, bool withHeader);
// The narrow page: the page frame on white under the sub-page app bar titled `title`.
QWidget *narrowPage(const QString &title, QWidget *body);

} // namespace InfoPageFrames
