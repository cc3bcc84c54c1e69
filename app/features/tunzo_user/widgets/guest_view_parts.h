#pragma once
// Small pieces the customer screens share: a plain text in a colour, a white page with its app bar on top.

#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QVBoxLayout;
class QWidget;

namespace GuestViewParts
{

// A plain (not rich) text in `font` and `colour`.
QLabel *label(const QString &text, const QFont &font, const QColor &colour, QWidget *parent);
// Gives `widget` a white background.
void paintWhite(QWidget *widget);
// Makes `page` white and lays it out as one column under `appBar`; the page's parts go below.
QVBoxLayout *pageColumn(QWidget *page, QWidget *appBar);

} // namespace GuestViewParts
