#pragma once
// One row of the side menu: a 22-pixel icon and the label, filled with the accent colour and ended by a white
// dot while selected, lightly lit while hovered; a click anywhere on the row runs it.

#include <QAbstractButton>
#include <QPixmap>

class DrawerMenuItem : public QAbstractButton
{
    Q_OBJECT
public:
    DrawerMenuItem(const QPixmap &icon, const QString &label, bool isSelected, QWidget *parent = nullptr);

    bool isSelected() const { return _selected; }
    QSize sizeHint() const override { return {200, 48}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    QPixmap _icon;
    bool _selected;
    bool _hovered = false;
};
