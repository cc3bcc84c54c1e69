#pragma once
// The analytics screens' controller; registered with the admin home and removed at sign-out.

#include <QObject>

class AnalyticsController : public QObject
{
    Q_OBJECT
public:
    explicit AnalyticsController(QObject *parent = nullptr);
};
