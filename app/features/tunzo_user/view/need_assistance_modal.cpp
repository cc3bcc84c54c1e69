#include "features/tunzo_user/view/need_assistance_modal.h"

#include "features/tunzo_user/widgets/tinted_chip.h"
#include "gui/kit/rounded_button.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

const QString assistanceDialogName = QStringLiteral("needAssistance");

struct AssistChoice {
    const char *key;    // the chip's text, looked up in the translation table
    const char *reason; // what the request sends
};

constexpr AssistChoice assistChoices[] = {
    {"General Assistance", "General Assistance"},
    {"Water Request 💧", "Water Request"},
    {"Clean Table 🧹", "Clean Table"},
};

void closeAndRequestAssistance(QWidget *content, const AssistanceLinks &links, const QString &reason)
{
    Navigator::instance().closeDialog(QVariant(), content);
    if (links.request)
        links.request(reason);
}

QFrame *assistanceContent(QPointer<QWidget> context, const AssistanceLinks &links)
{
    auto *card = new QFrame;
    card->setObjectName(assistanceDialogName);
    card->setAccessibleName(trKey(QStringLiteral("Need Assistance?")));
    StyleRole::set(card, Style::Role::dialog);
    card->setMinimumWidth(320);
    card->setMaximumWidth(460);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s4);
    column->setSpacing(Spacing::s3);

    auto *titleRow = new QHBoxLayout;
    auto *bell = new QLabel(card);
    bell->setPixmap(AppIcons::pixmap(AppIcon::bell, AppTheme::primary, 24, card->devicePixelRatioF()));
    titleRow->addWidget(bell);
    auto *title = new QLabel(trKey(QStringLiteral("Need Assistance?")), card);
    title->setObjectName(QStringLiteral("needAssistanceTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    StyleRole::set(title, Style::Role::title);
    titleRow->addWidget(title, 1);
    column->addLayout(titleRow);

    const QString table = links.visit ? links.visit->tableNumber().value_or(QString()) : QString();
    auto *line = new QLabel(trKey(QStringLiteral("Request staff assistance for Table")) + QLatin1Char(' ') +
                                table + QLatin1Char('?'),
                            card);
    line->setObjectName(QStringLiteral("needAssistanceLine"));
    line->setTextFormat(Qt::PlainText);
    line->setWordWrap(true);
    StyleRole::set(line, Style::Role::body);
    column->addWidget(line);

    auto *chips = new QGridLayout;
    chips->setSpacing(Spacing::s2);
    const TintedChip::Look plain{.fill = AppTheme::withOpacity(AppTheme::primary, 0.06),
                                 .outline = AppTheme::withOpacity(AppTheme::primary, 0.3),
                                 .text = AppTheme::primary};
    int cell = 0;
    for (const AssistChoice &choice : assistChoices) {
        auto *chip = new TintedChip(trKey(QString::fromUtf8(choice.key)), plain, card);
        chip->setObjectName(QStringLiteral("assistChoice"));
        const QString reason = QString::fromUtf8(choice.reason);
        QObject::connect(chip, &QAbstractButton::clicked, card,
                         [card, links, reason] { closeAndRequestAssistance(card, links, reason); });
        chips->addWidget(chip, cell / 2, cell % 2);
        ++cell;
    }
    auto *qr = new TintedChip(trKey(QStringLiteral("Show Payment QR")),
                              {.fill = AppTheme::upiTealFill,
                               .outline = AppTheme::upiTealOutline,
                               .text = AppTheme::upiTeal,
                               .badge = QStringLiteral("UPI"),
                               .badgeFill = AppTheme::upiTeal},
                              card);
    qr->setObjectName(QStringLiteral("assistShowPaymentQr"));
    QObject::connect(qr, &QAbstractButton::clicked, card, [card, context, show = links.showPaymentQr] {
        Navigator::instance().closeDialog(QVariant(), card);
        // After the dialog has gone, and only while the screen that opened it is still there.
        QTimer::singleShot(0, [context, show] {
            if (context && context->isVisible() && show)
                show();
        });
    });
    chips->addWidget(qr, cell / 2, cell % 2);
    column->addLayout(chips);

    auto *actions = new QHBoxLayout;
    actions->addStretch(1);
    auto *cancel = new QPushButton(trKey(QStringLiteral("cancel")), card);
    cancel->setObjectName(QStringLiteral("needAssistanceCancel"));
    cancel->setAccessibleName(cancel->text());
    StyleRole::set(cancel, Style::Role::text);
    QObject::connect(cancel, &QPushButton::clicked, card,
                     [card] { Navigator::instance().closeDialog(QVariant(), card); });
    actions->addWidget(cancel);
    auto *send = new QPushButton(trKey(QStringLiteral("Send Request")), card);
    send->setObjectName(QStringLiteral("needAssistanceSend"));
    send->setAccessibleName(send->text());
    StyleRole::set(send, Style::Role::primary);
    QObject::connect(send, &QPushButton::clicked, card, [card, links] {
        closeAndRequestAssistance(card, links, QStringLiteral("General Assistance"));
    });
    actions->addWidget(send);
    column->addLayout(actions);
    return card;
}

} // namespace

void showNeedAssistanceModal(QWidget *context, AssistanceLinks links)
{
    QPointer<QWidget> opener(context);
    DialogOptions options;
    options.name = assistanceDialogName;
    Navigator::instance().openDialog([opener, links] { return assistanceContent(opener, links); }, options);
}
