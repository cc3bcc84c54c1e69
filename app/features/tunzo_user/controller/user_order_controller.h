#pragma once
// The guest's ordering controller, registered by the customer home page's binding.

#include <QObject>

class UserOrderController : public QObject
{
    Q_OBJECT
public:
    explicit UserOrderController(QObject *parent = nullptr);
};
