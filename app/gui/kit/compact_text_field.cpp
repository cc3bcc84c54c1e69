#include "gui/kit/compact_text_field.h"

#include "gui/kit/digits_only_formatter.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_backdrop.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

// What the keyboard kind lets through: amounts never go below 0. Phone numbers keep their digits by the
// number fields' input rule (see onEdited).
QValidator *validatorFor(KeyboardType type, QObject *parent)
{
    switch (type) {
    case KeyboardType::number:
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*\\.?\\d*")), parent);
    default:
        return nullptr;
    }
}

Qt::InputMethodHints hintsFor(KeyboardType type)
{
    switch (type) {
    case KeyboardType::number:
        return Qt::ImhFormattedNumbersOnly;
    case KeyboardType::phone:
        return Qt::ImhDialableCharactersOnly;
    default:
        return Qt::ImhNone;
    }
}

QLabel *greyCaption(const QString &text, QFont::Weight weight, QWidget *parent)
{
    auto *caption = new QLabel(text, parent);
    caption->setFont(AppTheme::font(AppTheme::textSmall, weight));
    StyleRole::set(caption, Style::Role::caption);
    return caption;
}

// The floated label inside the border is drawn a step smaller than the input text, in the top of the
// box's inner spacing, so a labelled field is no taller than an unlabelled one.
constexpr int compactFloatedLabelPx = AppTheme::textMicro;

// The label inside the border floats: above the text while the field has the focus or a text, otherwise it
// stands in the empty input as its placeholder, so an empty field reads as one to type into.
void floatInnerLabel(QLabel *inner, QLineEdit *edit, const QString &label, const QString &hint, bool focused)
{
    if (!inner)
        return;
    const bool floated = focused || !edit->text().isEmpty();
    inner->setVisible(floated);
    edit->setPlaceholderText(floated || !hint.isEmpty() ? hint : label);
}

} // namespace

QWidget *CompactTextField::searchIcon()
{
    constexpr int size = 18;
    auto *icon = new QLabel;
    icon->setObjectName(QStringLiteral("searchIcon"));
    icon->setFixedSize(size, size);
    icon->setPixmap(AppIcons::pixmap(AppIcon::search, AppTheme::greyText, size, icon->devicePixelRatioF()));
    return icon;
}

CompactTextField::CompactTextField(Options options, QWidget *parent)
    : QWidget(parent), _options(std::move(options)), _box(new QFrame(this)), _edit(new QLineEdit(_box)),
      _clear(new QToolButton(_box))
{
    setObjectName(QStringLiteral("compactTextField"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s1);
    if (_options.showLabelAbove && !_options.label.isEmpty()) {
        QLabel *above = greyCaption(_options.label, QFont::Medium, this);
        above->setObjectName(QStringLiteral("compactFieldLabel"));
        above->setBuddy(_edit);
        column->addWidget(above);
    }

    _box->setObjectName(QStringLiteral("compactFieldBox"));
    _box->setAttribute(Qt::WA_StyledBackground);
    auto *row = new QHBoxLayout(_box);
    const int vertical = _options.height ? 0 : 10;
    row->setContentsMargins(Spacing::s3, vertical, Spacing::s3, vertical);
    if (!_options.showLabelAbove && !_options.label.isEmpty()) {
        // Not in the layout: it sits at the box's top left, as wide as its text, and may reach over the
        // prefix. The input below gives it the top of the inner spacing.
        _innerLabel = greyCaption(_options.label, QFont::Normal, _box);
        _innerLabel->setObjectName(QStringLiteral("compactFieldInnerLabel"));
        _innerLabel->setFont(AppTheme::font(compactFloatedLabelPx));
        _innerLabel->setBuddy(_edit);
        _innerLabel->adjustSize();
        const int top = _innerLabel->height();
        row->setContentsMargins(Spacing::s3, top, Spacing::s3,
                                _options.height ? 0 : std::max(0, 2 * vertical - top));
        _box->installEventFilter(this);
    }
    row->setSpacing(Spacing::s1);
    if (_options.height)
        _box->setFixedHeight(*_options.height);
    if (_options.prefixIcon) {
        _options.prefixIcon->setParent(_box);
        row->addWidget(_options.prefixIcon);
    }
    if (!_options.prefixText.isEmpty()) {
        auto *prefix = new QLabel(_options.prefixText, _box);
        prefix->setObjectName(QStringLiteral("compactFieldPrefix"));
        prefix->setFont(AppTheme::font(AppTheme::textSmall));
        StyleRole::set(prefix, Style::Role::body);
        row->addWidget(prefix);
    }

    _edit->setObjectName(QStringLiteral("compactFieldInput"));
    _edit->setAccessibleName(_options.label.isEmpty() ? _options.hintText : _options.label);
    _edit->setPlaceholderText(_options.hintText);
    _edit->setFrame(false);
    _edit->setFont(AppTheme::font(AppTheme::textSmall));
    _edit->setInputMethodHints(hintsFor(_options.keyboardType));
    if (QValidator *validator = validatorFor(_options.keyboardType, _edit))
        _edit->setValidator(validator);
    if (_options.maxLength)
        _edit->setMaxLength(*_options.maxLength);
    row->addWidget(_edit, 1);

    if (_options.suffixIcon) {
        _options.suffixIcon->setParent(_box);
        row->addWidget(_options.suffixIcon);
    }
    _clear->setObjectName(QStringLiteral("compactFieldClear"));
    _clear->setAccessibleName(trKey(QStringLiteral("clear")));
    _clear->setIcon(AppIcons::icon(AppIcon::close, AppTheme::grey));
    _clear->setIconSize(QSize(16, 16));
    _clear->setAutoRaise(true);
    _clear->setFocusPolicy(Qt::NoFocus);
    _clear->setCursor(Qt::PointingHandCursor);
    StyleRole::set(_clear, Style::Role::icon);
    row->addWidget(_clear);
    column->addWidget(_box);

    connect(_edit, &QLineEdit::textChanged, this, &CompactTextField::onTextChanged);
    // Only the user's edits go into the caller's controller: a longer text set from code is not cut back.
    connect(_edit, &QLineEdit::textEdited, this, &CompactTextField::onEdited);
    connect(_clear, &QToolButton::clicked, this, [this] {
        _edit->clear();
        onEdited(QString());
    });
    _edit->installEventFilter(this);
    restyle(false);
    updateTrailing();
}

QString CompactTextField::text() const
{
    return _edit->text();
}

void CompactTextField::setText(const QString &text)
{
    if (_pushToController)
        _pushToController(text);
    showText(text);
}

bool CompactTextField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        restyle(event->type() == QEvent::FocusIn);
    if (watched == _box && _innerLabel &&
        (event->type() == QEvent::Resize || event->type() == QEvent::Polish))
        _innerLabel->move(_box->contentsRect().left() + _box->layout()->contentsMargins().left(),
                          _box->contentsRect().top());
    return QWidget::eventFilter(watched, event);
}

void CompactTextField::detachController()
{
    disconnect(_controllerLink);
    disconnect(_controllerGone);
    _controller.clear();
    _pushToController = nullptr;
}

void CompactTextField::showText(const QString &text)
{
    if (_edit->text() != text)
        _edit->setText(text);
}

void CompactTextField::onTextChanged(const QString &text)
{
    if (!_controller)
        _ownText = text;
    updateTrailing();
    floatInnerLabel(_innerLabel, _edit, _options.label, _options.hintText, _edit->hasFocus());
}

void CompactTextField::onEdited(const QString &edited)
{
    QString text = edited;
    if (_options.keyboardType == KeyboardType::phone) {
        // Every character but the digits is dropped, a typed letter as well as the marks of a pasted number.
        const int caret = _edit->cursorPosition();
        const TextEditingValue kept = digitsOnlyFormatter()({}, {edited, caret, caret});
        if (kept.text != edited) {
            _edit->setText(kept.text);
            _edit->setCursorPosition(kept.selectionEnd);
        }
        text = kept.text;
    }
    if (_pushToController)
        _pushToController(text);
    if (_options.onChanged)
        _options.onChanged(text);
}

void CompactTextField::updateTrailing()
{
    const bool clearable = _options.showClearButton && !_edit->text().isEmpty();
    _clear->setVisible(clearable);
    if (_options.suffixIcon)
        _options.suffixIcon->setVisible(!clearable);
}

void CompactTextField::restyle(bool focused)
{
    floatInnerLabel(_innerLabel, _edit, _options.label, _options.hintText, focused);
    StyleRole::set(_box, Style::Role::fieldBox);
    StyleRole::setState(_box, Style::State::focused, focused);
    // A field of another fill than the standard one keeps it, also while focused.
    if (_options.fillColor)
        StyleRole::setBackdrop(_box, *_options.fillColor);
}
