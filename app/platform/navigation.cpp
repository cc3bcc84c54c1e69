#include "platform/navigation.h"

#include "platform/navigator.h"

namespace Navigation
{

QString currentRoute()
{
    return Navigator::instance().currentRoute();
}

bool back()
{
    return Navigator::instance().back();
}

bool isDialogOpen()
{
    return Navigator::instance().isDialogOpen();
}

void closeDialog()
{
    Navigator::instance().closeDialog();
}

} // namespace Navigation
