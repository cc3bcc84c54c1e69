#pragma once
// Small text pieces of the guest pages: a plain label in a colour and font, a thin divider, money texts and
// the frame of a guest sub-page (its app bar with a back arrow and title, the body, an optional bottom bar).

#include <QColor>
#include <QFont>
#include <QString>

class QFrame;
class QLabel;
class QWidget;
struct GuestReach;

// A plain-text label; `objectName` names it for tests and its text is what a screen reader reads.
QLabel *guestLabel(const QString &text, const QColor &colour, const QFont &font, QWidget *parent,
                   const QString &objectName = {});
// A tool tip that shows `text` as it stands: a tool tip would read tags in it as markup.
QString plainToolTip(const QString &text);
// A one-pixel grey rule across the parent's width.
QFrame *guestDivider(QWidget *parent);
// "₹" and `amount` with exactly `decimals` digits after the point ("₹12.50").
QString rupeeText(double amount, int decimals = 2);
// The page: the guest app bar with a back arrow and `title`, `body` filling the middle and `bottomBar`
// (none: no bottom bar) pinned below it.
QWidget *guestSubPage(QWidget *page, const GuestReach &reach, const QString &title, QWidget *body,
                      QWidget *bottomBar = nullptr);
