#pragma once
// The hover wrapper that clickable cards are built on: it tracks whether the pointer is over it, shows the
// clicking hand when it has a tap action, and reports taps anywhere inside its bounds. With a tap action it
// also takes keyboard focus and treats Enter and Space as a tap.

#include <QWidget>
#include <functional>

class HoverWidget : public QWidget
{
    Q_OBJECT
public:
    using Builder = std::function<void(bool hovered)>;

    explicit HoverWidget(QWidget *parent = nullptr);
    HoverWidget(Builder builder, std::function<void()> onTap, QWidget *parent = nullptr);

    // Called at once and again on every change of the hovered flag.
    void setBuilder(Builder builder);
    void setOnTap(std::function<void()> onTap);
    bool hasTapAction() const { return bool(_onTap); }
    bool isHovered() const { return _hovered; }

Q_SIGNALS:
    void hoveredChanged(bool hovered);
    void tapped();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    virtual void onHoverChanged(bool hovered);

private:
    void setHovered(bool hovered);
    void tap();

    Builder _builder;
    std::function<void()> _onTap;
    bool _hovered = false;
    bool _pressed = false;
};
