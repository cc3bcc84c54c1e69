/*
 * Lets the user choose a status and an optional date range, then starts the orders export with
 * them. The constructor builds the card and ends with setRange() and arrange(), which use the
 * widgets made before them. From then on each change of the range goes through setRange(), which
 * keeps the text, the clear button and the highlight in step with _range, while resizes of the
 * root window reach arrange() through the event filter. download() copies the choices, closes the
 * dialog and only then starts the export, so the export holds nothing that belongs to the dialog.
 */
#include "features/admin/orders/widgets/order_download_dialog.h"

#include "core/utils/string_extensions.h"
#include "features/admin/orders/controller/admin_order_controller.h"
#include "features/admin/orders/widgets/board_dialog_card.h"
#include "features/admin/orders/widgets/order_date_range_picker.h"
#include "features/admin/orders/widgets/order_export_progress_dialog.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/dialog_parts.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>

namespace
{

// The order matters: the combo box lists these after its "All" entry, so entry i + 1 is element i
// here, and chosenStatus() maps back by that offset.
const QList<OrderStatus> kExportStatuses = {OrderStatus::pending,   OrderStatus::preparing,
                                            OrderStatus::ready,     OrderStatus::delivered,
                                            OrderStatus::completed, OrderStatus::cancelled};

// Plain text format makes the label show characters such as < and & as they are, instead of
// letting Qt detect rich text.
QLabel *caption(const QString &text, const QString &objectName, QWidget *parent,
                int size = AppTheme::textBody)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppTheme::font(size));
    return label;
}

// A frame that reports a click anywhere on it.
class ClickableFrame : public QFrame
{
public:
    using QFrame::QFrame;
    // May be empty; the release handler checks it before the call.
    std::function<void()> onClick;

protected:
    // Acts on the release and not on the press, so a press that is dragged off the frame before
    // letting go does nothing. The labels inside ignore the mouse, so a click on them arrives here
    // as well.
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && onClick)
            onClick();
    }
};

} // namespace

OrderDownloadDialog::OrderDownloadDialog(AdminOrderController *board, bool wide, QWidget *parent)
    : QWidget(parent), _board(board), _status(new QComboBox(this))
{
    setObjectName(QStringLiteral("orderDownloadDialog"));
    QFrame *card = BoardDialogCard::make(this, QStringLiteral("orderDownloadCard"));
    auto *column = new QVBoxLayout(card);
    column->setContentsMargins(Spacing::s6, Spacing::s5, Spacing::s6, Spacing::s5);
    column->setSpacing(Spacing::s3);

    auto *header = new QHBoxLayout;
    auto *icon = new QLabel(card);
    icon->setPixmap(AppIcons::pixmap(AppIcon::download, AppTheme::primary, 24));
    header->addWidget(icon);
    auto *title = caption(QStringLiteral("Download Orders"), QStringLiteral("orderDownloadTitle"), card,
                          AppTheme::textHeading);
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    header->addWidget(title, 1);
    auto *cross = new QToolButton(card);
    cross->setObjectName(QStringLiteral("orderDownloadClose"));
    cross->setAccessibleName(trKey(QStringLiteral("close")));
    cross->setIcon(AppIcons::icon(AppIcon::close, AppTheme::greyText));
    cross->setAutoRaise(true);
    connect(cross, &QToolButton::clicked, this, &OrderDownloadDialog::close);
    header->addWidget(cross);
    column->addLayout(header);
    auto *hint = caption(QStringLiteral("Select filters to download orders in Excel format"),
                         QStringLiteral("orderDownloadHint"), card);
    hint->setWordWrap(true);
    column->addWidget(hint);

    column->addWidget(
        caption(QStringLiteral("Order Status"), QStringLiteral("orderDownloadStatusCaption"), card));
    _status->setObjectName(QStringLiteral("orderDownloadStatus"));
    _status->setAccessibleName(QStringLiteral("Order Status"));
    _status->setFont(AppTheme::font(AppTheme::textBody));
    StyleRole::set(_status, Style::Role::field);
    // "All" must stay at index 0, because chosenStatus() reads index 0 as no status.
    _status->addItem(trKey(QStringLiteral("invAll")));
    for (OrderStatus status : kExportStatuses)
        _status->addItem(CustomStringCase::capitalizeFirstLetter(OrderStatusX::name(status)),
                         OrderStatusX::name(status));
    column->addWidget(_status);

    column->addWidget(
        caption(QStringLiteral("Date Range (Optional)"), QStringLiteral("orderDownloadRangeCaption"), card));
    // This call also creates _rangeText, _clearRange and _rangeBox, so it has to come before the
    // setRange() at the end of the constructor.
    column->addWidget(buildRangeBox(card));
    column->addSpacing(Spacing::s2);

    _cancel = DialogParts::outlinedButton(card, QStringLiteral("Cancel"), AppTheme::lightGrey,
                                          AppTheme::black, QStringLiteral("orderDownloadCancel"));
    _download = DialogParts::filledButton(card, trKey(QStringLiteral("downloadExcel")), AppTheme::primary,
                                          QStringLiteral("orderDownloadConfirm"));
    _download->setIcon(AppIcons::icon(AppIcon::download, AppTheme::white));
    connect(_cancel, &QPushButton::clicked, this, &OrderDownloadDialog::close);
    connect(_download, &QPushButton::clicked, this, &OrderDownloadDialog::download);
    // One insertion order serves both arrangements. From right to left it puts the download button
    // at the far right with the stretch filling the left side; from top to bottom it puts the same
    // button first.
    _buttons = new QBoxLayout(QBoxLayout::RightToLeft);
    _buttons->addWidget(_download);
    _buttons->addWidget(_cancel);
    _buttons->addStretch(1);
    column->addLayout(_buttons);
    // Shows the placeholder text and hides the clear button, which buildRangeBox() leaves unset.
    setRange(std::nullopt);
    arrange(wide);
    // The dialog follows the window while it is open: its width and its buttons' arrangement.
    Navigator::instance().root()->installEventFilter(this);
}

// Runs again on each resize of the root window, so each branch has to undo the height limits that
// the other one set.
void OrderDownloadDialog::arrange(bool wide)
{
    _wide = wide;
    // Wide: "Cancel" and "Download Excel" side by side at the right; narrow: a full-width "Download Excel"
    // above "Cancel".
    _buttons->setDirection(wide ? QBoxLayout::RightToLeft : QBoxLayout::TopToBottom);
    if (wide) {
        // Side by side the two buttons stand as tall as each other.
        _download->setMinimumHeight(_cancel->minimumHeight());
        // The narrow branch fixes both the minimum and the maximum at 48 px. Without lifting the
        // maximum here the button would keep that limit after the window grows wide again.
        _download->setMaximumHeight(QWIDGETSIZE_MAX);
    } else {
        _download->setFixedHeight(48);
    }
    // sizeHint() depends on _wide and on the window's width, neither of which a layout can notice
    // by itself.
    updateGeometry();
}

QSize OrderDownloadDialog::sizeHint() const
{
    // The width is worked out afresh on each call: a narrow window of 400 px gives 360, a wide one
    // gives 450 whatever its size. The height is the one the layout asks for.
    const int window = Navigator::instance().root()->width();
    return {_wide ? 450 : int(window * 0.9), QWidget::sizeHint().height()};
}

bool OrderDownloadDialog::eventFilter(QObject *watched, QEvent *event)
{
    // The root already has its new size when its resize event arrives, so width() can be compared
    // directly. The event is passed on, not consumed, so that the window still handles it.
    if (event->type() == QEvent::Resize && watched == Navigator::instance().root())
        arrange(Navigator::instance().root()->width() >= Helpers::kDesktopMinWidth);
    return QWidget::eventFilter(watched, event);
}

QWidget *OrderDownloadDialog::buildRangeBox(QWidget *parent)
{
    auto *box = new ClickableFrame(parent);
    box->setObjectName(QStringLiteral("orderDownloadRange"));
    box->setCursor(Qt::PointingHandCursor);
    // The click handler cannot wait for a coroutine, so the picker's task is handed to
    // GuardedZone.
    box->onClick = [this] { GuardedZone::spawn(pickRange()); };
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s2, Spacing::s2);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(Spacing::hair);
    texts->addWidget(caption(trKey(QStringLiteral("selectDateRange")),
                             QStringLiteral("orderDownloadRangeLabel"), box, AppTheme::textSmall));
    _rangeText = caption(QString(), QStringLiteral("orderDownloadRangeText"), box);
    texts->addWidget(_rangeText);
    row->addLayout(texts, 1);
    // The button handles its own left clicks, so clearing the range does not also count as a click
    // on the frame and open the picker.
    _clearRange = new QToolButton(box);
    _clearRange->setObjectName(QStringLiteral("orderDownloadRangeClear"));
    _clearRange->setAccessibleName(QStringLiteral("Clear"));
    _clearRange->setIcon(AppIcons::icon(AppIcon::close, AppTheme::greyText));
    _clearRange->setAutoRaise(true);
    connect(_clearRange, &QToolButton::clicked, this, [this] { setRange(std::nullopt); });
    row->addWidget(_clearRange);
    auto *calendar = new QLabel(box);
    calendar->setPixmap(AppIcons::pixmap(AppIcon::dateRange, AppTheme::greyText, 20));
    row->addWidget(calendar);
    _rangeBox = box;
    return box;
}

// Index 0 ("All") and -1 (nothing current) both give no status; index 2 gives element 1 of the
// list, preparing.
std::optional<OrderStatus> OrderDownloadDialog::chosenStatus() const
{
    const int index = _status->currentIndex();
    return index > 0 ? std::optional(kExportStatuses.at(index - 1)) : std::nullopt;
}

QCoro::Task<void> OrderDownloadDialog::pickRange()
{
    // The dialog may be destroyed while the picker is awaited; the pointer is then null and
    // setRange() is skipped. An empty result keeps the range chosen earlier and does not clear it.
    QPointer<OrderDownloadDialog> self(this);
    const std::optional<DateRange> chosen = co_await OrderDateRangePicker::pick(this, _range);
    if (self && chosen)
        setRange(chosen);
}

void OrderDownloadDialog::setRange(std::optional<DateRange> range)
{
    // Stored first, because everything below reads _range and not the moved-from argument.
    _range = std::move(range);
    const QString pattern = QStringLiteral("dd MMM yyyy");
    // The C locale gives English month names whatever the system language, as in "05 Mar 2024 - 07
    // Mar 2024".
    _rangeText->setText(_range
                            ? QLocale::c().toString(_range->start.date(), pattern) + QStringLiteral(" - ") +
                                  QLocale::c().toString(_range->end.date(), pattern)
                            : trKey(QStringLiteral("selectDate")));
    _clearRange->setVisible(_range.has_value());
    StyleRole::set(_rangeBox, Style::Role::fieldBox);
    StyleRole::setState(_rangeBox, Style::State::focused, _range.has_value());
}

// The dialog is created without a parent and handed to the Navigator, through which close() later
// ends it.
void OrderDownloadDialog::open(AdminOrderController *board, bool wide)
{
    Navigator::instance().openDialog(new OrderDownloadDialog(board, wide));
}

// Hides QWidget::close(), so the cross, the cancel button and download() all end the dialog
// through the Navigator. Passing this names the dialog to close, and the empty QVariant means it
// has no result.
void OrderDownloadDialog::close()
{
    Navigator::instance().closeDialog(QVariant(), this);
}

void OrderDownloadDialog::download()
{
    // Everything the export needs is copied into locals before close(), after which no member is
    // read. Without a range both dates stay empty.
    const std::optional<QDate> from = _range ? std::optional(_range->start.date()) : std::nullopt;
    const std::optional<QDate> to = _range ? std::optional(_range->end.date()) : std::nullopt;
    OrderExportFilters filters = AdminOrderController::exportFilters(chosenStatus(), from, to);
    QPointer<AdminOrderController> board(_board);
    close();
    // The lambda captures nothing and takes its values as parameters: a coroutine keeps its
    // parameters in its own frame, whereas captures would vanish with the temporary lambda at the
    // end of this statement.
    if (board)
        GuardedZone::spawn(
            [](QPointer<AdminOrderController> board, OrderExportFilters filters) -> QCoro::Task<void> {
                if (board)
                    co_await OrderExportProgressDialog::run(board, std::move(filters));
            }(board, std::move(filters)));
}
