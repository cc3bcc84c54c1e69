#pragma once
// The customer-facing message card: an emoji or icon header, title, message, optional custom content, one
// primary action and an optional secondary one. Neither the back key nor a tap outside closes it: only a
// close made by one of its actions does.

#include "gui/theme/app_icons.h"

#include <QColor>
#include <QVariant>
#include <QWidget>
#include <functional>
#include <optional>
#include <qcorotask.h>

class UserCommonDialog : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QString emoji;
        std::optional<AppIcon> icon;
        QColor iconColour;   // the accent colour when invalid
        QColor borderColour; // the brand colour when invalid
        QWidget *customContent = nullptr;
        std::optional<AppIcon> primaryButtonIcon;
        bool showSecondaryButton = false;
        QString secondaryButtonText;              // no secondary button when empty
        std::function<void()> onSecondaryPressed; // closes the dialog when empty
    };

    UserCommonDialog(const QString &title, const QString &message, const QString &primaryButtonText,
                     std::function<void()> primaryAction, Options options, QWidget *parent = nullptr);

    // Opens the dialog over a barrier that a tap does not dismiss; completes when the dialog is closed.
    static QCoro::Task<QVariant> show(const QString &title, const QString &message,
                                      const QString &primaryButtonText, std::function<void()> primaryAction,
                                      Options options);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
