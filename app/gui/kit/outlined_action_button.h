#pragma once
// The outlined "Add Note" button of the customer cart: grey outline and text when idle; brand-coloured
// outline, text and a faint brand fill, grown to 103 %, while hovered.

#include <QAbstractButton>
#include <functional>

class HoverLift;

class OutlinedActionButton : public QAbstractButton
{
    Q_OBJECT
public:
    explicit OutlinedActionButton(std::function<void()> onPressed, QWidget *parent = nullptr);
    QSize sizeHint() const override;
    bool isHovered() const { return _hovered; }

protected:
    void paintEvent(QPaintEvent *) override;
    void enterEvent(QEnterEvent *) override;
    void leaveEvent(QEvent *) override;

private:
    std::function<void()> _onPressed;
    HoverLift *_hover;
    bool _hovered = false;
};
