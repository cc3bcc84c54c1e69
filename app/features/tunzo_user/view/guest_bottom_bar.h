#pragma once
// The floating bottom bar of a guest page, over `page`: it follows the visit's cart and the guest's
// orders, and its "Need Assistance?" opens the assistance dialog of the visit over the page.

class CartBottomButton;
class QWidget;
class UserOrderController;

CartBottomButton *addGuestBottomBar(QWidget *page, UserOrderController *visit);
