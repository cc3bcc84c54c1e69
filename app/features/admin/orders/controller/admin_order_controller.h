#pragma once
// The order board's controller; registered by an admin sign-in and removed at sign-out.

#include <QObject>

class AdminOrderController : public QObject
{
    Q_OBJECT
public:
    explicit AdminOrderController(QObject *parent = nullptr);
};
