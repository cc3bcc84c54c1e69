#pragma once
// A frameless scroll area whose content takes the area's width: the scrolling body of a form or page.

#include <QScrollArea>

inline QScrollArea *plainScrollArea(QWidget *content)
{
    auto *scroll = new QScrollArea;
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    return scroll;
}
