/*
 * Builds a message card and hands it to the navigator as a dialog that a coroutine can await. The
 * constructor stacks the optional header, title, message and custom content in one column above
 * the buttons, leaving out what is empty, and uses one accent colour for the outline, the buttons
 * and, by default, the badge. The static opener switches off dismissal by tap and Escape, and the
 * key handler swallows Escape and Back as well, so closing is left to the handlers behind the
 * buttons.
 */
#include "gui/kit/user_common_dialog.h"

#include "gui/kit/dialog_parts.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UserCommonDialog::UserCommonDialog(const QString &title, const QString &message,
                                   const QString &primaryButtonText, std::function<void()> primaryAction,
                                   Options options, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("userCommonDialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    const QColor accent = options.borderColour.isValid() ? options.borderColour : AppTheme::primary;

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(Spacing::s4, Spacing::s4, Spacing::s4, Spacing::s4);
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("userCommonCard"));
    card->setMaximumWidth(400);
    card->setMinimumWidth(320);
    // The card's outline takes the accent's tone; a colour of no tone keeps the brand's outline.
    StyleRole::set(card, Style::Role::accentCard);
    StyleRole::setTone(card, StyleRole::toneOf(accent));
    outer->addWidget(card);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s5);
    column->setSpacing(Spacing::s3);

    // The emoji wins when both are given and the icon is then ignored; with neither, the column
    // starts at the title.
    if (!options.emoji.isEmpty()) {
        column->addWidget(DialogParts::emojiBadge(card, options.emoji, accent), 0, Qt::AlignHCenter);
    } else if (options.icon) {
        const QColor iconColour = options.iconColour.isValid() ? options.iconColour : accent;
        column->addWidget(DialogParts::iconBadge(card, *options.icon, iconColour), 0, Qt::AlignHCenter);
    }
    if (!title.isEmpty()) {
        auto *label = new QLabel(title, card);
        label->setObjectName(QStringLiteral("userDialogTitle"));
        // Plain text keeps Qt from detecting rich text, so a title holding "<b>" shows those
        // characters as they are.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(AppTheme::font(AppTheme::textDisplay, QFont::Bold));
        column->addWidget(label);
    }
    if (!message.isEmpty()) {
        auto *label = new QLabel(message, card);
        label->setObjectName(QStringLiteral("userDialogMessage"));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(AppTheme::font(AppTheme::textBody));
        StyleRole::set(label, Style::Role::caption);
        column->addWidget(label);
    }
    if (options.customContent) {
        // The card becomes the Qt parent and deletes the content with itself, so the caller must
        // not delete it or reuse it after the dialog is gone.
        options.customContent->setParent(card);
        column->addWidget(options.customContent);
    }
    column->addSpacing(Spacing::s1);
    auto *primary =
        DialogParts::filledButton(card, primaryButtonText, accent, QStringLiteral("userDialogPrimary"));
    if (options.primaryButtonIcon) {
        primary->setIcon(AppIcons::icon(*options.primaryButtonIcon, AppTheme::white));
        primary->setIconSize(QSize(18, 18));
    }
    column->addWidget(primary);
    // The primary action decides itself whether the dialog closes.
    connect(primary, &QPushButton::clicked, this, [primaryAction] {
        // With an empty action a click does nothing and the dialog stays open.
        if (primaryAction)
            primaryAction();
    });
    // Focus given to the dialog lands on the primary button; keys the button ignores still travel
    // up to keyPressEvent below.
    setFocusProxy(primary);

    // Both the flag and a text are needed: a text alone, with the flag left at false, adds no
    // button.
    if (options.showSecondaryButton && !options.secondaryButtonText.isEmpty()) {
        auto *secondary = DialogParts::outlinedButton(card, options.secondaryButtonText, accent, accent,
                                                      QStringLiteral("userDialogSecondary"));
        column->addWidget(secondary);
        // A given callback replaces the default close, so it has to close the dialog itself;
        // without one, the dialog closes with an invalid QVariant as its result.
        connect(secondary, &QPushButton::clicked, this, [this, onSecondary = options.onSecondaryPressed] {
            if (onSecondary)
                onSecondary();
            else
                Navigator::instance().closeDialog(QVariant(), this);
        });
    }
}

void UserCommonDialog::keyPressEvent(QKeyEvent *event)
{
    // The back key is refused while the dialog is open.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        // Accepting the event stops it from travelling on to the parent widgets, which might act
        // on the key themselves.
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

QCoro::Task<QVariant> UserCommonDialog::show(const QString &title, const QString &message,
                                             const QString &primaryButtonText,
                                             std::function<void()> primaryAction, Options options)
{
    DialogOptions dialogOptions;
    dialogOptions.dismissible = false;
    dialogOptions.closesOnEscape = false; // the guest answers it with one of its buttons
    // The task runs at once up to its first suspension, so the dialog is built while the texts
    // passed by reference are still alive.
    co_return co_await Navigator::instance().dialog(
        new UserCommonDialog(title, message, primaryButtonText, std::move(primaryAction), std::move(options)),
        dialogOptions);
}
