#pragma once
// The navigator's page stack and dialogs as seen by code that holds no widgets (services, sync,
// controllers): which route is on top, whether a dialog is open, and the steps that close them.

#include <QString>

namespace Navigation
{

QString currentRoute();
bool back(); // closes the top page when there is one below it
bool isDialogOpen();
void closeDialog(); // the top dialog, with a null result

} // namespace Navigation
