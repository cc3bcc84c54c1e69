/*
 * Maps the release manifest to and from JSON through one field table, so reading and writing use
 * the same keys, and normalises two values after reading.
 */
#include "features/app_update/windows_release_manifest.h"

#include "core/models/json_rules_extra.h"

using namespace json_rules;

namespace
{

constexpr auto kManifestFields = std::tuple{
    field(&WindowsReleaseManifest::version, "version", anyAsText),
    field(&WindowsReleaseManifest::minimumVersion, "minimumVersion", anyAsText),
    field(&WindowsReleaseManifest::url, "url", anyAsText),
    field(&WindowsReleaseManifest::sha256, "sha256", anyAsText),
    field(&WindowsReleaseManifest::notes, "notes", anyAsText),
};

} // namespace

WindowsReleaseManifest WindowsReleaseManifest::fromJson(JsonView json)
{
    auto manifest = readRecord<WindowsReleaseManifest>(json, kManifestFields);
    if (manifest.minimumVersion.isEmpty())
        manifest.minimumVersion = QStringLiteral("0.0.0");
    // WindowsUpdateService compares this text exactly with a lower-case digest, so upper-case
    // letters left here would make a correct download fail its check.
    manifest.sha256 = manifest.sha256.toLower();
    return manifest;
}

Json WindowsReleaseManifest::toJson() const
{
    return writeRecord(*this, kManifestFields);
}
