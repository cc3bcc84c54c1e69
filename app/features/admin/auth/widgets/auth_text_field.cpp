/*
 * Builds a captioned input box and keeps its look in step with the keyboard focus. An event filter
 * on the line edit records the focus in _focused and calls restyle(), which updates the box's
 * state and redraws the icon in the matching colour. In a password field a press of the eye button
 * only emits visibilityToggled(); the characters change when the owner answers with setRevealed().
 * Enter in the line edit is passed on as submitted().
 */
#include "features/admin/auth/widgets/auth_text_field.h"

#include "features/admin/auth/widgets/auth_style.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

// Returns a painter function rather than a finished pixmap, because restyle() needs the same icon
// in a different colour whenever the focus changes.
std::function<QPixmap(const QColor &, int)> AuthTextField::glyph(AppIcon icon)
{
    return [icon](const QColor &colour, int size) { return AppIcons::pixmap(icon, colour, size); };
}

std::function<QPixmap(const QColor &, int)> AuthTextField::padlock()
{
    return [](const QColor &colour, int size) { return AppIcons::pixmap(AppIcon::lock, colour, size); };
}

// The closed eye comes from the icon set, the open one is drawn here in proportion to `size`: at
// 20 pixels the pen is about 1.7 wide and the pupil's radius 2.8.
QPixmap AuthTextField::eye(bool open, const QColor &colour, int size)
{
    if (!open)
        return AppIcons::pixmap(AppIcon::visibilityOff, colour, size);
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(colour, size / 12.0));
    // Two quadratic curves between the same two corners. A curve goes only halfway towards its
    // control point, so with controls at 0.08 and 0.92 the lids reach 0.29 and 0.71 of the height.
    QPainterPath lid;
    lid.moveTo(size * 0.08, size * 0.5);
    lid.quadTo(size * 0.5, size * 0.08, size * 0.92, size * 0.5);
    lid.quadTo(size * 0.5, size * 0.92, size * 0.08, size * 0.5);
    p.drawPath(lid);
    p.setBrush(colour);
    p.drawEllipse(QPointF(size * 0.5, size * 0.5), size * 0.14, size * 0.14);
    return pixmap;
}

// Members are initialised in the order of their declaration, so _box has to stay declared before
// _icon and _edit, which take it as their parent.
AuthTextField::AuthTextField(const Options &options, QWidget *parent)
    : QWidget(parent), _options(options), _box(new QFrame(this)), _icon(new QLabel(_box)),
      _edit(new QLineEdit(_box))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(Spacing::s1);
    auto *caption = new QLabel(options.caption, this);
    caption->setObjectName(options.objectName + QStringLiteral("Caption"));
    caption->setFont(AppTheme::font(AppTheme::textLabel, QFont::DemiBold));
    column->addWidget(caption);

    _box->setObjectName(options.objectName + QStringLiteral("Box"));
    _box->setMinimumHeight(48);
    auto *row = new QHBoxLayout(_box);
    row->setContentsMargins(Spacing::s3, 0, Spacing::s1, 0);
    row->setSpacing(Spacing::s2);
    _icon->setFixedSize(20, 20);
    // An empty function counts as false; the hidden label then takes no room in the row.
    _icon->setVisible(static_cast<bool>(options.icon));
    row->addWidget(_icon);
    _edit->setObjectName(options.objectName);
    _edit->setAccessibleName(options.caption);
    _edit->setPlaceholderText(options.hint);
    _edit->setFrame(false);
    // The line edit receives the focus, not this widget, so its focus events have to be watched
    // from here.
    _edit->installEventFilter(this);
    if (options.password)
        _edit->setEchoMode(QLineEdit::Password);
    row->addWidget(_edit, 1);
    if (options.password) {
        _eye = new QToolButton(_box);
        _eye->setObjectName(options.objectName + QStringLiteral("Visibility"));
        _eye->setAutoRaise(true);
        _eye->setCursor(Qt::PointingHandCursor);
        // A press on the eye leaves the focus in the line edit, so typing goes on and the accent
        // colour does not flicker.
        _eye->setFocusPolicy(Qt::NoFocus);
        connect(_eye, &QToolButton::clicked, this, &AuthTextField::visibilityToggled);
        row->addWidget(_eye);
    }
    connect(_edit, &QLineEdit::returnPressed, this, &AuthTextField::submitted);
    column->addWidget(_box);
    // Has to come after the eye button is created: for a password field this first call also gives
    // the button its icon.
    restyle();
}

// The early return also guards the code below, since _eye is null in a field that is not a
// password.
void AuthTextField::setRevealed(bool revealed)
{
    if (!_options.password)
        return;
    _edit->setEchoMode(revealed ? QLineEdit::Normal : QLineEdit::Password);
    // The open eye while the characters show.
    _eye->setIcon(QIcon(eye(revealed, AppTheme::greyText, 20)));
    _eye->setProperty("revealed", revealed);
    // Read by what a press does.
    _eye->setAccessibleName(
        trKey(revealed ? QStringLiteral("hidePassword") : QStringLiteral("showPassword")));
}

// Only observes: the event goes on to the line edit, which still handles its own focus.
bool AuthTextField::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _edit && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        _focused = event->type() == QEvent::FocusIn;
        restyle();
    }
    return QWidget::eventFilter(watched, event);
}

void AuthTextField::restyle()
{
    StyleRole::set(_box, Style::Role::fieldBox);
    StyleRole::setState(_box, Style::State::focused, _focused);
    if (_options.icon)
        _icon->setPixmap(_options.icon(_focused ? AppTheme::primary : AppTheme::greyText, 20));
    // A missing icon marks the first call, from the constructor, so a password starts hidden.
    // Later focus changes find the icon in place and keep whatever setRevealed() last chose.
    if (_options.password && _eye->icon().isNull())
        setRevealed(false);
}
