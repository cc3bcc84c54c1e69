#pragma once
// The categories' controller; registered by an admin sign-in and removed at sign-out.

#include <QObject>

class CategoriesController : public QObject
{
    Q_OBJECT
public:
    explicit CategoriesController(QObject *parent = nullptr);
};
