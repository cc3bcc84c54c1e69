#pragma once
// The application library's entry, called by the host once its window exists.

#include <QtGlobal>

class QWidget;

// Starts the application with the command-line arguments (UTF-8, without the program name) and returns the
// root view that the host places in its window. Ownership of the root view passes to the host.
extern "C" Q_DECL_EXPORT QWidget *tunzoAppMain(int argc, const char *const *argv);
