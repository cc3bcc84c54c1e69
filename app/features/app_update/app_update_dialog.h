#pragma once
// The mandatory-update dialog: current and latest version, the release notes and one "Update Now" button.
// It cannot be dismissed: it leaves with the program when the installer starts.

#include <QString>
#include <QWidget>
#include <optional>
#include <qcorotask.h>

class AppUpdateDialog : public QWidget
{
    Q_OBJECT
public:
    AppUpdateDialog(const QString &latestVersion, const QString &currentVersion,
                    const std::optional<QString> &notes, QWidget *parent = nullptr);

    QSize sizeHint() const override;

    // Shows the dialog over the current page and completes when it closes. Without a page, shows nothing.
    static QCoro::Task<void> show(QString currentVersion, QString latestVersion,
                                  std::optional<QString> notes);

    static constexpr auto dialogName = "appUpdateDialog";
};
