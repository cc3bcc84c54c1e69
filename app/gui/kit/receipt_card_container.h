#pragma once
// The receipt card: white paper with rounded top corners, a zig-zag lower edge of 6-pixel teeth, a teal
// edge and a soft shadow, around one child. The child is laid out with 10 pixels free below it (so it ends
// above the teeth) and clipped to the outline. The outline and the clip are made again only when the card's
// size changes. Shared by the guest's invoice preview and the counter invoice's preview.
//
//   auto *card = new ReceiptCardContainer(new InvoicePreviewWidget(data));

#include <QPainterPath>
#include <QWidget>

// The card's outline for a size in logical pixels: corners of radius 12 at the top, then n = ⌊w / 10⌋
// (at least 1) teeth of width w / n and depth 6 along the bottom, from right to left. Empty for a size
// without width or height.
QPainterPath getReceiptPath(const QSizeF &size);

class ReceiptCardContainer : public QWidget
{
    Q_OBJECT
public:
    // Room around the outline for its shadow, in logical pixels.
    static constexpr int kShadowRoom = 4;
    static constexpr int kBelowChild = 10;
    static constexpr int kSideRoom = kShadowRoom + 2; // the shadow's room and the edge's

    explicit ReceiptCardContainer(QWidget *child, QWidget *parent = nullptr);

    // The width the child gets in a card `cardWidth` wide.
    static int childWidth(int cardWidth) { return cardWidth - 2 * kSideRoom; }

    QWidget *child() const { return _child; }
    // The outline as last painted, in the card's own coordinates.
    const QPainterPath &outline() const { return _outline; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QRect outlineRect() const;
    void updateOutline();
    void clipChild();

    QWidget *_child;
    QSize _outlineSize;
    QPainterPath _outline;
    QRect _clippedGeometry;
    QSize _clippedOutlineSize;
};
