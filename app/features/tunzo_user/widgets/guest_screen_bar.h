#pragma once
// The app bar of the guest's notification, feedback and rewards screens: a back arrow and the screen's title.

class QString;
class QWidget;

QWidget *guestScreenBar(const QString &title, QWidget *parent);
