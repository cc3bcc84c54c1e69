#pragma once
// The steps that register the admin feature controllers at an admin sign-in and remove them at the sign-out.
// The sign-in controller names no feature: the composition root installs the two ordered tables
// (shell/admin_controller_table.h) before the sign-in controller is made, and each new sign-in controller
// takes the installed ones. None installed means an admin sign-in registers nothing.

#include <QString>
#include <QVector>
#include <functional>

struct AdminControllerStep {
    QString name;
    std::function<void()> run;
};

namespace AdminControllerSteps
{

void install(QVector<AdminControllerStep> registrations, QVector<AdminControllerStep> removals);
const QVector<AdminControllerStep> &registrations();
const QVector<AdminControllerStep> &removals();

} // namespace AdminControllerSteps
