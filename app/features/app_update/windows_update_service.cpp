/*
 * Carries a Windows update from manifest to running installer. fetchManifest() supplies the
 * manifest for downloadUpdate(), which fetches into a partial file, checks the digest and lets
 * markReady() record the result in both the key-value store and the bindable properties. The store
 * carries a pending update over to the next run, where applyPendingOnStartup() picks it up; the
 * properties describe the current run only. Every way of installing ends in runPendingInstaller(),
 * which verifies the file again, forgets the pending update and then launches it. Coroutines here
 * hold a QPointer to the service where it may be destroyed while they wait.
 */
#include "features/app_update/windows_update_service.h"

#include "core/models/bounded_json.h"
#include "core/utils/api_base_url.h"
#include "features/app_update/app_version.h"
#include "platform/dev_log.h"
#include "platform/process_launcher.h"
#include "services/network/plain_http_client.h"
#include "services/storage_service/key_value_container.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QUrlQuery>
#include <qcorotimer.h>

namespace
{

constexpr qint64 kHashChunk = 1 << 20;
// The hash gives the event loop a turn after this many bytes.
constexpr qint64 kHashSliceBytes = 8 * kHashChunk;

KeyValueContainer &store()
{
    return KeyValueContainer::shared();
}

// A value of another JSON type counts as absent, so callers handle just one kind of missing entry.
std::optional<QString> storedText(const char *key)
{
    const Json value = store().value(QString::fromLatin1(key));
    if (!value.is_string())
        return std::nullopt;
    return QString::fromStdString(value.get<std::string>());
}

QString errorText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

// The file's real location when it lies directly in the updates folder (a link pointing elsewhere does not).
std::optional<QString> insideUpdatesFolder(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists() || !info.isFile())
        return std::nullopt;
    // Both sides are resolved to canonical paths before the comparison, so links and ".." cannot
    // hide the real location. The parent must equal the folder exactly: a file in "updates/sub" is
    // refused.
    const QString real = info.canonicalFilePath();
    const QString folder = QDir(WindowsUpdateService::updatesFolder()).canonicalPath();
    if (real.isEmpty() || folder.isEmpty() || QFileInfo(real).absolutePath() != folder)
        return std::nullopt;
    return real;
}

} // namespace

WindowsUpdateService::WindowsUpdateService(QObject *parent)
    : QObject(parent), _http(new PlainHttpClient(this))
{
}

WindowsUpdateService::~WindowsUpdateService() = default;

QString WindowsUpdateService::updatesFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/updates");
}

// Replacing slashes and backslashes keeps the name a single path component: "1.2/3" gives
// "TunzoSetup-1.2_3.exe". Two versions can share a name, so download() goes by the digest, not the
// name, when it reuses a file.
QString WindowsUpdateService::installerFileName(const QString &version)
{
    QString safe = version;
    for (QChar &c : safe) {
        const char16_t u = c.unicode();
        const bool allowed = (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
                             u == '.' || u == '+' || u == '_' || u == '-';
        if (!allowed)
            c = u'_';
    }
    return QStringLiteral("TunzoSetup-") + safe + QStringLiteral(".exe");
}

QCoro::Task<std::optional<WindowsReleaseManifest>> WindowsUpdateService::fetchManifest()
{
    QUrl url(apiBaseUrl() + QLatin1String(manifestPath));
    QUrlQuery query;
    // A new value on every call, so that no cache answers.
    query.addQueryItem(QStringLiteral("t"), QString::number(QDateTime::currentMSecsSinceEpoch()));
    url.setQuery(query);
    // Network, parsing and field errors all end as an empty result, so the caller needs no handler
    // for them.
    try {
        PlainHttpClient::Options options;
        options.accept = "application/json";
        // Arguments are made before the co_await: braced temporaries inside it are not safe with GCC 12.
        auto request = _http->get(url, options);
        const auto response = co_await std::move(request);
        const Json body = BoundedJson::parse(BoundedJson::view(response.body));
        if (!body.is_object())
            co_return std::nullopt;
        auto manifest = WindowsReleaseManifest::fromJson(body);
        if (!manifest.isUsable())
            co_return std::nullopt;
        co_return manifest;
    } catch (const std::exception &e) {
        devLog(QStringLiteral("⚠️ Windows update manifest fetch failed: ") + errorText(e));
    }
    co_return std::nullopt;
}

// The manifest is taken by value so that it lives in this coroutine's frame; download() only holds
// a reference to it across its waits.
QCoro::Task<bool> WindowsUpdateService::downloadUpdate(WindowsReleaseManifest manifest)
{
    // An overlapping call gets false at once, even for the same version; it does not wait for the
    // running download.
    if (_isDownloading)
        co_return false;
    // This version was already verified in this run, so it is neither hashed nor downloaded again
    // here.
    if (_isUpdateReady && _readyVersion.value() == manifest.version)
        co_return true;
    _isDownloading = true;
    _downloadProgress = 0.0;
    QPointer<WindowsUpdateService> self(this);
    bool ready = false;
    try {
        ready = co_await download(manifest);
    } catch (const std::exception &e) {
        devLog(QStringLiteral("⚠️ Windows update download failed: ") + errorText(e));
    }
    // The service may have been destroyed during the wait, so its members are touched only while
    // the pointer is still set.
    if (self)
        _isDownloading = false;
    co_return ready;
}

QCoro::Task<bool> WindowsUpdateService::download(const WindowsReleaseManifest &manifest)
{
    QPointer<WindowsUpdateService> self(this);
    const QString folder = updatesFolder();
    if (!QDir().mkpath(folder))
        throw std::runtime_error(QString("cannot create " + folder).toStdString());
    const QString installer = QDir(folder).filePath(installerFileName(manifest.version));

    // A matching installer left by an earlier run is reused without a transfer. If it exists but
    // cannot be read, hashMatches() throws and the attempt ends in downloadUpdate().
    if (QFileInfo::exists(installer) && co_await hashMatches(installer, manifest.sha256)) {
        if (self)
            markReady(manifest, installer);
        co_return bool(self);
    }

    // Earlier installers, partial downloads and a mismatching file at the installer path; subfolders stay.
    for (const QFileInfo &entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(entry.absoluteFilePath());

    devLog(QStringLiteral("⬇️ Downloading Windows update ") + manifest.version + QStringLiteral("..."));
    // The transfer goes to a separate name, so an interrupted or mismatching download never stands
    // under the installer's own name.
    const QString part = installer + QStringLiteral(".part");
    // 5 of 20 bytes gives 0.25; a total of 0 or less means the size is unknown and gives -1.
    const PlainHttpClient::Progress progress = [self](qint64 received, qint64 total) {
        if (self)
            self->_downloadProgress = total > 0 ? double(received) / double(total) : -1.0;
    };
    auto transfer = _http->download(QUrl(manifest.url), part, progress);
    co_await std::move(transfer);
    // An empty digest never matches, so a manifest without one cannot make an update ready.
    if (!co_await hashMatches(part, manifest.sha256)) {
        devLog(QStringLiteral("❌ Windows update checksum mismatch, discarding download."));
        QFile::remove(part);
        co_return false;
    }
    // QFile::rename does not overwrite an existing file; the clean-up above has freed the target
    // name.
    if (!QFile::rename(part, installer))
        throw std::runtime_error(QString("cannot rename " + part).toStdString());
    // The installer is a program: its owner may run it.
    QFile::setPermissions(installer, QFile::permissions(installer) | QFileDevice::ExeOwner);
    if (!self)
        co_return false;
    markReady(manifest, installer);
    co_return true;
}

// The version is set before the ready flag because observers react to each assignment: when
// readiness turns true, readyVersion() already names this release.
void WindowsUpdateService::markReady(const WindowsReleaseManifest &manifest, const QString &installerPath)
{
    store().setValue(QString::fromLatin1(pendingPathKey), installerPath.toStdString());
    store().setValue(QString::fromLatin1(pendingVersionKey), manifest.version.toStdString());
    store().setValue(QString::fromLatin1(pendingSha256Key), manifest.sha256.toStdString());
    _readyDigest = manifest.sha256;
    _readyVersion = manifest.version;
    _isUpdateReady = true;
    _downloadProgress = 1.0;
    devLog(QStringLiteral("✅ Windows update ") + manifest.version + QStringLiteral(" ready to install."));
}

// The arguments are taken by value because the coroutine can suspend between slices, when a
// caller's strings might be gone.
QCoro::Task<bool> WindowsUpdateService::hashMatches(QString filePath, QString expected)
{
    if (expected.isEmpty())
        co_return false;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error(
            QString("cannot read " + filePath + ": " + file.errorString()).toStdString());
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 sinceBreak = 0;
    while (!file.atEnd()) {
        const QByteArray chunk = file.read(kHashChunk);
        // An empty chunk alone may just be the end of the file; together with an error it must
        // stop the loop, or the digest would cover only part of the file.
        if (chunk.isEmpty() && file.error() != QFileDevice::NoError)
            throw std::runtime_error(
                QString("cannot read " + filePath + ": " + file.errorString()).toStdString());
        hash.addData(chunk);
        sinceBreak += chunk.size();
        // With 1 MiB chunks the pause comes after every 8 MiB, so a 20 MiB installer yields twice,
        // after 8 and 16 MiB. The zero-length sleep lets other events run in between.
        if (sinceBreak >= kHashSliceBytes) {
            sinceBreak = 0;
            co_await QCoro::sleepFor(std::chrono::milliseconds(0));
        }
    }
    co_return QString::fromLatin1(hash.result().toHex()) == expected;
}

// The stored path is needed to find the file, so deletion comes before the keys are removed.
// Callers pass false when the file is already gone or is about to be run.
void WindowsUpdateService::clearPending(bool deleteFile)
{
    if (deleteFile) {
        // Only a file of ours: the stored path is user-writable and must not name any other file.
        if (const auto path = storedText(pendingPathKey))
            if (const auto ours = insideUpdatesFolder(*path))
                QFile::remove(*ours);
    }
    store().remove(QString::fromLatin1(pendingPathKey));
    store().remove(QString::fromLatin1(pendingVersionKey));
    store().remove(QString::fromLatin1(pendingSha256Key));
    _readyDigest.clear();
    _isUpdateReady = false;
    _readyVersion = QString();
}

// Gives the canonical path, so the file that is launched is the one that was hashed, not a link to
// it. A missing key, a foreign location, a wrong digest and a read error all give none.
QCoro::Task<std::optional<QString>> WindowsUpdateService::verifiedPendingInstaller()
{
    const auto path = storedText(pendingPathKey);
    if (!path)
        co_return std::nullopt;
    const auto ours = insideUpdatesFolder(*path);
    if (!ours)
        co_return std::nullopt;
    // The digest the manifest published: this run's when it made the installer ready, else the stored one.
    const QString digest =
        !_readyDigest.isEmpty() ? _readyDigest : storedText(pendingSha256Key).value_or(QString());
    try {
        if (co_await hashMatches(*ours, digest))
            co_return ours;
    } catch (const std::exception &e) {
        devLog(QStringLiteral("⚠️ Windows installer could not be read: ") + errorText(e));
    }
    co_return std::nullopt;
}

QCoro::Task<bool> WindowsUpdateService::runPendingInstaller(bool relaunch)
{
    const auto path = storedText(pendingPathKey);
    // With the file gone there is nothing to delete, so only the leftover keys and properties are
    // cleared.
    if (!path || !QFileInfo::exists(*path)) {
        clearPending(false);
        co_return false;
    }
    QPointer<WindowsUpdateService> self(this);
    const auto installer = co_await verifiedPendingInstaller();
    if (!self)
        co_return false;
    if (!installer) {
        devLog(QStringLiteral("❌ Windows installer failed verification, discarding it."));
        clearPending(true);
        co_return false;
    }
    // The keys go before the installer starts, so a pending update is tried once.
    clearPending(false);
    // The removal has to be written out before this process ends, or the next start could find the
    // same update pending again.
    store().flush();

    QStringList arguments{QStringLiteral("/VERYSILENT"), QStringLiteral("/SUPPRESSMSGBOXES"),
                          QStringLiteral("/NORESTART"), QStringLiteral("/SP-")};
    // This argument is the only difference between installing on quit and restarting into the
    // update.
    if (relaunch)
        arguments << QStringLiteral("/relaunch=1");
    QString error;
    auto &launcher = ProcessLauncher::current();
    // If the launch fails the keys are already gone, so the update is not retried from the store;
    // the file stays in the folder, where a later download can reuse or remove it.
    if (!launcher.startDetached(*installer, arguments, &error)) {
        devLog(QStringLiteral("❌ Could not start Windows installer: ") + error);
        co_return false;
    }
    devLog(QStringLiteral("🚀 Windows installer started (relaunch: ") +
           (relaunch ? QStringLiteral("true") : QStringLiteral("false")) + QStringLiteral(")."));
    launcher.exitProcess(0);
    co_return true;
}

QCoro::Task<bool> WindowsUpdateService::installOnQuit()
{
    co_return co_await runPendingInstaller(false);
}

QCoro::Task<bool> WindowsUpdateService::restartAndUpdate()
{
    co_return co_await runPendingInstaller(true);
}

// Meant for program start, before this run has downloaded anything, so version, path and digest
// come from the store.
QCoro::Task<bool> WindowsUpdateService::applyPendingOnStartup(QString installedVersion)
{
    const auto pending = storedText(pendingVersionKey);
    if (!pending)
        co_return false;
    // The build number counts: with "1.2.0+45" installed, a pending "1.2.0+46" is run, while a
    // pending "1.2.0+45" is deleted.
    if (AppVersion::parse(*pending) <= AppVersion::parse(installedVersion)) {
        // Already installed, or stale.
        clearPending(true);
        co_return false;
    }
    // The user has just opened the program, so the installer is asked to start it again
    // afterwards.
    co_return co_await runPendingInstaller(true);
}
