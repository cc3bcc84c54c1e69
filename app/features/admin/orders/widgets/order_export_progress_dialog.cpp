/*
 * Shows how far an orders export has come and lets the user stop it. run() creates one
 * HttpTransfer and gives it to both the dialog and the board's export: its progress signal drives
 * the bar and the text, and the cancel button calls cancel() on it. When the export returns, run()
 * closes the dialog if it still exists and passes on the saved path.
 */
#include "features/admin/orders/widgets/order_export_progress_dialog.h"

#include "features/admin/orders/widgets/board_dialog_card.h"
#include "gui/kit/dialog_parts.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "services/network/http_transfer.h"

#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

// The dialog shares ownership of the transfer, so the cancel button has a live object to call for
// as long as the dialog exists.
OrderExportProgressDialog::OrderExportProgressDialog(std::shared_ptr<HttpTransfer> transfer, QWidget *parent)
    : QWidget(parent), _transfer(std::move(transfer))
{
    setObjectName(QStringLiteral("orderExportProgress"));
    QFrame *card = BoardDialogCard::make(this, QStringLiteral("orderExportProgressCard"), 360);

    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(Spacing::s6, Spacing::s6, Spacing::s6, Spacing::s5);
    column->setSpacing(Spacing::s3);
    auto *title = new QLabel(QStringLiteral("Downloading orders…"), card);
    title->setObjectName(QStringLiteral("orderExportProgressTitle"));
    title->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    column->addWidget(title);
    _bar = new QProgressBar(card);
    _bar->setObjectName(QStringLiteral("orderExportProgressBar"));
    _bar->setRange(0, 0); // busy until the size is known
    _bar->setTextVisible(false);
    column->addWidget(_bar);
    _received = new QLabel(card);
    _received->setObjectName(QStringLiteral("orderExportReceived"));
    StyleRole::set(_received, Style::Role::caption);
    column->addWidget(_received);
    auto *cancel = DialogParts::outlinedButton(card, trKey(QStringLiteral("cancel")), AppTheme::lightGrey,
                                               AppTheme::black, QStringLiteral("orderExportCancel"));
    column->addWidget(cancel, 0, Qt::AlignRight);
    Navigator::markCancelButton(cancel); // Esc stops the download too

    connect(_transfer.get(), &HttpTransfer::progress, this, &OrderExportProgressDialog::showProgress);
    // The transfer is cancelled first, while the dialog and its members certainly exist; closing
    // comes last.
    connect(cancel, &QPushButton::clicked, this, [this] {
        _transfer->cancel();
        Navigator::instance().closeDialog(QVariant(), this);
    });
}

void OrderExportProgressDialog::showProgress(qint64 received, qint64 total)
{
    const QLocale locale;
    // A total of zero or less means the size is unknown: the bar stays busy and only the received
    // amount is written.
    if (total > 0) {
        // The bar counts in thousandths because QProgressBar takes int while byte counts are
        // 64-bit. Multiplying before dividing keeps the fraction: 512000 of 2048000 bytes gives
        // 250.
        _bar->setRange(0, 1000);
        _bar->setValue(int(received * 1000 / total));
        _received->setText(locale.formattedDataSize(received) + QStringLiteral(" / ") +
                           locale.formattedDataSize(total));
    } else {
        _received->setText(locale.formattedDataSize(received));
    }
}

QCoro::Task<std::optional<QString>> OrderExportProgressDialog::run(AdminOrderController *board,
                                                                   OrderExportFilters filters)
{
    auto transfer = std::make_shared<HttpTransfer>();
    DialogOptions options;
    options.dismissible = false;
    // A guarded pointer, since the cancel button may close the dialog while the export is still
    // awaited; the check after the await then skips the second close.
    QPointer<QWidget> dialog = new OrderExportProgressDialog(transfer);
    Navigator::instance().openDialog(dialog, options);
    const std::optional<QString> saved = co_await board->exportOrdersToExcel(std::move(filters), transfer);
    if (dialog)
        Navigator::instance().closeDialog(QVariant(), dialog);
    co_return saved;
}
