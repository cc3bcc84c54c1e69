#pragma once
// The restaurant profile and settings controller; registered by an admin sign-in and removed at sign-out.

#include <QObject>

class AdminProfileController : public QObject
{
    Q_OBJECT
public:
    explicit AdminProfileController(QObject *parent = nullptr);
};
