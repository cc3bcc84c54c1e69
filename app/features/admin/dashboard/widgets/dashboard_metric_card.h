#pragma once
// One figure of the admin home: title, value and a tinted icon circle. Below 140 pixels wide the icon stands
// above the value and the title; otherwise the title is over the value on the left and the icon on the
// right. Hovering lifts the card and tints its border with the card's colour; a click runs the card's action.

#include "gui/theme/app_icons.h"

#include <QAbstractButton>
#include <QColor>

class DashboardMetricCard : public QAbstractButton
{
    Q_OBJECT
public:
    static constexpr int kCompactBelow = 140;

    DashboardMetricCard(const QString &title, AppIcon icon, const QColor &colour, QWidget *parent = nullptr);

    QString title() const { return _title; }
    QString value() const { return _value; }
    void setValue(const QString &value);
    bool isCompact() const { return width() < kCompactBelow; }

    QSize sizeHint() const override { return {160, 96}; }

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    QString _title;
    QString _value = QStringLiteral("0");
    AppIcon _icon;
    QColor _colour;
    bool _hovered = false;
};
