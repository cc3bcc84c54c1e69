#pragma once
// The release manifest the backend publishes for the Windows build: the latest version, the oldest version
// that may keep running, the installer's address and its SHA-256.

#include "core/models/json_value.h"

#include <QString>
#include <optional>

struct WindowsReleaseManifest {
    QString version;                                  // "version"
    QString minimumVersion = QStringLiteral("0.0.0"); // "minimumVersion"; an empty one reads as "0.0.0"
    QString url;                                      // "url": absolute address of the installer
    QString sha256;                                   // "sha256": hexadecimal, kept in lower case
    std::optional<QString> notes;                     // "notes"

    // Every field is read through its text form (the number 2 gives "2"); throws JsonReadError unless
    // `json` is an object.
    static WindowsReleaseManifest fromJson(JsonView json);
    Json toJson() const;

    // A manifest names a release only with a version and an installer address.
    bool isUsable() const { return !version.isEmpty() && !url.isEmpty(); }
};
