#pragma once
// The current restaurant's loyalty programme for the guest, from the visit's loyalty status: nothing while
// the programme is off; the programme's milestones for a guest without a record yet; otherwise the progress
// towards the next reward and, on the home, a note of the first ready reward, or in the cart the reward
// already on the open order, a toggle per ready reward, whether this order will count, and when progress
// updates. Rebuilt whenever the loyalty state, the chosen reward or the cart changes; the cart holds all
// three.
//
//   column->addWidget(new UserLoyaltyBanner(&visit.cart(), /*inCart=*/false, page));

#include <QPointer>
#include <QPropertyNotifier>
#include <QWidget>
#include <vector>

class QVBoxLayout;
class GuestCart;

class UserLoyaltyBanner : public QWidget
{
    Q_OBJECT
public:
    UserLoyaltyBanner(GuestCart *cart, bool inCart, QWidget *parent = nullptr);

    // Whether it shows anything at the moment.
    bool hasItems() const { return _itemCount > 0; }

private:
    void rebuild();
    QList<QWidget *> items(QWidget *parent) const;
    QList<QWidget *> cartSection(QWidget *parent) const;

    QPointer<GuestCart> _cart;
    bool _inCart;
    QVBoxLayout *_column = nullptr;
    int _itemCount = 0;
    std::vector<QPropertyNotifier> _notifiers;
};
