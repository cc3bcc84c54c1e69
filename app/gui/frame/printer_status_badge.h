#pragma once
// The printer icon of the headers with a dot that follows the printer's connection: grey with no printer,
// orange while connecting, green when connected, red on an error. Registers a PrinterController when none is
// registered. A tap asks for the printer settings.

#include "gui/kit/hover_widget.h"

#include <QProperty>

class PrinterController;

class PrinterStatusBadge : public HoverWidget
{
    Q_OBJECT
public:
    explicit PrinterStatusBadge(QWidget *parent = nullptr);

    QColor dotColour() const;

Q_SIGNALS:
    void settingsRequested();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void refresh();

    PrinterController *_controller;
    QPropertyNotifier _statusNotifier;
    QPropertyNotifier _nameNotifier;
};
