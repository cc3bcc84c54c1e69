/*
 * Draws a pill-shaped button whose icon and text are child widgets in a layout, while the pill and
 * its shadow are painted behind them. Hovering sets the target of a HoverLift, whose progress from
 * 0 to 1 drives both halves: placeContent shifts the children through the layout margins and
 * paintEvent moves the pill. The widget reserves room for the lift and the shadow at all times, so
 * its size does not change on hover.
 */
#include "gui/kit/action_button_widget.h"

#include "gui/kit/hover_lift.h"
#include "gui/kit/icon_button_names.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/keyboard_focus.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace
{
constexpr int kVerticalPadding = 7;
constexpr int kLiftPixels = 2;
// Must be at least the largest shadow offset in paintEvent, which is 3 pixels, or the shadow would
// be cut off at the bottom.
constexpr int kShadowRoom = 4;

QFont textFont()
{
    return AppTheme::font(AppTheme::textSmall, QFont::Bold);
}
} // namespace

// The lift's callback goes through placeContent, which needs the layout created in the body. A
// button without text gets 8 pixels of side padding instead of 14.
ActionButtonWidget::ActionButtonWidget(Options options, QWidget *parent)
    : HoverWidget(parent), _text(options.text),
      _colour(options.colour.isValid() ? options.colour : AppTheme::primary),
      _lift(new HoverLift(
          200, [this](qreal p) { placeContent(p); }, this)),
      _sidePadding(options.text.isEmpty() ? 8 : 14)
{
    setObjectName(QStringLiteral("actionButton"));
    setOnTap(std::move(options.onTap));
    // Read by its words; a button that shows its icon alone by what the icon does.
    const bool iconOnly = _text.isEmpty() && options.showIcon && !options.iconView;
    setAccessibleName(iconOnly ? trKey(IconButtonNames::actionKey(options.icon)) : _text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *row = new QHBoxLayout(this);
    row->setSpacing(0);
    if (options.showIcon) {
        QWidget *icon = options.iconView ? options.iconView : new IconView(options.icon, AppTheme::white, 16);
        // Reparenting makes the button the owner of an icon view handed in by the caller.
        icon->setParent(this);
        // Lets clicks and hover pass through to the button itself; the text label gets the same
        // attribute.
        icon->setAttribute(Qt::WA_TransparentForMouseEvents);
        icon->setObjectName(QStringLiteral("actionButtonIcon"));
        row->addWidget(icon, 0, Qt::AlignVCenter);
    }
    if (!_text.isEmpty()) {
        if (options.showIcon)
            row->addSpacing(Spacing::s1);
        auto *label = new QLabel(_text, this);
        label->setObjectName(QStringLiteral("actionButtonText"));
        // Shows the text literally; otherwise the label could take markup characters in it for
        // rich text.
        label->setTextFormat(Qt::PlainText);
        label->setFont(textFont());
        StyleRole::set(label, Style::Role::onPrimary);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        row->addWidget(label, 0, Qt::AlignVCenter);
    }
    placeContent(0.0);
}

// Adds up the same vertical parts that placeContent uses as margins: 2 + 14 + 4 = 20 pixels plus
// the font's height, so a 16 pixel font gives 36. A change to those margins has to be made here as
// well.
int ActionButtonWidget::heightWithText()
{
    return kLiftPixels + 2 * kVerticalPadding + kShadowRoom + QFontMetrics(textFont()).height();
}

QMargins ActionButtonWidget::faceMargins()
{
    return {0, kLiftPixels, 0, kShadowRoom};
}

// Moves pixels from the top margin to the bottom one, so their sum stays 20 and the button keeps
// its height: 9 and 11 at rest, 7 and 13 when fully lifted.
void ActionButtonWidget::placeContent(qreal lift)
{
    const int up = qRound(lift * kLiftPixels);
    layout()->setContentsMargins(_sidePadding, kLiftPixels + kVerticalPadding - up, _sidePadding,
                                 kShadowRoom + kVerticalPadding + up);
    update();
}

void ActionButtonWidget::onHoverChanged(bool hovered)
{
    _lift->setTarget(hovered);
}

void ActionButtonWidget::paintEvent(QPaintEvent *)
{
    const qreal p = _lift->progress();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The pill at rest leaves out the lift room above and the shadow room below. In a widget 40
    // pixels high it spans 2 to 36, and 0 to 34 when fully lifted.
    QRectF pill = QRectF(rect()).adjusted(0, kLiftPixels, 0, -kShadowRoom);
    pill.translate(0, -p * kLiftPixels);
    const qreal radius = pill.height() / 2;
    if (p > 0) {
        // Three stacked copies, each a pixel lower and fainter, imitate a blur: at full hover
        // their opacities are 0.15, 0.1 and 0.075. They are painted before the pill so that they
        // lie beneath it.
        for (int i = 1; i <= 3; ++i) {
            QPainterPath shadow;
            shadow.addRoundedRect(pill.translated(0, i), radius, radius);
            painter.fillPath(shadow, AppTheme::withOpacity(_colour, 0.3 * p / (i + 1)));
        }
    }
    QPainterPath path;
    path.addRoundedRect(pill, radius, radius);
    painter.fillPath(path, AppTheme::withOpacity(_colour, 1.0 - 0.15 * p));
    if (KeyboardFocus::shows(this)) {
        painter.setPen(QPen(AppTheme::withOpacity(AppTheme::black, 0.4), 1, Qt::DashLine));
        painter.drawPath(path);
    }
}
