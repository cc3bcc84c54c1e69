#pragma once
// The pill-shaped action button: an optional icon and a short white text on a filled colour; while hovered
// it lifts by 2 pixels, fades to 85 % and casts a soft shadow of its colour.

#include "gui/kit/hover_widget.h"
#include "gui/theme/app_icons.h"

#include <QColor>

class QLabel;
class HoverLift;

class ActionButtonWidget : public HoverWidget
{
    Q_OBJECT
public:
    struct Options {
        std::function<void()> onTap;
        QString text;
        AppIcon icon = AppIcon::add;
        QWidget *iconView = nullptr; // replaces the icon when given
        bool showIcon = false;
        QColor colour; // the brand colour when invalid
    };

    explicit ActionButtonWidget(Options options, QWidget *parent = nullptr);
    // The height of a button with a text: a bar that holds one on some pages and none on others keeps it.
    static int heightWithText();
    // The room above and below the drawn pill (the hover lift and the shadow): a control beside the button
    // inset by these margins stands as tall as the pill and level with it.
    static QMargins faceMargins();

    QString text() const { return _text; }
    QColor colour() const { return _colour; }

protected:
    void paintEvent(QPaintEvent *) override;
    void onHoverChanged(bool hovered) override;

private:
    void placeContent(qreal lift);

    QString _text;
    QColor _colour;
    HoverLift *_lift;
    int _sidePadding;
};
