#pragma once
// The stock store; registered by an admin sign-in before the inventory controller and removed after it.

#include <QObject>

class InventoryService : public QObject
{
    Q_OBJECT
public:
    explicit InventoryService(QObject *parent = nullptr);
};
