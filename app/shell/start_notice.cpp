/*
 * Opens a card, suspends until the navigator closes it and turns the closing value into the
 * answer.
 */
#include "shell/start_notice.h"

#include "gui/kit/user_common_dialog.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QPointer>
#include <memory>

QCoro::Task<bool> acknowledgedStartNotice(QString title, QString text)
{
    UserCommonDialog::Options look;
    look.emoji = QStringLiteral("⚠️");
    // The button's callback needs the card before it exists, so both share a holder that is filled
    // right after construction.
    auto card = std::make_shared<QPointer<QWidget>>();
    auto *notice = new UserCommonDialog(
        title, text, trKey(QStringLiteral("ok")),
        [card] { Navigator::instance().closeDialog(QVariant(true), *card); }, std::move(look));
    *card = notice;
    DialogOptions options;
    options.dismissible = false;
    options.closesOnEscape = false;
    const QVariant closedWith = co_await Navigator::instance().dialog(notice, options);
    // An empty closing value converts to false, so it does not count as acknowledged.
    co_return closedWith.toBool();
}
