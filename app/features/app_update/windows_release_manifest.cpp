#include "features/app_update/windows_release_manifest.h"

#include "core/models/json_read.h"

using namespace json_rules;

namespace
{

// Any JSON value as its text: a text as it is, anything else as its JSON text.
struct AsText {
    void read(const Json &value, QString &out) const
    {
        out = value.is_string() ? QString::fromStdString(value.get<std::string>())
                                : QString::fromStdString(value.dump());
    }
    Json write(const QString &value) const { return Json(value.toStdString()); }
};

constexpr AsText asText{};

constexpr auto kManifestFields = std::tuple{
    field(&WindowsReleaseManifest::version, "version", asText),
    field(&WindowsReleaseManifest::minimumVersion, "minimumVersion", asText),
    field(&WindowsReleaseManifest::url, "url", asText),
    field(&WindowsReleaseManifest::sha256, "sha256", asText),
    field(&WindowsReleaseManifest::notes, "notes", asText),
};

} // namespace

WindowsReleaseManifest WindowsReleaseManifest::fromJson(const Json &json)
{
    auto manifest = readRecord<WindowsReleaseManifest>(json, kManifestFields);
    if (manifest.minimumVersion.isEmpty())
        manifest.minimumVersion = QStringLiteral("0.0.0");
    manifest.sha256 = manifest.sha256.toLower();
    return manifest;
}

Json WindowsReleaseManifest::toJson() const
{
    return writeRecord(*this, kManifestFields);
}
