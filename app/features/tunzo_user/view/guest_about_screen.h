#pragma once
// The About page as the guest reaches it from the drawer: the product's story under the customer app bar that
// every guest page carries. The story itself is the staff's About content, which the shell hands over.

#include <QWidget>

struct GuestReach;

class GuestAboutScreen : public QWidget
{
    Q_OBJECT
public:
    GuestAboutScreen(QWidget *about, const GuestReach &reach, QWidget *parent = nullptr);
};
