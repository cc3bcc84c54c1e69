#pragma once
// One icon glyph drawn at a fixed size in one colour, optionally scaled about its centre.

#include "gui/theme/app_icons.h"

#include <QWidget>

class IconView : public QWidget
{
    Q_OBJECT
public:
    IconView(AppIcon icon, const QColor &colour, int size, QWidget *parent = nullptr);

    void setIcon(AppIcon icon);
    void setColour(const QColor &colour);
    void setScale(qreal scale);
    AppIcon icon() const { return _icon; }
    QColor colour() const { return _colour; }
    qreal scale() const { return _scale; }

    QSize sizeHint() const override { return {_size, _size}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    AppIcon _icon;
    QColor _colour;
    int _size;
    qreal _scale = 1.0;
};
