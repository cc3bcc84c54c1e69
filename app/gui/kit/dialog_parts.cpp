/*
 * Builds the round badges and the buttons that dialogs are put together from. Both badge functions
 * share one painted circle, which holds either a painted icon or a label with an emoji. Both
 * button functions go through one helper that sets the role and the tone and leaves the look to
 * the style. Each widget is created under the parent passed in.
 */
#include "gui/kit/dialog_parts.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace
{

class Badge : public QWidget
{
public:
    Badge(QWidget *parent, const QColor &colour, int size) : QWidget(parent), _colour(colour)
    {
        setFixedSize(size, size);
    }
    // Left empty for an emoji badge, so that only the circle is painted beneath its label.
    std::optional<AppIcon> icon;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(AppTheme::withOpacity(_colour, 0.25), 2));
        p.setBrush(AppTheme::withOpacity(_colour, 0.12));
        // The 2-pixel pen is centred on the outline and reaches 1 pixel beyond it; the inset of 1
        // keeps the ring from being cut at the widget's edge.
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        if (icon) {
            // The icon takes half the width and is centred: in a badge of 48 it is 24 wide,
            // starting at 12.
            const qreal s = width() * 0.5;
            AppIcons::paint(p, *icon, QRectF((width() - s) / 2, (height() - s) / 2, s, s), _colour);
        }
    }

private:
    QColor _colour;
};

// A button in `role`, coloured by the tone of `colour` (none when the colour is no tone's).
QPushButton *button(QWidget *parent, const QString &text, const QString &objectName, Style::Role role,
                    const QColor &colour)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(44);
    StyleRole::set(b, role);
    StyleRole::setTone(b, StyleRole::toneOf(colour));
    return b;
}

} // namespace

namespace DialogParts
{

QWidget *iconBadge(QWidget *parent, AppIcon icon, const QColor &colour, int size)
{
    auto *badge = new Badge(parent, colour, size);
    badge->setObjectName(QStringLiteral("dialogIconBadge"));
    badge->icon = icon;
    return badge;
}

QWidget *emojiBadge(QWidget *parent, const QString &emoji, const QColor &tint, int size)
{
    auto *badge = new Badge(parent, tint, size);
    badge->setObjectName(QStringLiteral("dialogEmojiBadge"));
    auto *label = new QLabel(emoji, badge);
    label->setObjectName(QStringLiteral("dialogEmoji"));
    // Keeps the text from being read as rich text, whatever string is passed.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(AppTheme::font(size / 2));
    // The badge has no layout, so the label is sized by hand; the badge's fixed size keeps the two
    // matched.
    label->setGeometry(0, 0, size, size);
    return badge;
}

QPushButton *filledButton(QWidget *parent, const QString &text, const QColor &fill, const QString &objectName)
{
    return button(parent, text, objectName, Style::Role::solid, fill);
}

QPushButton *outlinedButton(QWidget *parent, const QString &text, const QColor &outline,
                            const QColor &textColour, const QString &objectName)
{
    // An outline in a colour no tone has is the neutral outline: the line colour and the body text.
    Q_UNUSED(textColour);
    return button(parent, text, objectName, Style::Role::outline, outline);
}

} // namespace DialogParts
