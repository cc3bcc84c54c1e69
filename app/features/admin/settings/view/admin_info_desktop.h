#pragma once
// The signed-in user's details: the avatar, name and role, contact information with an Edit button that opens
// the profile form, and when the account was created and last changed. Follows the signed-in account.

#include <QWidget>

class QVBoxLayout;

class AdminInfoDesktop : public QWidget
{
    Q_OBJECT
public:
    explicit AdminInfoDesktop(QWidget *parent = nullptr);

private:
    void rebuild();

    QWidget *_card = nullptr;
    QVBoxLayout *_layout;
};
