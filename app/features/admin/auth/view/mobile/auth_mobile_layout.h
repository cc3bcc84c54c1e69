#pragma once
// The mobile layout of the sign-in flow's pages: the form alone, in its compact sizes; no banner is built.

#include <QWidget>

class AuthMobileLayout : public QWidget
{
    Q_OBJECT
public:
    explicit AuthMobileLayout(QWidget *form, QWidget *parent = nullptr);
};
