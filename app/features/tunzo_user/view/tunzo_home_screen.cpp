#include "features/tunzo_user/view/tunzo_home_screen.h"

TunzoHomeScreen::TunzoHomeScreen(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("tunzoHomeScreen"));
}
