#pragma once
// The quantity stepper: a green box with a minus on the left, the quantity in the middle and a plus on the
// right. It reports quantity - 1 and quantity + 1 and sets no bounds: the owner decides. Given the item it
// counts, its minus and plus are named "One less <item>" and "One more <item>" (in the guest's language)
// for a screen reader. The minus and plus are as tall as the box.

#include <QWidget>
#include <functional>

class QLabel;

class ItemCounterButton : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        int quantity = 0;
        std::function<void(int)> onIncrement;
        std::function<void(int)> onDecrement;
        int width = 96;
        int height = 36;
        int iconSize = 18;
        QString itemName;
    };
    explicit ItemCounterButton(Options options, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *) override;

private:
    Options _options;
};
