/*
 * Builds a caption over a row of minus button, digit field and plus button, and sends each change
 * through updateValue. The buttons step from the last accepted value, while typed text is parsed
 * first; an accepted number is stored, written to the field if its text differs, then reported to
 * onChanged. Writing to the field causes no loop, because the field is heard through textEdited,
 * which setText does not emit.
 */
#include "gui/kit/numeric_capacity_picker.h"

#include "gui/kit/app_text_field.h"
#include "gui/kit/field_caption.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
// A round step button, read by what it does to the value.
QToolButton *roundStep(QWidget *parent, AppIcon icon, const QString &name, const QString &action)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setAccessibleName(action);
    b->setIcon(AppIcons::icon(icon, AppTheme::white));
    b->setIconSize(QSize(18, 18));
    b->setFixedSize(36, 36);
    b->setCursor(Qt::PointingHandCursor);
    StyleRole::set(b, Style::Role::disc);
    StyleRole::setTone(b, Style::Tone::primary);
    return b;
}
} // namespace

// The value is read from _options, not from the moved-from parameter, which works because _options
// is declared before _value.
NumericCapacityPicker::NumericCapacityPicker(Options options, QWidget *parent)
    : QWidget(parent), _options(std::move(options)), _value(_options.value), _controller(new QLineEdit(this))
{
    setObjectName(QStringLiteral("numericCapacityPicker"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // The caption and the field stand as those of a text field do, so the picker lines up beside one.
    column->setSpacing(AppTextField::captionGap());
    column->addWidget(FieldCaption::make(_options.label, _options.isRequired, this));

    auto *row = new QHBoxLayout;
    row->setSpacing(Spacing::s2);
    auto *minus = roundStep(this, AppIcon::remove, QStringLiteral("capacityMinus"),
                            trKey(QStringLiteral("decrease")) + QLatin1Char(' ') + _options.label);
    auto *plus = roundStep(this, AppIcon::add, QStringLiteral("capacityPlus"),
                           trKey(QStringLiteral("increase")) + QLatin1Char(' ') + _options.label);
    _controller->setObjectName(QStringLiteral("capacityField"));
    _controller->setAccessibleName(_options.label);
    _controller->setFixedSize(100, AppTextField::kFieldHeight);
    _controller->setAlignment(Qt::AlignCenter);
    _controller->setInputMethodHints(Qt::ImhDigitsOnly);
    // The pattern also matches an empty text, so the field can be cleared before a new number is
    // typed.
    _controller->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), _controller));
    _controller->setText(QString::number(_value));
    StyleRole::set(_controller, Style::Role::field);
    row->addWidget(minus);
    row->addWidget(_controller);
    row->addWidget(plus);
    column->addLayout(row);

    // Steps start from the accepted value, not the shown text: with a maximum of 20, typing 50
    // leaves the value at 5, and plus then shows 6.
    connect(minus, &QToolButton::clicked, this, [this] { updateValue(_value - 1); });
    connect(plus, &QToolButton::clicked, this, [this] { updateValue(_value + 1); });
    connect(_controller, &QLineEdit::textEdited, this, [this](const QString &text) {
        // An empty text, or digits too long for an int, fails here and leaves the value alone.
        bool ok = false;
        const int n = text.toInt(&ok);
        if (ok)
            updateValue(n);
    });
    // The keyboard action moves on to the next control.
    connect(_controller, &QLineEdit::returnPressed, this, [this] { focusNextChild(); });
}

void NumericCapacityPicker::updateValue(int n)
{
    if (n < _options.minValue || n > _options.maxValue)
        return;
    _value = n;
    // Typing 07 gives 7 and rewrites the field; typing 7 leaves the text, and so the cursor,
    // untouched.
    const QString text = QString::number(n);
    if (_controller->text() != text)
        _controller->setText(text);
    if (_options.onChanged)
        _options.onChanged(n);
}
