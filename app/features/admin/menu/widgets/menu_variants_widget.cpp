/*
 * Keeps a column of text-field blocks equal to the controller's variant list, in both directions.
 * A change of the list arrives through a notifier and is matched to the blocks by position; typing
 * leaves through write(), which assigns the whole list back while _writing holds that notifier
 * off. Messages arrive through a second notifier and are painted onto the same blocks. Rows and
 * messages belong to the controller, so row, block and message entry of one index have to stay
 * together; rows are therefore added and removed only at the end here.
 */
#include "features/admin/menu/widgets/menu_variants_widget.h"

#include "core/utils/number_text.h"
#include "features/admin/menu/controller/app_menu_controller.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/app_text_field.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"
#include "platform/translator.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QToolButton>
#include <cmath>

namespace
{

// The keys choose the field in rowText() and write(), look up messages in the controller's error
// maps and form part of the object names. A key that differs from the one a message is filed under
// leaves that message unseen.
const QString kLabel = QStringLiteral("label");
const QString kQty = QStringLiteral("qty");
const QString kPrice = QStringLiteral("price");

// An unset value becomes an empty text. A key other than the first two is answered with the price.
QString rowText(const MenuVariants &row, const QString &key)
{
    if (key == kLabel)
        return row.label.value_or(QString());
    if (key == kQty)
        return row.quantityDesc.value_or(QString());
    return MenuVariantsWidget::priceText(row.price);
}

// The button has no parent yet: adding it to the button row's layout gives it one. It shows an
// icon alone, so the accessible name is its only wording.
QToolButton *roundButton(const QString &name, AppIcon icon, const QColor &colour, const QString &accessible)
{
    auto *button = new QToolButton;
    button->setObjectName(name);
    button->setAccessibleName(accessible);
    button->setIcon(AppIcons::icon(icon, AppTheme::white));
    button->setFixedSize(32, 32);
    button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(button, Style::Role::disc);
    StyleRole::setTone(button, StyleRole::toneOf(colour));
    return button;
}

} // namespace

MenuVariantsWidget::MenuVariantsWidget(QWidget *parent)
    : MenuVariantsWidget(Get::find<AppMenuController>(), parent)
{
}

// The controller must not be null here, as its notifiers are registered without a test. Later it
// may be destroyed before the widget, which is why the other methods test the QPointer.
MenuVariantsWidget::MenuVariantsWidget(AppMenuController *controller, QWidget *parent)
    : QWidget(parent), _controller(controller), _column(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("menuVariantsWidget"));
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(Spacing::s2);

    _buttons = new QWidget(this);
    auto *buttonRow = new QHBoxLayout(_buttons);
    buttonRow->setContentsMargins(0, 0, 0, 0);
    buttonRow->addStretch();
    auto *add = roundButton(QStringLiteral("variantAddButton"), AppIcon::add, AppTheme::green,
                            QStringLiteral("Add variant"));
    auto *remove = roundButton(QStringLiteral("variantRemoveButton"), AppIcon::remove, AppTheme::materialRed,
                               QStringLiteral("Remove variant"));
    _removeButton = remove;
    buttonRow->addWidget(add);
    buttonRow->addWidget(remove);
    connect(add, &QToolButton::clicked, this, [this] {
        if (!_controller)
            return;
        // The list is copied, changed and assigned back whole, because the assignment is what runs
        // the rows notifier. _writing is false here, so _syncControllers() builds the block for
        // the new row.
        QList<MenuVariants> rows = _controller->variantList.value();
        rows.append(MenuVariants{});
        _controller->variantList = rows;
    });
    connect(remove, &QToolButton::clicked, this, [this] {
        // The last remaining row cannot be removed, so the form keeps at least one block once it
        // has one.
        if (!_controller || _controller->variantList.value().size() < 2)
            return;
        QList<MenuVariants> rows = _controller->variantList.value();
        rows.removeLast();
        _controller->variantList = rows;
    });

    // addNotifier() reports later changes only, so rows and messages that already exist are shown
    // by hand first.
    _syncControllers();
    showErrors();
    // The notifier object has to be kept in a member: its destruction ends the callback.
    _rowsWatch = controller->variantList.addNotifier([this] {
        if (!_writing)
            _syncControllers();
    });
    _errorsWatch = controller->variantErrors.addNotifier([this] { showErrors(); });
}

QString MenuVariantsWidget::priceText(const std::optional<double> &price)
{
    return price ? NumberText::plain(*price) : QString();
}

// QString reads the number in the C locale whatever the user's language: " 12.50 " gives 12.5,
// while "12,5" and an empty text give no price. It also accepts "inf" and "nan", which the finite
// test turns away.
std::optional<double> MenuVariantsWidget::parsePrice(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value) ? std::optional<double>(value) : std::nullopt;
}

// The index is captured for the field's whole life. That holds because blocks are dropped from the
// end only, so a remaining block keeps its place. Names count from 1: index 0 with the quantity
// key gives "variant1_qtyField".
AppTextField *MenuVariantsWidget::makeField(int index, const QString &key, const QString &label,
                                            const QString &hint, bool isNumber, bool isRequired)
{
    auto *field =
        new AppTextField({.label = trKey(label),
                          .isRequired = isRequired,
                          .hint = trKey(hint),
                          .keyboardType = isNumber ? KeyboardType::signedDecimal : KeyboardType::text,
                          .onChanged = [this, index, key](const QString &text) { write(index, key, text); }});
    field->setObjectName(QStringLiteral("variant%1_%2Field").arg(index + 1).arg(key));
    field->lineEdit()->setObjectName(QStringLiteral("variant%1_%2Edit").arg(index + 1).arg(key));
    field->lineEdit()->setAccessibleName(trKey(label) + QStringLiteral(" %1").arg(index + 1));
    return field;
}

MenuVariantsWidget::Row MenuVariantsWidget::makeRow(int index, const MenuVariants &row)
{
    auto *block = new QWidget(this);
    block->setObjectName(QStringLiteral("variantBlock%1").arg(index + 1));
    // Asked once per block: the answer fixes the direction and spacing the block is built with.
    const bool narrow = Helpers::isMobile();
    auto *layout = new QBoxLayout(narrow ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, block);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(narrow ? Spacing::s3 : 10);
    const bool quantityRequired = !_controller || _controller->isQuantityRequired(index);
    Row made{
        block, makeField(index, kLabel, QStringLiteral("label"), QStringLiteral("labelHint"), false, true),
        makeField(index, kQty, QStringLiteral("qty"), QStringLiteral("qtyHint"), false, quantityRequired),
        makeField(index, kPrice, QStringLiteral("price"), QStringLiteral("priceHint"), true, true)};
    // Top-aligned, so a message under one field does not shift its neighbours out of line.
    for (AppTextField *field : {made.label, made.quantity, made.price})
        layout->addWidget(field, 1, narrow ? Qt::Alignment() : Qt::AlignTop);
    made.label->setText(rowText(row, kLabel));
    made.quantity->setText(rowText(row, kQty));
    made.price->setText(rowText(row, kPrice));
    return made;
}

// Blocks are reused by position. With two blocks and three rows, the first two are compared and a
// third is built; with three blocks and one row, the last two are deleted.
void MenuVariantsWidget::_syncControllers()
{
    if (!_controller)
        return;
    const QList<MenuVariants> rows = _controller->variantList.value();
    for (qsizetype i = 0; i < rows.size() && i < _rows.size(); ++i) {
        const Row &row = _rows.at(i);
        const QList<std::pair<AppTextField *, QString>> fields = {
            {row.label, kLabel}, {row.quantity, kQty}, {row.price, kPrice}};
        // Equal texts are left alone, since setting a line edit's text moves its cursor to the
        // end.
        for (const auto &[field, key] : fields)
            if (field->text() != rowText(rows.at(i), key))
                field->setText(rowText(rows.at(i), key));
    }
    // Deleting the block also deletes its three fields, which are its children, and takes it out
    // of the column.
    while (_rows.size() > rows.size())
        delete _rows.takeLast().block;
    for (qsizetype i = _rows.size(); i < rows.size(); ++i) {
        _rows.append(makeRow(int(i), rows.at(i)));
        _column->addWidget(_rows.last().block);
    }
    placeButtons();
    showErrors();
}

void MenuVariantsWidget::placeButtons()
{
    // New blocks are added below the buttons, so the buttons are taken out and added again to end
    // up last. removeWidget() leaves the widget itself alive.
    _column->removeWidget(_buttons);
    _column->addWidget(_buttons);
    _removeButton->setVisible(_rows.size() > 1);
}

void MenuVariantsWidget::showErrors()
{
    if (!_controller)
        return;
    const QList<AppMenuController::VariantErrors> errors = _controller->variantErrors.value();
    for (qsizetype i = 0; i < _rows.size(); ++i) {
        // A row without an entry gets empty messages, which also clears what an earlier check left
        // on its fields.
        const AppMenuController::VariantErrors messages =
            i < errors.size() ? errors.at(i) : AppMenuController::VariantErrors();
        const Row &row = _rows.at(i);
        const QList<std::pair<AppTextField *, QString>> fields = {
            {row.label, kLabel}, {row.quantity, kQty}, {row.price, kPrice}};
        for (const auto &[field, key] : fields) {
            const QString message = messages.value(key);
            field->setErrorText(message, !message.isEmpty());
        }
    }
}

void MenuVariantsWidget::write(int index, const QString &key, const QString &text)
{
    if (!_controller)
        return;
    QList<MenuVariants> rows = _controller->variantList.value();
    if (index >= rows.size())
        return;
    MenuVariants &row = rows[index];
    if (key == kLabel)
        row.label = text;
    else if (key == kQty)
        row.quantityDesc = text;
    else
        row.price = parsePrice(text);
    // The fields already show what was typed: the blocks are not synchronised back from this change.
    _writing = true;
    // Typing "12" stores 12.0, which priceText() gives back as "12.0". Without the flag the
    // notifier would see a difference and rewrite the field in the middle of typing.
    _controller->variantList = rows;
    _writing = false;
    QList<AppMenuController::VariantErrors> errors = _controller->variantErrors.value();
    // Only the edited field's message is cleared, the row's others stay. With nothing to clear,
    // the error list is not assigned at all.
    if (index < errors.size() && !errors[index].value(key).isEmpty()) {
        errors[index][key] = QString();
        _controller->setVariantErrors(errors);
    }
}
