#pragma once
// A rounded card (white unless told) that follows the mouse: under the pointer its border moves to the
// hover colour and width, its fill to the hover fill, its shadow deepens and (optionally) it rises,
// animated. The shadow falls outside the card, as a drop shadow does, and takes no room in the layout; a
// rising card keeps `rise` pixels free above its box at rest. A tap action is optional.
//
//   auto *card = new HoverCard({.hoverBorder = AppTheme::withOpacity(teal, 0.5), .hoverBorderWidth = 1.5,
//                               .durationMs = 150}, onTap);

#include "gui/kit/hover_widget.h"
#include "gui/theme/app_theme_accents.h"

#include <QColor>

class HoverLift;
class QGraphicsDropShadowEffect;

class HoverCard : public HoverWidget
{
    Q_OBJECT
public:
    struct Look {
        QColor border = AppTheme::lightGrey;
        QColor hoverBorder; // invalid: the rest colour
        qreal borderWidth = 1.0;
        qreal hoverBorderWidth = 1.0;
        QColor fill = AppTheme::white;
        QColor hoverFill; // invalid: the rest fill
        QColor shadow = AppTheme::shadow(15);
        QColor hoverShadow = AppTheme::shadow(45);
        qreal shadowBlur = 6;
        qreal hoverShadowBlur = 16;
        int radius = 14;
        int rise = 0; // pixels the card moves up under the mouse
        int durationMs = 200;
    };

    explicit HoverCard(Look look, std::function<void()> onTap = {}, QWidget *parent = nullptr);

    void setLook(Look look);
    // 0 at rest, 1 under the mouse, in between while it moves.
    qreal hoverProgress() const;
    // The box as drawn now, and its border.
    QRectF cardRect() const;
    QColor borderColour() const;
    qreal borderWidth() const;
    QColor fillColour() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void onHoverChanged(bool hovered) override;

private:
    void place();

    Look _look;
    HoverLift *_lift;
    QGraphicsDropShadowEffect *_shadow;
};
