#pragma once
// The tappable card of the counter screens: a rounded white card with a faint border and a soft shadow of
// its accent colour (and, optionally, a strip of that colour along its top). While the pointer is over it
// the card rises by 5 pixels, its border takes the accent colour and its shadow grows.

#include "gui/kit/hover_widget.h"

#include <QColor>

class HoverLift;
class QVBoxLayout;

class LiftingCard : public HoverWidget
{
    Q_OBJECT
public:
    static constexpr int kRise = 5;

    struct Look {
        QColor accent;
        QColor border;
        bool topStrip = false;
        int radius = 12;
        int padding = 8;
    };
    LiftingCard(Look look, std::function<void()> onTap, QWidget *parent = nullptr);

    // Where the card's content goes.
    QVBoxLayout *content() const { return _content; }
    void setAccent(const QColor &accent);

protected:
    void paintEvent(QPaintEvent *) override;
    void onHoverChanged(bool hovered) override;

private:
    void applyLift(qreal progress);

    Look _look;
    QVBoxLayout *_content;
    HoverLift *_lift;
};
