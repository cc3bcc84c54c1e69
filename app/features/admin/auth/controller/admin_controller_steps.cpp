/*
 * Holds the two ordered step tables as function-local statics, built empty on first use, which
 * install replaces whole and the accessors hand out by reference.
 */
#include "features/admin/auth/controller/admin_controller_steps.h"

namespace AdminControllerSteps
{
namespace
{

QVector<AdminControllerStep> &registrationSteps()
{
    static QVector<AdminControllerStep> steps;
    return steps;
}

QVector<AdminControllerStep> &removalSteps()
{
    static QVector<AdminControllerStep> steps;
    return steps;
}

} // namespace

void install(QVector<AdminControllerStep> registrations, QVector<AdminControllerStep> removals)
{
    registrationSteps() = std::move(registrations);
    removalSteps() = std::move(removals);
}

// A reference into the shared table: the next install changes what it shows, so a holder keeps a
// copy.
const QVector<AdminControllerStep> &registrations()
{
    return registrationSteps();
}

const QVector<AdminControllerStep> &removals()
{
    return removalSteps();
}

} // namespace AdminControllerSteps
