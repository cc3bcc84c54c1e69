#pragma once
// The small pieces the analytics cards are made of: a styled text, a pill, a tinted icon tile and a share
// bar (a rounded track filled from the left to a fraction, in one colour or a left-to-right gradient; one
// given a grow time and continuing from an earlier bar moves its fill from that bar's width).

#include "gui/theme/app_icons.h"

#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QWidget>

class QHBoxLayout;
class QLayout;

namespace ChartParts
{
QLabel *text(const QString &value, int size, QFont::Weight weight, const QColor &colour);
// A rounded label: text on a fill, optionally bordered (a PillLabel).
QLabel *pill(const QString &value, int size, const QColor &colour, const QColor &fill,
             const QColor &border = Qt::transparent, int radius = 20);
// A row of the cards' lists: its line, 6 pixels, then its bar, and 14 pixels below.
QWidget *rowOverBar(const QString &name, QLayout *line, QWidget *bar);
// A 1-pixel horizontal line in the colour.
QWidget *line(const QColor &colour);
// A line that starts with a rounded marker in the colour (a dot or a small square) and 8 pixels of space.
QHBoxLayout *markedLine(const QColor &colour, int size, int radius);
} // namespace ChartParts

// A frame painted as a rounded fill in a 1-pixel border (none when the border is transparent).
class PanelFrame : public QFrame
{
    Q_OBJECT
public:
    PanelFrame(const QColor &fill, const QColor &border, int radius, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QColor _fill;
    QColor _border;
    int _radius;
};

// A label painted on a rounded fill in a thin border, its text in the palette's colour. The colours come from
// the caller (a payment method's or a category's own), so it paints them rather than take a style sheet.
class PillLabel : public QLabel
{
    Q_OBJECT
public:
    PillLabel(const QString &text, const QColor &fill, const QColor &border, int radius,
              QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor _fill;
    QColor _border;
    int _radius;
};

class IconTile : public QWidget
{
    Q_OBJECT
public:
    IconTile(AppIcon icon, const QColor &colour, const QColor &fill, int size, int iconSize, int radius,
             QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    AppIcon _icon;
    QColor _colour;
    QColor _fill;
    int _iconSize;
    int _radius;
};

class AnimatedValue;

class ShareBar : public QWidget
{
    Q_OBJECT
public:
    ShareBar(double fraction, const QColor &from, const QColor &to, int height, int radius, int growMs = 0,
             QWidget *parent = nullptr);

    double fraction() const { return _fraction; }
    // The fraction drawn now.
    double shownFraction() const;
    void continueFrom(const ShareBar &before);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    double _fraction;
    AnimatedValue *_shown = nullptr; // only with a grow time
    QColor _from;
    QColor _to;
    int _radius;
};
