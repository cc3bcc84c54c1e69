#include "features/tunzo_user/widgets/guest_screen_bar.h"

#include "gui/frame/sub_screen_app_bar.h"

QWidget *guestScreenBar(const QString &title, QWidget *parent)
{
    return new SubScreenAppBar({.title = title}, parent);
}
