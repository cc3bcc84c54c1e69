#include "host_contract/host_window_close.h"

#include <QMetaObject>
#include <QWidget>

void askHostWindowToClose(void *nativeView)
{
    // Queued, as the Windows host's message is posted: the caller finishes first.
    QWidget *window = static_cast<QWidget *>(nativeView)->window();
    QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
}
