#pragma once
// A notice the user is shown at start about data of this computer that was lost or reset. It counts as read
// only through its own OK: closed any other way (the top dialog closed from elsewhere, the program ended), it
// is shown again at the next start.

#include <QString>
#include <qcorotask.h>

// Opens the notice; true once its OK closed it.
QCoro::Task<bool> acknowledgedStartNotice(QString title, QString text);
