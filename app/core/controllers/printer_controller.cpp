/*
 * Passes the parent on to QObject; the properties hold their own defaults.
 */
#include "core/controllers/printer_controller.h"

PrinterController::PrinterController(QObject *parent) : QObject(parent) {}
