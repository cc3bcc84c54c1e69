#pragma once
// What a Save, Update or Submit press runs: its work runs once at a time. A press while the work runs (the
// second press of a double click, before a busy overlay covers the button) starts nothing.
//
//   header.onSave = singleFlightAction([c] { return AddTableScreen::_onSave(c); });
//   save.onTap = singleFlightAction(controller, &LoyaltyController::saveProgram); // while it lives

#include <QPointer>
#include <functional>
#include <qcorotask.h>

std::function<void()> singleFlightAction(std::function<QCoro::Task<void>()> work);

namespace SingleFlightDetail
{
template <class Owner>
QCoro::Task<void> whileAlive(QPointer<Owner> owner, QCoro::Task<void> (Owner::*action)())
{
    if (owner)
        co_await (owner.data()->*action)();
}
} // namespace SingleFlightDetail

template <class Owner>
std::function<void()> singleFlightAction(Owner *owner, QCoro::Task<void> (Owner::*action)())
{
    return singleFlightAction(
        [owner = QPointer<Owner>(owner), action] { return SingleFlightDetail::whileAlive(owner, action); });
}
