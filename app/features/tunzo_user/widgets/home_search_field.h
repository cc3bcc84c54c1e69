#pragma once
// The home's search row: a box that looks like a search field and opens the search screen when tapped,
// and the food-type switch. The switch shows "Veg" (green, knob right) unless the visit's food-type filter
// is "non_veg", when it shows "Non-Veg" (red, knob left); a tap turns "Veg" into "non_veg" and "Non-Veg"
// into "veg" ("all" comes back only with a new visit).

#include <QAbstractButton>
#include <QPointer>
#include <QProperty>
#include <QWidget>

class QVariantAnimation;
class GuestMenu;

class FoodTypeSwitch : public QAbstractButton
{
    Q_OBJECT
public:
    explicit FoodTypeSwitch(GuestMenu *menu, QWidget *parent = nullptr);

    bool showsNonVeg() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void follow();

    QPointer<GuestMenu> _menu;
    QPropertyNotifier _filterNotifier;
    QVariantAnimation *_knob;
    qreal _knobAt = 1; // 1 right (veg), 0 left (non-veg)
};

class HomeSearchField : public QWidget
{
    Q_OBJECT
public:
    explicit HomeSearchField(GuestMenu *menu, QWidget *parent = nullptr);
};
