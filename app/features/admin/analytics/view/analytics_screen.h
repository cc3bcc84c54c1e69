#pragma once
// The analytics section's page: the page frame without a back button around the analytics body.

#include <QWidget>

class AnalyticsWidget;

class AnalyticsScreen : public QWidget
{
    Q_OBJECT
public:
    explicit AnalyticsScreen(QWidget *parent = nullptr);

    AnalyticsWidget *body() const { return _body; }

private:
    AnalyticsWidget *_body;
};
