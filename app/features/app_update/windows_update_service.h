#pragma once
// The Windows self-update: fetches the release manifest, downloads the installer into the application's
// "updates" folder, verifies its SHA-256, remembers it as the pending update in the key-value store, and runs
// it (on a restart request, when the program quits, or at the next start). Running the installer ends this
// process.
//
// An installer runs only from the "updates" folder and only while its SHA-256 still equals the digest the
// manifest published; the digest is checked again right before every run, since the stored path and the
// file itself can be changed between the download and the run.

#include "features/app_update/windows_release_manifest.h"

#include <QObject>
#include <QProperty>
#include <QString>
#include <optional>
#include <qcorotask.h>

class PlainHttpClient;

class WindowsUpdateService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(
        bool isUpdateReady READ isUpdateReady NOTIFY isUpdateReadyChanged BINDABLE bindableIsUpdateReady)
    Q_PROPERTY(
        bool isDownloading READ isDownloading NOTIFY isDownloadingChanged BINDABLE bindableIsDownloading)
    Q_PROPERTY(
        QString readyVersion READ readyVersion NOTIFY readyVersionChanged BINDABLE bindableReadyVersion)
    Q_PROPERTY(double downloadProgress READ downloadProgress NOTIFY downloadProgressChanged BINDABLE
                   bindableDownloadProgress)

public:
    static constexpr auto pendingPathKey = "win_pending_update_path";
    static constexpr auto pendingVersionKey = "win_pending_update_version";
    static constexpr auto pendingSha256Key = "win_pending_update_sha256";
    static constexpr auto manifestPath = "/uploads/releases/windows/prod/latest.json";

    explicit WindowsUpdateService(QObject *parent = nullptr);
    ~WindowsUpdateService() override;

    // A verified installer is pending.
    bool isUpdateReady() const { return _isUpdateReady; }
    QBindable<bool> bindableIsUpdateReady() { return &_isUpdateReady; }
    // `downloadUpdate` is running.
    bool isDownloading() const { return _isDownloading; }
    QBindable<bool> bindableIsDownloading() { return &_isDownloading; }
    // The manifest version of the pending installer.
    QString readyVersion() const { return _readyVersion; }
    QBindable<QString> bindableReadyVersion() { return &_readyVersion; }
    // Share of the running download, 0..1; -1 while the size is unknown.
    double downloadProgress() const { return _downloadProgress; }
    QBindable<double> bindableDownloadProgress() { return &_downloadProgress; }

    // The latest release, or none (no answer, an error status, a body that is no object, no version or url).
    QCoro::Task<std::optional<WindowsReleaseManifest>> fetchManifest();

    // True when the installer of `manifest` is downloaded, verified and pending. One download at a time.
    QCoro::Task<bool> downloadUpdate(WindowsReleaseManifest manifest);

    // Runs the pending installer without / with a restart of the program afterwards. On success the process
    // ends; false when nothing runnable is pending or the installer did not start.
    QCoro::Task<bool> installOnQuit();
    QCoro::Task<bool> restartAndUpdate();

    // At start: runs a pending installer newer than `installedVersion` (the process ends), or discards a
    // stale one. False when nothing was run.
    QCoro::Task<bool> applyPendingOnStartup(QString installedVersion);

    // True when the file's SHA-256 equals `expected` (lower-case hexadecimal). An empty `expected` never
    // matches. Throws std::runtime_error when the file cannot be read.
    static QCoro::Task<bool> hashMatches(QString filePath, QString expected);

    // "<application data>/updates".
    static QString updatesFolder();
    // "TunzoSetup-" + the version with every character other than A-Z, a-z, 0-9, ".", "+", "_", "-" as "_".
    static QString installerFileName(const QString &version);

Q_SIGNALS:
    void isUpdateReadyChanged();
    void isDownloadingChanged();
    void readyVersionChanged();
    void downloadProgressChanged();

private:
    QCoro::Task<bool> download(const WindowsReleaseManifest &manifest);
    void markReady(const WindowsReleaseManifest &manifest, const QString &installerPath);
    void clearPending(bool deleteFile);
    QCoro::Task<bool> runPendingInstaller(bool relaunch);
    // The pending installer's path when it may run: inside the updates folder and matching its digest.
    QCoro::Task<std::optional<QString>> verifiedPendingInstaller();

    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(WindowsUpdateService, bool, _isUpdateReady, false,
                                         &WindowsUpdateService::isUpdateReadyChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(WindowsUpdateService, bool, _isDownloading, false,
                                         &WindowsUpdateService::isDownloadingChanged)
    Q_OBJECT_BINDABLE_PROPERTY(WindowsUpdateService, QString, _readyVersion,
                               &WindowsUpdateService::readyVersionChanged)
    Q_OBJECT_BINDABLE_PROPERTY_WITH_ARGS(WindowsUpdateService, double, _downloadProgress, 0.0,
                                         &WindowsUpdateService::downloadProgressChanged)

    PlainHttpClient *_http;
    // The digest of the installer this instance made ready.
    QString _readyDigest;
};
