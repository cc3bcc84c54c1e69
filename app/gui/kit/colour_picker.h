#pragma once
// The colour picker of the theme dialogs: a saturation-value square and a hue slider, no opacity. A picked
// colour is opaque; until the user moves the picker it gives back the colour it started from.

#include <QColor>
#include <QWidget>

class QSlider;

class SaturationValueSquare : public QWidget
{
    Q_OBJECT
public:
    explicit SaturationValueSquare(QWidget *parent = nullptr);
    void setHue(int hue);
    void setSaturationValue(int saturation, int value);
    int saturation() const { return _saturation; }
    int value() const { return _value; }

Q_SIGNALS:
    void changed();

protected:
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void pickAt(QPointF point);

    int _hue = 0;
    int _saturation = 255;
    int _value = 255;
};

class ColourPicker : public QWidget
{
    Q_OBJECT
public:
    explicit ColourPicker(const QColor &start, QWidget *parent = nullptr);
    QColor colour() const;

Q_SIGNALS:
    void colourChanged(const QColor &colour);

private:
    SaturationValueSquare *_square;
    QSlider *_hue;
    QColor _start; // given back unchanged until the user moves the picker
    bool _moved = false;
};
