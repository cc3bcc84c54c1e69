#pragma once
// A tool button showing one icon in place of a text. Its background and frame come from its style role; the
// icon is drawn over them in the button text colour the style sheet gives it, or in the colours set here.

#include "gui/theme/app_icons.h"

#include <QToolButton>

class GlyphButton : public QToolButton
{
    Q_OBJECT
public:
    GlyphButton(AppIcon icon, int glyphSize, QWidget *parent = nullptr);

    AppIcon glyph() const { return _glyph; }
    // The icon's colour; an invalid colour leaves it to the style sheet.
    void setColour(const QColor &colour);
    // The icon's colour under the pointer; an invalid colour keeps the resting one.
    void setHoverColour(const QColor &colour);
    // The colour the icon is drawn in now.
    QColor glyphColour() const;

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    AppIcon _glyph;
    QColor _colour;
    QColor _hoverColour;
    bool _hovered = false;
};
