/*
 * Builds a fixed-width card with badge, title, message and two buttons, and routes each way of
 * answering to one of two slots. The Cancel button and the Escape and Back keys meet in cancel(),
 * the other button goes to confirm(). Both close through the Navigator with an empty QVariant, so
 * the answer reaches the caller only through the onConfirm callback, not through a dialog result.
 */
#include "gui/kit/confirmation_dialog.h"

#include "gui/kit/dialog_parts.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

ConfirmationDialog::ConfirmationDialog(Options options, QWidget *parent)
    : QWidget(parent), _onConfirm(std::move(options.onConfirm))
{
    setObjectName(QStringLiteral("confirmationDialog"));
    setAttribute(Qt::WA_TranslucentBackground);
    setFocusPolicy(Qt::StrongFocus);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *card = new QFrame(this);
    card->setObjectName(QStringLiteral("confirmationCard"));
    card->setFixedWidth(kCardWidth);
    StyleRole::set(card, Style::Role::dialog);
    outer->addWidget(card);

    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s5);
    column->setSpacing(Spacing::s3);
    column->addWidget(DialogParts::iconBadge(card, options.icon, options.iconColour), 0, Qt::AlignHCenter);

    // value_or falls back to the translation only when the title is absent; a title that is
    // present but empty stays empty.
    auto *title = new QLabel(options.title.value_or(trKey(QStringLiteral("confirmationTitle"))), card);
    title->setObjectName(QStringLiteral("confirmationTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    title->setFont(AppTheme::font(AppTheme::textDisplay, QFont::Bold));
    column->addWidget(title);

    auto *message = new QLabel(options.message, card);
    message->setObjectName(QStringLiteral("confirmationMessage"));
    // Plain text keeps markup in a message literal: "<b>" is shown as typed, not turned into bold.
    message->setTextFormat(Qt::PlainText);
    message->setAlignment(Qt::AlignCenter);
    message->setWordWrap(true);
    message->setFont(AppTheme::font(AppTheme::textBody));
    StyleRole::set(message, Style::Role::caption);
    column->addWidget(message);
    column->addSpacing(Spacing::s2);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(Spacing::s3);
    auto *cancelButton = DialogParts::outlinedButton(
        card, options.cancelText.value_or(trKey(QStringLiteral("no"))), AppTheme::lightGrey, AppTheme::black,
        QStringLiteral("confirmationCancel"));
    auto *confirmButton =
        DialogParts::filledButton(card, options.confirmText.value_or(trKey(QStringLiteral("yes"))),
                                  options.confirmColour, QStringLiteral("confirmationConfirm"));
    buttons->addWidget(cancelButton, 1);
    buttons->addWidget(confirmButton, 1);
    column->addLayout(buttons);

    connect(cancelButton, &QPushButton::clicked, this, &ConfirmationDialog::cancel);
    connect(confirmButton, &QPushButton::clicked, this, &ConfirmationDialog::confirm);
    // Focus given to the dialog lands on Cancel, so a Space pressed right after that declines
    // instead of confirming.
    setFocusProxy(cancelButton);
}

// The focused button leaves Escape unhandled, so the key travels up the parents to here. Returning
// without the base call keeps the event accepted and stops it from going further up.
void ConfirmationDialog::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Back) {
        cancel();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ConfirmationDialog::cancel()
{
    Navigator::instance().closeDialog(QVariant(), this);
}

void ConfirmationDialog::confirm()
{
    // The action runs with the dialog already gone: it may open a loading dialog or navigate.
    auto action = _onConfirm;
    // Closing may destroy this object and _onConfirm with it, so from here on only the local copy
    // is used and no member is touched.
    Navigator::instance().closeDialog(QVariant(), this);
    if (action)
        action();
}
