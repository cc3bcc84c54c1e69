/*
 * Shows the form that changes one item's quantity, with a live preview of the outcome, and hands
 * the entry to the controller. A form opened for wastage stays in that mode; otherwise chips
 * switch between adding, removing and setting an exact count, starting with removing. The quantity
 * field's changes and the chips lead to refresh(), which rebuilds the parts that depend on the
 * mode, quantity and reason inside fixed host widgets. save() checks the input, copies what it
 * needs, closes the sheet and only then starts the controller's task.
 */
#include "features/admin/inventory/widgets/inventory_forms/inventory_adjust_form.h"

#include "features/admin/inventory/controller/inventory_controller.h"
#include "features/admin/inventory/widgets/inventory_forms/inventory_qty_field.h"
#include "features/admin/inventory/widgets/inventory_forms/inventory_qty_input.h"
#include "features/admin/inventory/widgets/inventory_forms/inventory_sheet.h"
#include "features/admin/inventory/widgets/inventory_style.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/app_text_field.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"
#include "platform/user_feedback.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <algorithm>

using namespace InventoryFormParts;
using Type = InventoryTxnType;

namespace
{

constexpr int kPreviewArrowSize = 20;

// Wastage shares the default with removal, but a wastage form shows no mode chips, so its key is
// not used there.
QString modeKey(Type type)
{
    switch (type) {
    case Type::stockIn:
        return QStringLiteral("invAddStock");
    case Type::adjustment:
        return QStringLiteral("invSetExact");
    default:
        return QStringLiteral("invRemoveStock");
    }
}

QWidget *previewSide(const QString &caption, const QString &value, const QColor &colour, Qt::Alignment align,
                     const QString &name)
{
    auto *side = new QWidget;
    auto *column = new QVBoxLayout(side);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(inventoryLabel(caption, AppTheme::textSmall, QFont::Normal, AppTheme::greyText), 0,
                      align);
    QLabel *text = inventoryLabel(value, AppTheme::textHeading, QFont::Bold, colour);
    text->setObjectName(name);
    column->addWidget(text, 0, align);
    return side;
}

} // namespace

InventoryAdjustForm::InventoryAdjustForm(InventoryItem item, bool wastage, QWidget *parent)
    : QWidget(parent), _item(std::move(item)), _wastage(wastage),
      _mode(wastage ? Type::wastage : Type::stockOut),
      _reason(wastage ? std::optional(QStringLiteral("invSpoiled")) : std::nullopt),
      _controller(Get::maybeFind<InventoryController>())
{
    setObjectName(QStringLiteral("inventoryAdjustForm"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(Spacing::s3);
    column->addWidget(sheetHeader(
        this, _item.name, trKey(wastage ? QStringLiteral("invWastage") : QStringLiteral("invAdjust"))));
    // The hosts fix the order of the parts in the column once. Later only their content is
    // swapped, so a rebuilt part comes back in the same place.
    for (QWidget **host : {&_modeChips, &_preview, &_qtyHost, &_quickChips, &_reasonTitle, &_reasonChips}) {
        *host = new QWidget;
        column->addWidget(*host);
    }
    AppTextField::Options note;
    note.hint = trKey(QStringLiteral("invReasonOptional"));
    note.maxLength = 100;
    _note = new AppTextField(note);
    _note->setObjectName(QStringLiteral("adjustNote"));
    column->addWidget(_note);
    _saveHost = new QWidget;
    column->addWidget(_saveHost);
    // This has to come before refresh(), which reads the text of _qty without a null check.
    buildQtyField();
    refresh();
}

// Works out the quantity the item would have after saving, for the preview only; save() passes on
// the quantity as typed. With 20 in stock and 5 typed, adding gives 25, removing or wastage gives
// 15, and setting an exact count gives 5. Text that does not parse gives no result.
std::optional<double> InventoryAdjustForm::result() const
{
    const std::optional<double> q = parseInventoryQty(_qty ? _qty->text() : QString());
    if (!q)
        return std::nullopt;
    const double c = _item.currentQuantity;
    switch (_mode) {
    case Type::adjustment:
        return *q;
    case Type::stockIn:
        // Adding doubles can leave a tail, as 0.1 + 0.2 gives 0.30000000000000004, so the sum is
        // rounded.
        return roundQty(c + *q);
    default:
        // Taking out more than there is stops at zero: with 10 in stock and 12.5 typed, -2.5
        // becomes 0.
        return std::max(0.0, roundQty(c - *q));
    }
}

void InventoryAdjustForm::setMode(InventoryTxnType mode)
{
    _mode = mode;
    // A reason picked for the previous mode is not carried over. The typed quantity is, through
    // buildQtyField().
    _reason.reset();
    buildQtyField();
    refresh();
}

void InventoryAdjustForm::buildQtyField()
{
    // The text is read before the old field is replaced below, so switching the mode keeps what
    // was typed. The field is built anew because its label depends on the mode. On the first call
    // there is no field yet and the text is empty.
    const QString qtyText = _qty ? _qty->text() : QString();
    const QString label =
        trKey(_mode == Type::adjustment ? QStringLiteral("invNewQuantity") : QStringLiteral("invQuantity"));
    _qty = inventoryQtyField({.label = label,
                              .unitLabel = _item.unitInfo().symbol,
                              .autofocus = Helpers::isDesktop(),
                              .required = true,
                              .onChanged = [this](const QString &) { refresh(); },
                              .onSubmitted = [this] { save(); },
                              .initialText = qtyText});
    _qty->setObjectName(QStringLiteral("adjustQty"));
    replaceContent(_qtyHost, _qty);
}

// Runs on every change of the quantity, so it leaves the quantity field and the note alone;
// rebuilding them would take the focus and the cursor from the person typing.
void InventoryAdjustForm::refresh()
{
    const InventoryUnit &unit = _item.unitInfo();
    const QColor accent = _mode == Type::wastage ? AppTheme::alertRed : AppTheme::primary;

    if (!_wastage) {
        replaceContent(_modeChips,
                       choiceChips({QStringLiteral("invAddStock"), QStringLiteral("invRemoveStock"),
                                    QStringLiteral("invSetExact")},
                                   modeKey(_mode),
                                   [this](std::optional<QString> chosen) {
                                       if (!chosen)
                                           return;
                                       // The keys compared here are those modeKey() returns, so
                                       // the two must be changed together; a key that is not
                                       // listed falls through to removal.
                                       setMode(*chosen == u"invAddStock"   ? Type::stockIn
                                               : *chosen == u"invSetExact" ? Type::adjustment
                                                                           : Type::stockOut);
                                   },
                                   {.toggleable = false}));
    }

    const QString qtyText = _qty->text();
    const std::optional<double> after = result();
    auto *preview = new QWidget;
    auto *row = new QHBoxLayout(preview);
    row->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    row->addWidget(previewSide(trKey(QStringLiteral("invCurrent")), unit.format(_item.currentQuantity),
                               AppTheme::nearBlack, Qt::AlignLeft, QStringLiteral("previewCurrent")),
                   1);
    auto *arrow = new IconView(AppIcon::arrowForward, AppTheme::grey, kPreviewArrowSize, preview);
    arrow->setObjectName(QStringLiteral("previewArrow"));
    row->addWidget(arrow);
    // An unchanged quantity counts as a gain: setting 10 when 10 are in stock shows green. Without
    // a result the comparison is skipped and a dash is shown in the neutral colour.
    const QColor resultColour =
        after && *after >= _item.currentQuantity ? AppTheme::successGreen : AppTheme::alertRed;
    row->addWidget(previewSide(trKey(QStringLiteral("invResult")),
                               after ? unit.format(*after) : QStringLiteral("—"),
                               after ? resultColour : AppTheme::nearBlack, Qt::AlignRight,
                               QStringLiteral("previewResult")),
                   1);
    replaceContent(_preview, preview);

    if (_mode == Type::adjustment) {
        // The quick amounts are steps to add or remove, which make no sense as a new total, so an
        // empty widget takes their place.
        replaceContent(_quickChips, new QWidget);
    } else {
        QStringList amounts;
        for (double step : _mode == Type::wastage ? unit.wastageSteps : unit.stockSteps)
            amounts << InventoryUnit::number(step);
        // The typed text is passed as the chosen value, so the match with a chip is made on the
        // text and not on the number.
        replaceContent(
            _quickChips,
            choiceChips(amounts, qtyText.trimmed(),
                        [this](std::optional<QString> chosen) {
                            if (chosen)
                                _qty->setText(*chosen);
                            refresh();
                        },
                        {.colour = accent,
                         .labelOf = [&unit](const QString &o) { return unit.formatAmount(o.toDouble()); },
                         .toggleable = false}));
    }

    replaceContent(_reasonTitle,
                   fieldTitle(trKey(_mode == Type::wastage ? QStringLiteral("invWastageReason")
                                                           : QStringLiteral("invReasonOptional"))));
    const QStringList reasons = _mode == Type::wastage
                                    ? QStringList{"invSpoiled", "invDamaged", "invExpired", "invOther"}
                                    : QStringList{"invDailyUsage", "invReceived", "invCountCorrection"};
    replaceContent(_reasonChips, choiceChips(reasons, _reason,
                                             [this](std::optional<QString> chosen) {
                                                 // An empty choice clears the reason, which is
                                                 // optional when saving.
                                                 _reason = chosen;
                                                 refresh();
                                             },
                                             {.colour = accent}));
    replaceContent(_saveHost, fullWidthButton(trKey(QStringLiteral("invSave")), accent, [this] { save(); }));
}

void InventoryAdjustForm::save()
{
    const std::optional<double> q = parseInventoryQty(_qty->text());
    // Zero is accepted only for an exact count, where it means the shelf is empty; adding,
    // removing or wasting nothing is refused. The sheet stays open after the message, with the
    // input kept.
    if (!q || (*q == 0 && _mode != Type::adjustment)) {
        UserFeedback::instance().showMessage(trKey(QStringLiteral("invInvalidQuantity")));
        return;
    }
    // The picked reason goes in as translated text, followed by the trimmed note. Both together
    // are joined with " - ", one alone stands by itself, and with neither the reason is left
    // unset.
    QStringList parts;
    if (_reason)
        parts << trKey(*_reason);
    if (!_note->text().trimmed().isEmpty())
        parts << _note->text().trimmed();
    const std::optional<QString> reason = parts.isEmpty() ? std::nullopt : std::optional(parts.join(" - "));
    // The locals are copied before the sheet closes, because the form may go with it; nothing
    // after that call reads a member.
    QPointer<InventoryController> controller = _controller;
    const InventoryItem item = _item;
    const Type mode = _mode;
    closeInventorySheet(this);
    // The controller is looked up with maybeFind() and held weakly, so it may never have been
    // there or may have gone since.
    if (!controller)
        return;
    if (mode == Type::wastage) {
        // The values are passed as parameters and not captured. A coroutine keeps its parameters
        // in its frame, whereas captures live in the lambda object, which is destroyed at the end
        // of this statement while the task may still be waiting.
        GuardedZone::spawn([](QPointer<InventoryController> c, InventoryItem i, double quantity,
                              std::optional<QString> why) -> QCoro::Task<void> {
            if (c)
                co_await c->recordWastage(std::move(i), quantity, std::move(why));
        }(controller, item, *q, reason));
        return;
    }
    GuardedZone::spawn([](QPointer<InventoryController> c, InventoryItem i, Type type, double quantity,
                          std::optional<QString> why) -> QCoro::Task<void> {
        if (c)
            co_await c->adjust(std::move(i), type, std::move(why), quantity);
    }(controller, item, mode, *q, reason));
}
