#include "features/tunzo_user/view/ordering_offline_dialog.h"

#include "gui/kit/dialog_parts.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace OrderingOfflineDialog
{
namespace
{

QWidget *build(const QString &message)
{
    auto *card = new QFrame;
    card->setObjectName(QStringLiteral("orderingOfflineCard"));
    card->setProperty("role", "card");
    card->setMaximumWidth(420);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s4);
    column->setSpacing(Spacing::s3);

    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(DialogParts::iconBadge(card, AppIcon::restaurantMenu, AppTheme::errorRed, 36));
    auto *title = new QLabel(trKey(QStringLiteral("Online Ordering Offline")), card);
    title->setObjectName(QStringLiteral("orderingOfflineTitle"));
    title->setTextFormat(Qt::PlainText);
    title->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    titleRow->addWidget(title, 1);
    column->addLayout(titleRow);

    auto *text = new QLabel(message, card);
    text->setObjectName(QStringLiteral("orderingOfflineMessage"));
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    column->addWidget(text);

    QPushButton *ok = DialogParts::filledButton(card, trKey(QStringLiteral("ok")), AppTheme::primary,
                                                QStringLiteral("orderingOfflineOk"));
    ok->setAccessibleName(ok->text());
    QObject::connect(ok, &QPushButton::clicked, card,
                     [card] { Navigator::instance().closeDialog(QVariant(), card); });
    column->addWidget(ok, 0, Qt::AlignRight);
    return card;
}

} // namespace

void showUnlessDialogOpen(const QString &message)
{
    auto &navigator = Navigator::instance();
    if (navigator.isDialogOpen())
        return;
    DialogOptions options;
    options.name = dialogName;
    navigator.openDialog(build(message), options);
}

} // namespace OrderingOfflineDialog
