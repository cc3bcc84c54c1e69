#pragma once
// Parts of the program that need large system libraries (Qt Multimedia and the sound server, Qt Bluetooth,
// ZXing) are built as modules beside the application library and loaded on first use, so starting the
// program does not load those libraries before its first page is painted.

#include <QString>
#include <memory>

namespace OptionalModule
{

// The entry `symbol` of the module `name` ("tunzo_audio": libtunzo_audio.so or tunzo_audio.dll in the folder
// of the application library), or nullptr when the module or the entry is missing (logged once per module).
void *resolve(const QString &name, const char *symbol);

// A withheld module answers as a missing one does (without a log line), so tests can see what the program
// does without it; it is withheld until released again.
void setWithheld(const QString &name, bool withheld);

// Calls the module's entry `symbol`, a function taking nothing and returning a new T; null when missing.
template <class T> std::unique_ptr<T> create(const QString &name, const char *symbol)
{
    using Entry = T *(*)();
    auto entry = reinterpret_cast<Entry>(resolve(name, symbol));
    return std::unique_ptr<T>(entry ? entry() : nullptr);
}

} // namespace OptionalModule
