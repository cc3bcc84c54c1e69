#pragma once
// The pick bar of the image field: a rounded box whose border is stronger once images are held, and which
// takes the brand colour's border and a faint tint of it under the mouse (200 ms). A tap anywhere on it
// runs its action.

#include "core/common/widgets/hover_widget.h"

class HoverLift;

class ImagePickBar : public HoverWidget
{
    Q_OBJECT
public:
    static constexpr int kHoverMs = 200;

    ImagePickBar(std::function<void()> onTap, QWidget *parent = nullptr);

    void setHoldsImages(bool holds);
    // The border and fill as drawn now.
    QColor borderColour() const;
    QColor fillColour() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void onHoverChanged(bool hovered) override;

private:
    HoverLift *_emphasis;
    bool _holdsImages = false;
};
