/*
 * Keeps no list of its own: a pending reset is a named child timer of its owner, so the object
 * tree finds it, cancels it and destroys it along with the owner.
 */
#include "gui/helpers/deferred_form_reset.h"

#include <QTimer>

namespace DeferredFormReset
{

void schedule(QObject *owner, const QString &name, std::chrono::milliseconds delay,
              std::function<void()> reset)
{
    cancel(owner, name);
    auto *timer = new QTimer(owner);
    timer->setObjectName(name);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, owner, [timer, reset = std::move(reset)] {
        timer->deleteLater();
        // With the name cleared first, a reset that schedules or cancels the same name cannot find
        // and delete the timer whose slot is still running.
        timer->setObjectName(QString()); // no longer pending
        reset();
    });
    timer->start(delay);
}

void cancel(QObject *owner, const QString &name)
{
    delete owner->findChild<QTimer *>(name, Qt::FindDirectChildrenOnly);
}

bool isPending(const QObject *owner, const QString &name)
{
    return owner->findChild<QTimer *>(name, Qt::FindDirectChildrenOnly) != nullptr;
}

} // namespace DeferredFormReset
