/*
 * Supplies building blocks for the invoice screens: framed cards, amount rows, dialog frames and
 * titles, and a host that swaps its content on demand. The helper functions return widgets already
 * laid out under the given parent, and look is mostly set through style roles. RebuildingHost
 * keeps a build function and calls it once in its constructor and again at each rebuild(), so its
 * users connect change signals to rebuild() instead of updating widgets in place.
 */
#include "features/admin/invoice/view/invoice_view_parts.h"

#include "core/models/money_text.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

InvoiceCardHeader::InvoiceCardHeader(const QString &title, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("invoiceCardHeader"));
    // A QWidget subclass paints no style sheet background without this attribute.
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::cardHeader);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s4, Spacing::s2, Spacing::s4, Spacing::s2);
    auto *label = new QLabel(title, this);
    label->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    row->addWidget(label);
}

namespace InvoiceViewParts
{

// `body` is an output: whatever it pointed to is overwritten with a layout that belongs to the
// card, so the caller adds to it but must not delete it.
QWidget *card(const QString &title, QVBoxLayout *&body, const QString &objectName, QWidget *parent)
{
    auto *frame = new QWidget(parent);
    frame->setObjectName(objectName);
    frame->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(frame, Style::Role::card);
    auto *column = new QVBoxLayout(frame);
    // No margins here, so that the title strip reaches the card's edges; the padding is on `body`
    // instead.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new InvoiceCardHeader(title, frame));
    auto *inner = new QWidget(frame);
    body = new QVBoxLayout(inner);
    body->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s4);
    body->setSpacing(Spacing::s2);
    column->addWidget(inner);
    return frame;
}

QString rupees(double amount)
{
    return MoneyText::rupees(amount);
}

QWidget *amountRow(const QString &label, double amount, const QString &objectName, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(objectName);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *name = new QLabel(label, row);
    name->setObjectName(objectName + QStringLiteral("Label"));
    // The amount carries no currency sign, unlike rupees().
    auto *value = new QLabel(MoneyText::twoDecimals(amount), row);
    value->setObjectName(objectName + QStringLiteral("Amount"));
    StyleRole::set(value, Style::Role::body);
    value->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(name, 1);
    layout->addWidget(value);
    return row;
}

void dialogFrame(QWidget *dialog, const QString &objectName, int width, int height)
{
    dialog->setObjectName(objectName);
    dialog->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(dialog, Style::Role::modal);
    dialog->setFixedWidth(width);
    if (height > 0)
        dialog->setFixedHeight(height);
}

QWidget *dialogTitle(const QString &title, std::function<void()> onClose, QWidget *parent)
{
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *label = new QLabel(title, row);
    label->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    layout->addWidget(label, 1);
    auto *close = new QToolButton(row);
    close->setObjectName(QStringLiteral("dialogClose"));
    close->setAccessibleName(trKey(QStringLiteral("close")));
    close->setIcon(AppIcons::icon(AppIcon::close, AppTheme::greyText));
    close->setAutoRaise(true);
    // With `row` as the context object the connection ends when the row is destroyed, so `onClose`
    // is not run after that.
    QObject::connect(close, &QToolButton::clicked, row, std::move(onClose));
    layout->addWidget(close);
    return row;
}

} // namespace InvoiceViewParts

// The first build runs inside this constructor, so everything `build` uses must be ready before
// the host is created, and `build` cannot yet rely on the caller's pointer to the host.
RebuildingHost::RebuildingHost(std::function<QWidget *()> build, QWidget *parent)
    : QWidget(parent), _build(std::move(build)), _layout(new QVBoxLayout(this))
{
    _layout->setContentsMargins(0, 0, 0, 0);
    rebuild();
}

void RebuildingHost::rebuild()
{
    if (_content) {
        // Out of the tree at once (a control in it may be running the change), deleted once idle.
        _content->hide();
        // Losing its parent also takes the old content out of the layout, so the new one does not
        // share the space with it.
        _content->setParent(nullptr);
        _content->deleteLater();
    }
    // `build` must return a widget, not null, as it is used at once. It may come without a parent:
    // the layout makes it a child of this host.
    _content = _build();
    _layout->addWidget(_content);
    _content->show(); // at once, not on the next turn of the event loop
}
