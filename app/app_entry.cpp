/*
 * Converts the host's UTF-8 arguments to Qt strings and hands them to startApplication.
 */
#include "app_entry.h"

#include "app_startup.h"

#include <QStringList>

QWidget *tunzoAppMain(int argc, const char *const *argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromUtf8(argv[i]);
    return startApplication(arguments);
}
