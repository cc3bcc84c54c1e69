#include "platform/system_printing.h"

#include "platform/optional_module.h"

#include <stdexcept>

SystemPrinting &systemPrinting()
{
    static const std::unique_ptr<SystemPrinting> printing =
        OptionalModule::create<SystemPrinting>(QStringLiteral("tunzo_print"), "tunzoCreateSystemPrinting");
    if (!printing)
        throw std::runtime_error("the print module could not be loaded");
    return *printing;
}
