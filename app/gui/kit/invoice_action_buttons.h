#pragma once
// The action buttons of the invoice previews (the counter invoice's and the guest's): full-width coloured
// tiles for the side panel (InvoiceVerticalActionButton) and small teal icon-and-label buttons for the
// compact row (InvoiceCompactActionButton). Both lift 2 pixels while hovered and forward taps through
// HoverWidget.

#include "gui/kit/hover_widget.h"

#include <QColor>
#include <QPixmap>
#include <functional>

class QLabel;

// Draws the button's icon in a colour at a pixel size; an empty one draws the "add" icon.
using InvoiceActionIcon = std::function<QPixmap(const QColor &colour, int size)>;

class InvoiceVerticalActionButton : public HoverWidget
{
    Q_OBJECT
public:
    InvoiceVerticalActionButton(InvoiceActionIcon icon, const QString &label, QColor colour,
                                std::function<void()> onTap, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _colour;
};

class InvoiceCompactActionButton : public HoverWidget
{
    Q_OBJECT
public:
    InvoiceCompactActionButton(InvoiceActionIcon icon, const QString &label, std::function<void()> onTap,
                               QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
