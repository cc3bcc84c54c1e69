/*
 * Shows a one-line input in a styled box with an optional caption, icons and an error line, and
 * passes each user edit through a chain of formatter rules. An edit goes from textEdited to
 * applyFormatters, which hands the rules the old and new values, writes the corrected text back
 * and then tells the owner. _lastValue must match the input between edits, so cursor moves and
 * setText refresh it as well. Focus changes and setErrorText both end in restyle.
 */
#include "gui/kit/app_text_field.h"

#include "core/utils/string_extensions.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/field_caption.h"
#include "gui/kit/first_letter_capital_formatter.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// These hints steer an on-screen keyboard only; what a hardware keyboard types is limited by the
// formatters and maxLength. Turning off either autocorrect or enableSuggestions stops predictions:
// signedDecimal with autocorrect off gives ImhFormattedNumbersOnly and ImhNoPredictiveText.
Qt::InputMethodHints hintsFor(const AppTextField::Options &o)
{
    Qt::InputMethodHints hints;
    switch (o.keyboardType) {
    case KeyboardType::text:
        break;
    case KeyboardType::number:
        hints |= Qt::ImhDigitsOnly;
        break;
    case KeyboardType::phone:
        hints |= Qt::ImhDialableCharactersOnly;
        break;
    case KeyboardType::emailAddress:
        hints |= Qt::ImhEmailCharactersOnly;
        break;
    case KeyboardType::url:
        hints |= Qt::ImhUrlCharactersOnly;
        break;
    case KeyboardType::signedDecimal:
        hints |= Qt::ImhFormattedNumbersOnly;
        break;
    case KeyboardType::decimal:
        // Qt has no hint for a number pad without the sign key; numbers with a point are the nearest.
        hints |= Qt::ImhFormattedNumbersOnly | Qt::ImhPreferNumbers;
        break;
    }
    if (o.textCapitalization == TextCapitalization::characters)
        hints |= Qt::ImhUppercaseOnly;
    if (!o.autocorrect || !o.enableSuggestions)
        hints |= Qt::ImhNoPredictiveText;
    return hints;
}

// With no selection both ends are the cursor: in "abc" with the cursor after b, start and end are
// 2.
TextEditingValue valueOf(const QLineEdit *edit)
{
    TextEditingValue v;
    v.text = edit->text();
    if (edit->hasSelectedText()) {
        v.selectionStart = edit->selectionStart();
        v.selectionEnd = edit->selectionEnd();
    } else {
        v.selectionStart = v.selectionEnd = edit->cursorPosition();
    }
    return v;
}

} // namespace

AppTextField::AppTextField(Options options, QWidget *parent)
    : QWidget(parent), _options(std::move(options)), _edit(new QLineEdit), _box(new QFrame),
      _error(new QLabel)
{
    setObjectName(QStringLiteral("appTextField"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    if (StringExtensions::isNotNullEmptyOrWhitespace(_options.label)) {
        column->addWidget(FieldCaption::make(_options.label, _options.isRequired, this));
        column->addSpacing(captionGap());
    }

    _box->setParent(this);
    _box->setObjectName(QStringLiteral("textFieldBox"));
    _box->setMinimumHeight(kFieldHeight);
    auto *row = new QHBoxLayout(_box);
    row->setContentsMargins(Spacing::s3, 0, Spacing::s1, 0);
    row->setSpacing(Spacing::s1);
    if (_options.prefixIcon)
        row->addWidget(new IconView(*_options.prefixIcon, AppTheme::greyText, 20, _box));
    _edit->setParent(_box);
    _edit->setObjectName(QStringLiteral("textFieldInput"));
    // A screen reader reads the field by the caption above it, or by its hint where it has none.
    const bool captioned = StringExtensions::isNotNullEmptyOrWhitespace(_options.label);
    _edit->setAccessibleName(captioned ? _options.label.trimmed() : _options.hint);
    _edit->setPlaceholderText(_options.hint);
    _edit->setFrame(false);
    _edit->setInputMethodHints(hintsFor(_options));
    _edit->setReadOnly(_options.readOnly);
    _edit->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    _edit->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    if (_options.maxLength)
        _edit->setMaxLength(*_options.maxLength);
    _edit->setText(_options.initialText);
    _edit->setMinimumHeight(40);
    row->addWidget(_edit, 1);

    // A suffix icon without an action, or the owner's suffix view; both or neither show nothing.
    if (_options.suffixIcon && !_options.suffixWidget) {
        auto *icon = new QToolButton(_box);
        icon->setObjectName(QStringLiteral("textFieldSuffixIcon"));
        icon->setIcon(AppIcons::icon(*_options.suffixIcon, _options.suffixIconColour));
        icon->setAutoRaise(true);
        icon->setFocusPolicy(Qt::NoFocus);
        StyleRole::set(icon, Style::Role::icon);
        row->addWidget(icon);
        _hasSuffix = true;
    } else if (_options.suffixWidget && !_options.suffixIcon) {
        _options.suffixWidget->setParent(_box);
        row->addWidget(_options.suffixWidget);
        _hasSuffix = true;
    } else if (_options.suffixWidget) {
        // With both given, the view keeps the parent it came with, so this field does not take
        // ownership of it.
        _options.suffixWidget->hide();
    }
    // Masked exactly when the suffix icon is the visibility-off icon.
    if (_options.suffixIcon == AppIcon::visibilityOff)
        _edit->setEchoMode(QLineEdit::Password);
    column->addWidget(_box);

    _error->setParent(this);
    _error->setObjectName(QStringLiteral("textFieldError"));
    _error->setTextFormat(Qt::PlainText);
    _error->setWordWrap(true);
    _error->setFont(AppTheme::font(AppTheme::textSmall));
    StyleRole::set(_error, Style::Role::error);
    _error->setContentsMargins(0, Spacing::s1, 0, 0);
    // Room for two lines and a margin: a line spacing of 16 gives 38 pixels.
    _error->setMaximumHeight(QFontMetrics(_error->font()).lineSpacing() * 2 + 6);
    column->addWidget(_error);

    _edit->installEventFilter(this);
    // Taken after the initial text is set, so the first edit is compared with that text and not
    // with an empty field.
    _lastValue = valueOf(_edit);
    connect(_edit, &QLineEdit::textEdited, this, [this] { applyFormatters(); });
    connect(_edit, &QLineEdit::cursorPositionChanged, this, [this] {
        if (!_applying)
            _lastValue = valueOf(_edit);
    });
    connect(_edit, &QLineEdit::returnPressed, this, [this] {
        if (_options.onEditingComplete)
            _options.onEditingComplete();
    });
    setFocusProxy(_edit);
    // Waits for the event loop, so the owner can finish placing the field. With _edit as context
    // the call is dropped if the input is destroyed first.
    if (_options.autofocus)
        QTimer::singleShot(0, _edit, [e = _edit] { e->setFocus(Qt::OtherFocusReason); });
    setErrorText(_options.errorText, _options.hasError);
}

int AppTextField::captionGap()
{
    return Helpers::isDesktop() ? 8 : 5;
}

QString AppTextField::text() const
{
    return _edit->text();
}

// Runs no rule and no onChanged, because textEdited leaves out setText. _lastValue is set by hand:
// replacing "abc" by "xyz" with the cursor at the end leaves it at 3, and no cursor signal would
// refresh the value.
void AppTextField::setText(const QString &text)
{
    _edit->setText(text);
    _lastValue = valueOf(_edit);
}

// Text and flag are independent: hasError with an empty text marks the box without a message.
void AppTextField::setErrorText(const QString &errorText, bool hasError)
{
    _options.errorText = errorText;
    _options.hasError = hasError;
    _error->setText(errorText);
    _error->setVisible(!errorText.isEmpty());
    restyle();
}

bool AppTextField::isMasked() const
{
    return _edit->echoMode() == QLineEdit::Password;
}

// The capital rule comes last, so it sees the text the owner's rules have settled on.
QList<TextInputFormatter> AppTextField::effectiveFormatters() const
{
    QList<TextInputFormatter> rules = _options.inputFormatters;
    if (_options.capitalizeFirstLetter)
        rules.append(FirstLetterCapitalFormatter());
    return rules;
}

// Each rule gets the same old value and the result of the rule before it. The input is rewritten
// only on a difference, because setText clears the undo history and moves the cursor to the end;
// the wanted cursor or selection is therefore set after the text. onChanged runs even when the
// rules have undone the edit.
void AppTextField::applyFormatters()
{
    TextEditingValue value = valueOf(_edit);
    for (const auto &rule : effectiveFormatters())
        value = rule(_lastValue, value);
    if (value.text != _edit->text() || value.selectionEnd != _edit->cursorPosition()) {
        _applying = true;
        _edit->setText(value.text);
        if (value.selectionStart != value.selectionEnd)
            _edit->setSelection(value.selectionStart, value.selectionEnd - value.selectionStart);
        else
            _edit->setCursorPosition(value.selectionEnd);
        _applying = false;
    }
    _lastValue = value;
    if (_options.onChanged)
        _options.onChanged(_edit->text());
}

// The press is only observed, so the input still handles it, and onTap also works on a read-only
// field.
bool AppTextField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _edit) {
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)
            restyle();
        if (event->type() == QEvent::MouseButtonPress && _options.onTap)
            _options.onTap();
    }
    return QWidget::eventFilter(watched, event);
}

// The error state wins over focus, so a focused field with an error stays marked.
void AppTextField::restyle()
{
    StyleRole::set(_box, Style::Role::fieldBox);
    StyleRole::setState(_box, _options.hasError   ? Style::State::error
                              : _edit->hasFocus() ? Style::State::focused
                                                  : Style::State::none);
}
