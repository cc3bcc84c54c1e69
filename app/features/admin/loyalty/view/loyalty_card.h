#pragma once
// The white bordered card of the loyalty screens: an optional bold title with an optional icon button at its
// right, then the body.

#include <QFrame>

class QVBoxLayout;
class QAbstractButton;

class LoyaltyCard : public QFrame
{
    Q_OBJECT
public:
    LoyaltyCard(const QString &title, QWidget *body, QAbstractButton *iconButton = nullptr,
                QWidget *parent = nullptr);
};
