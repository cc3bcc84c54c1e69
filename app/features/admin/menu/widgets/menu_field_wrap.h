#pragma once
// The form's boxes in reading order, two to a line while the wrap is at least `twoColumnMinWidth` logical
// pixels wide and one to a line below that; 20 pixels between boxes and between lines.

#include "gui/kit/reflow_grid.h"

class MenuFieldWrap : public ReflowGrid
{
    Q_OBJECT
public:
    MenuFieldWrap(QList<QWidget *> boxes, int twoColumnMinWidth, QWidget *parent = nullptr);
};
