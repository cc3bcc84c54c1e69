#pragma once
// The inventory screen's controller; registered by an admin sign-in and removed at sign-out.

#include <QObject>

class InventoryController : public QObject
{
    Q_OBJECT
public:
    explicit InventoryController(QObject *parent = nullptr);
};
