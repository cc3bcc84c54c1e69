#pragma once
// The reset of a form page's fields a moment after the page was left (so the closing page does not blank
// out while it animates away), cancelled when the form opens again before then, so a reopened form is
// never cleared under the user. The pending reset is a named timer owned by the form's controller.
//
//   DeferredFormReset::cancel(controller, "menuFormReset");                       // the page opens
//   DeferredFormReset::schedule(controller, "menuFormReset", 300ms, [c] { c->resetController(); });

#include <QObject>
#include <QString>
#include <chrono>
#include <functional>

namespace DeferredFormReset
{

// Runs `reset` after `delay` unless cancelled first; a pending reset of the same name starts over.
void schedule(QObject *owner, const QString &name, std::chrono::milliseconds delay,
              std::function<void()> reset);
void cancel(QObject *owner, const QString &name);
bool isPending(const QObject *owner, const QString &name);

} // namespace DeferredFormReset
