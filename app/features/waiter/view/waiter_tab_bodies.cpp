/*
 * Resolves a staff module to a widget: the page of the one builder held here, or a centred label
 * with the module's tab name when no page comes back.
 */
#include "features/waiter/view/waiter_tab_bodies.h"

#include <QLabel>

namespace WaiterTabBodies
{
namespace
{

PageBuilder &installedBuilder()
{
    static PageBuilder builder;
    return builder;
}

// A module whose page is not part of this build.
QWidget *unavailable(StaffModule module)
{
    auto *label = new QLabel(WaiterDashboardController::tabLabel(module));
    label->setObjectName(QStringLiteral("staffModulePending"));
    label->setAlignment(Qt::AlignCenter);
    return label;
}

} // namespace

void setPageBuilder(PageBuilder builder)
{
    installedBuilder() = std::move(builder);
}

QWidget *build(StaffModule module, bool desktop)
{
    // Calling an empty std::function throws, so the builder is tested first; a null page also
    // leads to the label.
    QWidget *page = installedBuilder() ? installedBuilder()(module, desktop) : nullptr;
    return page ? page : unavailable(module);
}

bool isBuiltForOneLayout(StaffModule module)
{
    return module == StaffModule::tables || module == StaffModule::menuStock;
}

} // namespace WaiterTabBodies
