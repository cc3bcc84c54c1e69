/*
 * Shows a form in a framed dialog or bottom sheet, closes it again, and builds the pieces the
 * forms are made of. The open functions create a form and pass it to showInventorySheet, which
 * puts it in a scroll area inside a frame and gives the frame to the navigator. Esc, the header's
 * close button and the item form after a save all end in closeInventorySheet, which finds the
 * frame by its object name. The pieces are built anew rather than updated, and replaceContent
 * swaps them in.
 */
#include "features/admin/inventory/widgets/inventory_forms/inventory_sheet.h"

#include "features/admin/inventory/widgets/inventory_bars.h"
#include "features/admin/inventory/widgets/inventory_forms/inventory_adjust_form.h"
#include "features/admin/inventory/widgets/inventory_forms/inventory_item_form.h"
#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/category_filter_chip.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace
{

constexpr int kDialogMaxWidth = 460;
constexpr int kDialogMaxHeight = 680;

// Esc closes the sheet whatever of it has the focus; the focus starts on it.
void closeOnEscape(QWidget *frame, QWidget *form)
{
    // The context limits the shortcut to the frame and its descendants, so Esc does nothing here
    // while the focus is elsewhere; that is why the frame takes the focus at once.
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), frame);
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(escape, &QShortcut::activated, frame, [form] { closeInventorySheet(form); });
    frame->setFocusPolicy(Qt::StrongFocus);
    frame->setFocus();
}

} // namespace

void showInventorySheet(QWidget *form)
{
    // As tall as the form asks, within the window: the save button is never left below a short dialog.
    const int windowHeight = Navigator::instance().root()->window()->height();
    const int formHeight = form->sizeHint().height() + 24;
    auto *frame = new QWidget;
    // closeInventorySheet looks for exactly this name; with another one the sheet could not be
    // closed from the form.
    frame->setObjectName(QStringLiteral("inventorySheet"));
    frame->setAttribute(Qt::WA_StyledBackground);
    auto *column = new QVBoxLayout(frame);
    form->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s5);
    // The form scrolls on the frame's own rounded face: nothing square is painted over its corners.
    QScrollArea *scroll = inventoryScroll(form);
    StyleRole::set(scroll, Style::Role::bare);
    if (Helpers::width() >= Helpers::kDesktopMinWidth) {
        StyleRole::set(frame, Style::Role::modal);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(scroll);
        frame->setMaximumSize(kDialogMaxWidth, kDialogMaxHeight);
        // A form asking for 500 makes formHeight 524; in a window 560 high the limit is 512, so
        // the minimum becomes 512 and the rest can scroll. The equal minimum and maximum width fix
        // the dialog at 460.
        frame->setMinimumSize(kDialogMaxWidth, std::min({kDialogMaxHeight, formHeight, windowHeight - 48}));
        Navigator::instance().openDialog(frame);
        closeOnEscape(frame, form);
        return;
    }
    StyleRole::set(frame, Style::Role::sheet);
    column->setContentsMargins(0, Spacing::s2, 0, 0);
    auto *handle = new QWidget;
    handle->setObjectName(QStringLiteral("dragHandle"));
    handle->setAttribute(Qt::WA_StyledBackground);
    handle->setFixedSize(40, 4);
    StyleRole::set(handle, Style::Role::rule);
    column->addWidget(handle, 0, Qt::AlignHCenter);
    column->addWidget(scroll);
    // In a window 800 high the limit is 720: a form asking for 500 gives a minimum of 544, one
    // asking for 900 gives 720.
    frame->setMinimumHeight(std::min(formHeight + 20, windowHeight * 9 / 10));
    Navigator::instance().openBottomSheet(frame);
    closeOnEscape(frame, form);
}

// The form sits inside the scroll area, so the frame is some levels up and the parent chain is
// walked to reach it. The frame is passed on to name the sheet to close; for a form outside a
// sheet nothing happens.
void closeInventorySheet(QWidget *form)
{
    for (QWidget *w = form; w; w = w->parentWidget()) {
        if (w->objectName() == QLatin1String("inventorySheet")) {
            Navigator::instance().closeDialog(QVariant(), w);
            return;
        }
    }
}

void openInventoryItemForm(std::optional<InventoryItem> item)
{
    showInventorySheet(new InventoryItemForm(std::move(item)));
}

void openInventoryAdjust(const InventoryItem &item)
{
    showInventorySheet(new InventoryAdjustForm(item, false));
}

void openInventoryWastage(const InventoryItem &item)
{
    showInventorySheet(new InventoryAdjustForm(item, true));
}

namespace InventoryFormParts
{

QWidget *sheetHeader(QWidget *form, const QString &title, const QString &subtitle)
{
    auto *header = new QWidget;
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, Spacing::s2);
    auto *texts = new QVBoxLayout;
    QLabel *titleLabel = inventoryLabel(title, AppTheme::textHeading, QFont::Bold, AppTheme::nearBlack);
    titleLabel->setObjectName(QStringLiteral("sheetTitle"));
    texts->addWidget(titleLabel);
    if (!subtitle.isEmpty()) {
        QLabel *sub = inventoryLabel(subtitle, AppTheme::textLabel, QFont::Normal, AppTheme::greyText);
        sub->setObjectName(QStringLiteral("sheetSubtitle"));
        texts->addWidget(sub);
    }
    row->addLayout(texts, 1);
    auto *close = new QToolButton;
    close->setObjectName(QStringLiteral("sheetClose"));
    close->setAccessibleName(trKey(QStringLiteral("close")));
    close->setIcon(AppIcons::icon(AppIcon::close, AppTheme::greyText));
    close->setAutoRaise(true);
    QObject::connect(close, &QToolButton::clicked, form, [form] { closeInventorySheet(form); });
    row->addWidget(close, 0, Qt::AlignTop);
    return header;
}

QWidget *fieldTitle(const QString &text)
{
    return inventoryLabel(text, AppTheme::textLabel, QFont::DemiBold, AppTheme::greyText);
}

// Each chip takes its selected state from value when it is built, so a caller builds the row again
// after a tap to move the highlight. The match is exact, and an empty value selects no chip.
QWidget *choiceChips(const QStringList &options, const std::optional<QString> &value,
                     std::function<void(std::optional<QString>)> onSelect, const ChoiceOptions &settings)
{
    QList<QWidget *> chips;
    for (const QString &option : options) {
        const bool selected = value == option;
        const QString label =
            settings.labelOf ? settings.labelOf(option) : (settings.translate ? trKey(option) : option);
        auto *chip = new CategoryFilterChip(
            label, selected, std::nullopt,
            [onSelect, option, selected, toggleable = settings.toggleable] {
                // With "A" selected, a tap on "A" reports none when toggleable and "A" otherwise;
                // a tap on "B" reports "B" in both cases. The raw option is reported, not its
                // label.
                onSelect(selected && toggleable ? std::nullopt : std::optional(option));
            },
            settings.colour);
        chip->setObjectName(QStringLiteral("choice_") + option);
        chip->setAccessibleName(label);
        chips << chip;
    }
    return inventoryChipRow(chips, true);
}

QWidget *fullWidthButton(const QString &text, const QColor &colour, std::function<void()> onPressed)
{
    auto *button = new QPushButton(text);
    button->setObjectName(QStringLiteral("sheetSave"));
    button->setFixedHeight(48);
    StyleRole::set(button, Style::Role::solid);
    StyleRole::setTone(button, StyleRole::toneOf(colour));
    QObject::connect(button, &QPushButton::clicked, button, std::move(onPressed));
    return button;
}

void replaceContent(QWidget *host, QWidget *content)
{
    if (!host->layout()) {
        auto *column = new QVBoxLayout(host);
        column->setContentsMargins(0, 0, 0, 0);
    }
    while (QLayoutItem *old = host->layout()->takeAt(0)) {
        // The call can come from a tap on one of the very chips being replaced, as in the item
        // form's category row, so the old widget is handed to retireLater and not deleted on the
        // spot.
        if (QWidget *w = old->widget())
            retireLater(w);
        delete old;
    }
    host->layout()->addWidget(content);
}

} // namespace InventoryFormParts
