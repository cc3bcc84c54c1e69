/*
 * Puts a caption over a line edit whose validator limits what can be typed, and passes each edit
 * by the user, but not text set by code, to the callback given at construction.
 */
#include "features/admin/loyalty/view/loyalty_number_field.h"

#include "features/admin/loyalty/view/loyalty_view_parts.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

LoyaltyNumberField::LoyaltyNumberField(const QString &label, const QString &text, bool integer,
                                       std::function<void(const QString &)> onChanged,
                                       const QString &objectName, QWidget *parent)
    : QWidget(parent), _edit(new QLineEdit(text, this))
{
    setObjectName(objectName);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s1);
    _caption = LoyaltyViewParts::label(label, AppTheme::textSmall, false, AppTheme::greyText);
    _caption->setBuddy(_edit);
    column->addWidget(_caption);
    _edit->setObjectName(objectName + QStringLiteral("Edit"));
    _edit->setAccessibleName(label);
    _edit->setInputMethodHints(integer ? Qt::ImhDigitsOnly : Qt::ImhFormattedNumbersOnly);
    // The validator matches the whole text: with decimals allowed, "12.5" and "12.50" pass and a
    // third decimal is refused. Empty text passes both patterns and "." the second, so the
    // callback has to cope with text that is not a number.
    const QRegularExpression pattern(integer ? QStringLiteral("\\d*") : QStringLiteral("\\d*\\.?\\d{0,2}"));
    _edit->setValidator(new QRegularExpressionValidator(pattern, _edit));
    StyleRole::set(_edit, Style::Role::field);
    column->addWidget(_edit);
    connect(_edit, &QLineEdit::textEdited, this, std::move(onChanged));
}

// The caption and the accessible name change together; the typed text stays.
void LoyaltyNumberField::setLabel(const QString &label)
{
    _caption->setText(label);
    _edit->setAccessibleName(label);
}
