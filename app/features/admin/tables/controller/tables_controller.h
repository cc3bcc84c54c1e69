#pragma once
// The table management controller; registered by an admin sign-in and removed at sign-out.

#include <QObject>

class TablesController : public QObject
{
    Q_OBJECT
public:
    explicit TablesController(QObject *parent = nullptr);
};
