/*
 * Loads modules by name on first use, from the folder that holds the application's own library,
 * and looks up their symbols.
 */
#include "platform/optional_module.h"

#include "platform/app_library_path.h"
#include "platform/dev_log.h"

#include <QHash>
#include <QLibrary>
#include <QSet>

namespace OptionalModule
{

namespace
{

QSet<QString> &withheldModules()
{
    static QSet<QString> withheld;
    return withheld;
}

} // namespace

void setWithheld(const QString &name, bool withheld)
{
    if (withheld)
        withheldModules().insert(name);
    else
        withheldModules().remove(name);
}

void *resolve(const QString &name, const char *symbol)
{
    // Checked at each lookup, so withholding also affects a module that is already loaded.
    if (withheldModules().contains(name))
        return nullptr;
    // A loaded module stays loaded: objects it made may live until the program ends.
    static QHash<QString, QLibrary *> loaded;
    // A reference into the table: a library that failed to load stays recorded too, so the load is
    // neither tried nor logged again.
    QLibrary *&library = loaded[name];
    if (!library) {
        const QString folder = QString::fromStdU16String(appLibraryPath().parent_path().u16string());
        library = new QLibrary(folder + u'/' + name);
        if (!library->load())
            devLog(
                QStringLiteral("⚠️ Module %1 could not be loaded: %2").arg(name, library->errorString()));
    }
    return library->isLoaded() ? reinterpret_cast<void *>(library->resolve(symbol)) : nullptr;
}

} // namespace OptionalModule
