#pragma once
// The form's boxes in reading order, two to a line while the wrap is at least `twoColumnMinWidth` logical
// pixels wide and one to a line below that; 20 pixels between boxes and between lines.

#include <QList>
#include <QWidget>

class QGridLayout;

class MenuFieldWrap : public QWidget
{
    Q_OBJECT
public:
    MenuFieldWrap(QList<QWidget *> boxes, int twoColumnMinWidth, QWidget *parent = nullptr);

    int columns() const { return _columns; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void arrange(int columns);

    QList<QWidget *> _boxes;
    int _twoColumnMinWidth;
    int _columns = 0;
    QGridLayout *_grid;
};
