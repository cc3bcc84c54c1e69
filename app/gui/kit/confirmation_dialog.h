#pragma once
// The two-button question before a destructive or irreversible step. Cancel, a tap outside and the back
// key (Escape) close it without running anything; Confirm closes it first and then runs the action.
//
//   Navigator::instance().openDialog(new ConfirmationDialog({.onConfirm = [..] {..}, .message = ..}));

#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"

#include <QColor>
#include <QWidget>
#include <functional>
#include <optional>

class ConfirmationDialog : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        std::function<void()> onConfirm;
        std::optional<QString> title; // the translation of `confirmationTitle` when absent
        QString message;
        std::optional<QString> confirmText; // the translation of `yes` when absent
        std::optional<QString> cancelText;  // the translation of `no` when absent
        QColor confirmColour = AppTheme::errorRed;
        AppIcon icon = AppIcon::errorCircle;
        QColor iconColour = AppTheme::errorRed;
    };
    explicit ConfirmationDialog(Options options, QWidget *parent = nullptr);

    static constexpr int kCardWidth = 380;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void cancel();
    void confirm();

    std::function<void()> _onConfirm;
};
