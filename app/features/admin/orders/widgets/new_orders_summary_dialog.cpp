/*
 * Shows a single card whose text follows a count held in a bindable property outside the dialog.
 * The constructor builds the card, then subscribes to the property, and each change rewrites the
 * text through showCount(). Both buttons end in close(), which hands the dialog back to the
 * navigator and so lets the awaiting open() finish. View Orders goes on to the orders page after
 * that.
 */
#include "features/admin/orders/widgets/new_orders_summary_dialog.h"

#include "features/admin/orders/widgets/board_dialog_card.h"
#include "gui/kit/dialog_parts.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "session/session_state.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

NewOrdersSummaryDialog::NewOrdersSummaryDialog(QBindable<int> count, QWidget *parent)
    : QWidget(parent), _count(count)
{
    setObjectName(QStringLiteral("newOrdersSummary"));
    setAccessibleName(trKey(QStringLiteral("newOrders")));
    QFrame *card = BoardDialogCard::make(this, QStringLiteral("newOrdersSummaryCard"), kCardWidth);
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s5);
    column->setSpacing(Spacing::s3);
    column->addWidget(DialogParts::iconBadge(card, AppIcon::bell, AppTheme::orange, 56), 0, Qt::AlignHCenter);

    auto *title = new QLabel(trKey(QStringLiteral("newOrders")), card);
    title->setObjectName(QStringLiteral("newOrdersSummaryTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    column->addWidget(title);

    _text = new QLabel(card);
    _text->setObjectName(QStringLiteral("newOrdersSummaryText"));
    _text->setAlignment(Qt::AlignCenter);
    _text->setWordWrap(true);
    column->addWidget(_text);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(Spacing::s3);
    auto *closeButton = DialogParts::outlinedButton(card, trKey(QStringLiteral("close")), AppTheme::lightGrey,
                                                    AppTheme::nearBlack, QStringLiteral("newOrdersClose"));
    auto *viewButton = DialogParts::filledButton(card, trKey(QStringLiteral("viewOrders")), AppTheme::primary,
                                                 QStringLiteral("newOrdersView"));
    for (QPushButton *button : {closeButton, viewButton}) {
        button->setAccessibleName(button->text());
        buttons->addWidget(button, 1);
    }
    column->addLayout(buttons);
    connect(closeButton, &QPushButton::clicked, this, &NewOrdersSummaryDialog::close);
    connect(viewButton, &QPushButton::clicked, this, &NewOrdersSummaryDialog::viewOrders);

    // A notifier runs on changes only, so the direct call below fills in the first text. The
    // subscription lasts as long as _countWatch; being a member, it ends with the dialog and the
    // captured `this` is not used afterwards. It comes after _text is created because showCount()
    // writes to that label.
    _countWatch = _count.addNotifier([this] { showCount(); });
    showCount();
}

void NewOrdersSummaryDialog::showCount()
{
    // The count is read afresh on each call, so the visible text and the accessible name set below
    // stay the same sentence.
    const QString text = trParams(QStringLiteral("newOrdersArrived"),
                                  {{QStringLiteral("count"), QString::number(_count.value())}});
    _text->setText(text);
    _text->setAccessibleName(text);
}

QCoro::Task<void> NewOrdersSummaryDialog::open(QBindable<int> count)
{
    DialogOptions options;
    options.dismissible = false;
    options.name = QStringLiteral("newOrdersSummary");
    co_await Navigator::instance().dialog(new NewOrdersSummaryDialog(count), options);
}

void NewOrdersSummaryDialog::close()
{
    // The empty QVariant means no result: open() returns nothing, so its caller cannot tell which
    // button was pressed.
    Navigator::instance().closeDialog(QVariant(), this);
}

void NewOrdersSummaryDialog::viewOrders()
{
    close(); // deleted later; nothing below reads a member
    // The selected screen changes only when the session has an admin home; the navigation below
    // happens either way.
    if (SessionState &session = SessionState::instance(); session.hasAdminHome())
        session.setSelectedScreen(HomeScreenType::order);
    Navigator::instance().to(PageRoutes::orders);
}
