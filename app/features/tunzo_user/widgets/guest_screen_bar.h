#pragma once
// The frame parts of the guest's notification, feedback and rewards screens: the customer app bar with a back
// arrow and the screen's title, the column that keeps a body readable on a wide window, and the loading view.

#include "features/tunzo_user/widgets/guest_reach.h"

class QString;
class QWidget;

QWidget *guestScreenBar(const GuestReach &reach, const QString &title, QWidget *parent);

// The widest a body of these screens grows, in logical pixels.
inline constexpr int kGuestReadableWidth = 760;

// `content` at most kGuestReadableWidth wide, centred in the width it is given.
QWidget *guestReadableColumn(QWidget *content);

// The centred spinner of a body that loads; `name` is its object name, `label` what screen readers say.
QWidget *guestLoadingView(const QString &name, const QString &label);
