#pragma once
// The table-QR colour theme of this device: a preview of the gradient, the five preset palettes and the two
// custom colours, each edited in the colour dialog. Every choice is kept at once.

#include <QWidget>

class TableQrTheme;
class QGridLayout;

class TableQrThemeDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit TableQrThemeDesktop(bool embedded = true, QWidget *parent = nullptr);

private:
    void refresh();
    void editColour(bool start);

    TableQrTheme &_theme;
    QWidget *_preview;
    QList<QWidget *> _presets;
    QList<QWidget *> _tiles;
};
