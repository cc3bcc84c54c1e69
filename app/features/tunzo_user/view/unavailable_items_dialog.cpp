/*
 * Shows the guest the cart lines that were refused and lets them be taken out of the cart one by
 * one or all at once. The property lines is the one source of the rows: removeOne takes a line
 * from the cart, then from lines, and the notifier on lines calls buildRows, which makes the rows
 * anew. Cancelling, removing all and removing the last line all end in dismiss. _cart may be null,
 * and then only the dialog changes.
 */
#include "features/tunzo_user/view/unavailable_items_dialog.h"

#include "features/tunzo_user/controller/guest_cart.h"
#include "gui/kit/dialog_parts.h"
#include "gui/kit/menu_item_picture.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/navigator.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QToolButton>

namespace
{

constexpr int pictureSize = 50;

QLabel *textLabel(const QString &text, const QString &objectName, const QColor &colour, QFont font,
                  QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(objectName);
    // Item names pass through here, so the format is fixed to plain text and markup in a name
    // isn't rendered.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette palette = line->palette();
    palette.setColor(QPalette::WindowText, AppTheme::lightGrey);
    line->setPalette(palette);
    return line;
}

} // namespace

UnavailableItemsDialog::UnavailableItemsDialog(GuestCart *cart, QList<CartMenuItem> refused, QWidget *parent)
    : QFrame(parent), lines(std::move(refused)), _cart(cart)
{
    setObjectName(QString::fromLatin1(dialogName));
    setAccessibleName(QStringLiteral("Items Out Of Stock"));
    setProperty("role", "card");
    setMinimumWidth(360);
    setMaximumWidth(440);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(Spacing::s5, Spacing::s5, Spacing::s5, Spacing::s4);
    column->setSpacing(Spacing::s2);

    column->addWidget(textLabel(QStringLiteral("Items Out Of Stock"), QStringLiteral("unavailableItemsTitle"),
                                AppTheme::errorRed, AppTheme::font(AppTheme::textTitle, QFont::Bold), this));
    column->addWidget(textLabel(QStringLiteral("Items No Longer Available"),
                                QStringLiteral("unavailableItemsSubtitle"), AppTheme::greyText,
                                AppTheme::font(AppTheme::textBody), this));
    _rows = new QVBoxLayout;
    _rows->setSpacing(Spacing::s2);
    column->addLayout(_rows);

    QPushButton *removeAllButton =
        DialogParts::filledButton(this, QStringLiteral("Remove All Unavailable"), AppTheme::errorRed,
                                  QStringLiteral("removeAllUnavailable"));
    removeAllButton->setAccessibleName(removeAllButton->text());
    connect(removeAllButton, &QPushButton::clicked, this, &UnavailableItemsDialog::removeAll);
    column->addWidget(removeAllButton);

    auto *cancel = new QPushButton(trKey(QStringLiteral("cancel")), this);
    cancel->setObjectName(QStringLiteral("unavailableItemsCancel"));
    cancel->setAccessibleName(cancel->text());
    cancel->setFlat(true);
    connect(cancel, &QPushButton::clicked, this, &UnavailableItemsDialog::dismiss);
    column->addWidget(cancel, 0, Qt::AlignHCenter);

    // The notifier works only as long as it is kept, hence the member. It reports changes, not the
    // present value, so the first rows are built by a direct call.
    _linesNotifier = lines.addNotifier([this] { buildRows(); });
    buildRows();
}

void UnavailableItemsDialog::open(GuestCart *cart, QList<CartMenuItem> refused)
{
    DialogOptions options;
    options.name = QString::fromLatin1(dialogName);
    // The dialog is meant to be left through its own buttons, which end in dismiss.
    options.dismissible = false;
    Navigator::instance().openDialog(new UnavailableItemsDialog(cart, std::move(refused)), options);
}

void UnavailableItemsDialog::buildRows()
{
    // A row's own delete button may be the sender: the old rows are retired after the click returns.
    clearLayoutLater(_rows);
    const QList<CartMenuItem> &listed = lines.value();
    for (qsizetype i = 0; i < listed.size(); ++i) {
        // A copy, because the delete button's handler keeps the line after the list has changed.
        const CartMenuItem line = listed.at(i);
        // Dividers go between rows, not around them: 3 lines give 2 dividers.
        if (i > 0)
            _rows->addWidget(divider(this));
        auto *row = new QWidget(this);
        row->setObjectName(QStringLiteral("unavailableItem_") + line.id.value_or(QString()));
        auto *layout = new QHBoxLayout(row);
        layout->setContentsMargins(0, 0, 0, 0);
        // value(0) gives an empty string when a line has no picture, where at(0) would need an
        // entry to exist.
        auto *picture = MenuItemPicture::forGuest(line.imageUrls.value(0), pictureSize, row);
        picture->setFixedSize(pictureSize, pictureSize);
        layout->addWidget(picture);
        auto *texts = new QVBoxLayout;
        const QString name = line.name.value_or(QString());
        texts->addWidget(textLabel(name, QStringLiteral("unavailableItemName"), AppTheme::nearBlack,
                                   AppTheme::font(AppTheme::textBody, QFont::Bold), row));
        // A line without a variant still gets this label, with empty text.
        texts->addWidget(textLabel(line.variant ? line.variant->label.value_or(QString()) : QString(),
                                   QStringLiteral("unavailableItemVariant"), AppTheme::greyText,
                                   AppTheme::font(AppTheme::textSmall), row));
        layout->addLayout(texts, 1);
        auto *remove = new QToolButton(row);
        remove->setObjectName(QStringLiteral("removeUnavailableItem"));
        remove->setAccessibleName(trKey(QStringLiteral("remove")) + QLatin1Char(' ') + name);
        remove->setIcon(AppIcons::icon(AppIcon::cancel, AppTheme::errorRed));
        remove->setAutoRaise(true);
        connect(remove, &QToolButton::clicked, this, [this, line] { removeOne(line); });
        layout->addWidget(remove);
        _rows->addWidget(row);
    }
}

// The parameter refers to the copy inside the clicked button's handler. It stays valid through the
// rebuild because buildRows retires the old rows only after the click returns; deleting them at
// once would leave the reference dangling.
void UnavailableItemsDialog::removeOne(const CartMenuItem &line)
{
    if (_cart)
        _cart->removeCartLines({line});
    QList<CartMenuItem> remaining = lines.value();
    // Goes by id, so each listed line with that id leaves: from ids a, b, a, removing a leaves b.
    remaining.removeIf([&](const CartMenuItem &listed) { return listed.id == line.id; });
    // The assignment runs buildRows through the notifier, so no separate refresh is needed here.
    lines = remaining;
    if (remaining.isEmpty())
        dismiss();
}

// Works on what is still listed, so lines already removed one by one aren't sent to the cart
// again. The list itself isn't emptied, since the dialog closes.
void UnavailableItemsDialog::removeAll()
{
    if (_cart)
        _cart->removeCartLines(lines.value());
    dismiss();
    UserFeedback::instance().showMessage(removedMessage);
}

void UnavailableItemsDialog::dismiss()
{
    Navigator::instance().closeDialog(QVariant(), this);
}
