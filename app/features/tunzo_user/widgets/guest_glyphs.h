#pragma once
// The glyphs of the guest's notification, feedback and rewards screens (a waste bin, a gift, a star, a
// crossed-out bell, a shop front), drawn in one colour from the application's icon font.

#include <QColor>
#include <QRectF>
#include <QWidget>

class QPainter;

enum class GuestGlyph { trash, gift, star, starOutline, bellOff, store };

namespace GuestGlyphs
{
void paint(QPainter &painter, GuestGlyph glyph, const QRectF &rect, const QColor &colour);
} // namespace GuestGlyphs

class GlyphView : public QWidget
{
    Q_OBJECT
public:
    GlyphView(GuestGlyph glyph, const QColor &colour, int size, QWidget *parent = nullptr);

    void setGlyph(GuestGlyph glyph, const QColor &colour);
    GuestGlyph glyph() const { return _glyph; }
    QSize sizeHint() const override { return {_size, _size}; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    GuestGlyph _glyph;
    QColor _colour;
    int _size;
};
