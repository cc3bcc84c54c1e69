/*
 * Paints a rounded push button with a caption and an optional icon and border. The constructor
 * fills in missing colours, font and width, and a click runs the callback from the options.
 * Entering and leaving set the hover helper's target; its callback repaints, and painting reads
 * the progress to grow the button and bring in a glow. The two subclasses only pass preset options
 * and replace the object name.
 */
#include "gui/kit/rounded_button.h"

#include "gui/helpers/helpers.h"
#include "gui/kit/hover_lift.h"
#include "gui/kit/keyboard_focus.h"
#include "gui/theme/app_theme.h"

#include <QPainter>
#include <QPainterPath>

namespace
{
// Extra height below the button for the glow: the lowest layer ends 5 pixels under the box, or
// about 5.6 once a 48-pixel button has grown at a hover progress of 1.
constexpr int kGlowRoom = 8;
constexpr int kIconSize = 18;
} // namespace

RoundedButton::RoundedButton(Options options, QWidget *parent)
    : QAbstractButton(parent), _options(std::move(options)), _hover(new HoverLift(
                                                                 150, [this](qreal) { update(); }, this))
{
    setObjectName(QStringLiteral("roundedButton"));
    setText(_options.text);
    // The caption is painted as written; a button's accessible name would otherwise drop an '&' as the
    // mark of a keyboard mnemonic, and a screen reader would read "Confirm  Continue" for "Confirm &
    // Continue".
    if (_options.text.contains(QLatin1Char('&')))
        setAccessibleName(_options.text);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    // Missing colours are settled here, so painting can use both without checking them.
    if (!_options.backgroundColour.isValid())
        _options.backgroundColour = AppTheme::primary;
    if (!_options.foregroundColour.isValid())
        _options.foregroundColour = AppTheme::white;
    setFont(_options.textFont.value_or(AppTheme::font(AppTheme::textTitle, QFont::DemiBold)));
    // Without a given width the button is 200 wide on desktop; elsewhere 0 lets it stretch with
    // its layout. This is decided once, at construction, so a later change of window size does not
    // alter it.
    const int width = _options.width.value_or(Helpers::isDesktop() ? 200 : 0);
    if (width > 0) {
        setFixedWidth(width);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    setFixedHeight(_options.height + kGlowRoom);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (_options.onPressed)
            _options.onPressed();
    });
}

QSize RoundedButton::sizeHint() const
{
    const QFontMetrics fm(font());
    // The icon's room counts twice, as the caption is kept centred: a 100-pixel caption asks for
    // 148, and for 208 with an icon.
    const int textWidth = fm.horizontalAdvance(text()) + 48 + (_options.icon ? 2 * (kIconSize + 12) : 0);
    return {_options.width.value_or(textWidth), _options.height + kGlowRoom};
}

void RoundedButton::enterEvent(QEnterEvent *event)
{
    _hover->setTarget(true);
    QAbstractButton::enterEvent(event);
}

void RoundedButton::leaveEvent(QEvent *event)
{
    _hover->setTarget(false);
    QAbstractButton::leaveEvent(event);
}

void RoundedButton::paintEvent(QPaintEvent *)
{
    const qreal hover = _hover->progress();
    const qreal radius = _options.borderRadius.value_or(AppTheme::buttonRadius);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The box leaves out the glow's room, so everything centred on it sits slightly above the
    // widget's own centre.
    QRectF box(0, 0, width(), _options.height);
    // Grow about the centre while hovered.
    const qreal scale = 1.0 + 0.02 * hover;
    p.translate(box.center());
    p.scale(scale, scale);
    p.translate(-box.center());
    // A fully transparent background gets no glow, as there is no filled shape to cast it.
    if (hover > 0 && _options.backgroundColour.alpha() > 0) {
        for (int i = 1; i <= 4; ++i) {
            QPainterPath glow;
            glow.addRoundedRect(box.translated(0, i + 1).adjusted(i, 0, -i, 0), radius, radius);
            // At a progress of 1, the first layer lies 2 pixels down at opacity 0.2, and the
            // fourth lies 5 down, 4 pixels narrower on each side, at 0.08.
            p.fillPath(glow, AppTheme::withOpacity(_options.backgroundColour, 0.4 * hover / (i + 1)));
        }
    }
    QPainterPath path;
    path.addRoundedRect(box, radius, radius);
    p.fillPath(path, _options.backgroundColour);
    if (_options.side) {
        // A pen is centred on its path, so moving in by half its width keeps the whole border
        // inside the box.
        const qreal w = _options.side->width;
        p.setPen(QPen(_options.side->colour, w));
        p.drawRoundedRect(box.adjusted(w / 2, w / 2, -w / 2, -w / 2), radius, radius);
    }
    if (KeyboardFocus::shows(this)) {
        p.setPen(QPen(AppTheme::withOpacity(_options.foregroundColour, 0.6), 1, Qt::DashLine));
        p.drawRoundedRect(box.adjusted(3, 3, -3, -3), radius - 2, radius - 2);
    }
    // The caption is centred; with an icon at the right end it keeps 32 pixels on its left to stay centred.
    QRectF textBox = box;
    if (_options.icon) {
        // In a box 200 wide the icon spans 170 to 188, and the caption is centred between 32 and
        // 170.
        const QRectF icon(box.right() - 12 - kIconSize, box.center().y() - kIconSize / 2.0, kIconSize,
                          kIconSize);
        AppIcons::paint(p, *_options.icon, icon, _options.foregroundColour);
        textBox.adjust(32, 0, -(kIconSize + 12), 0);
    }
    p.setPen(_options.foregroundColour);
    p.setFont(font());
    p.drawText(textBox, Qt::AlignCenter, text());
}

PrimaryButton::PrimaryButton(const QString &text, std::function<void()> onPressed, QColor backgroundColour,
                             std::optional<int> width, QWidget *parent)
    : RoundedButton(
          Options{
              .text = text,
              .onPressed = std::move(onPressed),
              .height = 48,
              .backgroundColour = backgroundColour.isValid() ? backgroundColour : AppTheme::primary,
              .foregroundColour = AppTheme::white,
              .width = width,
          },
          parent)
{
    // The base constructor has already set its own name by now, so this one replaces it.
    setObjectName(QStringLiteral("primaryButton"));
}

// Transparent counts as a valid colour, so the base keeps it instead of the theme's, and its alpha
// of 0 leaves out the glow: hovering only grows this button.
OutlinedPrimaryButton::OutlinedPrimaryButton(std::function<void()> onPressed, QWidget *parent)
    : RoundedButton(
          Options{
              .text = QStringLiteral("Clear"),
              .onPressed = std::move(onPressed),
              .height = 48,
              .backgroundColour = Qt::transparent,
              .foregroundColour = AppTheme::primary,
              .side = ButtonSide{AppTheme::green, 2.0},
          },
          parent)
{
    setObjectName(QStringLiteral("outlinedPrimaryButton"));
}
