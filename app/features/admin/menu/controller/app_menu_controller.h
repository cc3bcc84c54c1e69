#pragma once
// The menu list's controller; registered by an admin sign-in and removed at sign-out.

#include <QObject>

class AppMenuController : public QObject
{
    Q_OBJECT
public:
    explicit AppMenuController(QObject *parent = nullptr);
};
