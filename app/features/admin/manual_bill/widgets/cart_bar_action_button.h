#pragma once
// A button of the mobile bill bar: white with a thin border, its label upper-cased and bold. Active, border
// and label are in the brand colour; inactive, in the brand colour at 40 % opacity. It stays pressable
// either way: what an inactive press does is the owner's choice.

#include <QPushButton>
#include <functional>

class CartBarActionButton : public QPushButton
{
    Q_OBJECT
public:
    CartBarActionButton(const QString &label, std::function<void()> onTap, bool isActive = true,
                        QWidget *parent = nullptr);

    bool isActive() const { return _active; }
    void setActive(bool active);

private:
    bool _active = true;
};
