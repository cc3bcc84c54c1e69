#include "gui/kit/dialog_parts.h"

#include "gui/theme/app_theme.h"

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
    std::optional<AppIcon> icon;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(AppTheme::withOpacity(_colour, 0.25), 2));
        p.setBrush(AppTheme::withOpacity(_colour, 0.12));
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        if (icon) {
            const qreal s = width() * 0.5;
            AppIcons::paint(p, *icon, QRectF((width() - s) / 2, (height() - s) / 2, s, s), _colour);
        }
    }

private:
    QColor _colour;
};

QPushButton *button(QWidget *parent, const QString &text, const QString &objectName, const QString &style)
{
    auto *b = new QPushButton(text, parent);
    b->setObjectName(objectName);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(44);
    b->setStyleSheet(style);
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
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(AppTheme::font(size / 2));
    label->setGeometry(0, 0, size, size);
    return badge;
}

QPushButton *filledButton(QWidget *parent, const QString &text, const QColor &fill, const QString &objectName)
{
    return button(
        parent, text, objectName,
        QStringLiteral("QPushButton { background: %1; color: white; font-weight: bold; border: none;"
                       " border-radius: 12px; padding: 10px 16px; }"
                       "QPushButton:focus { border: 2px solid %2; }")
            .arg(AppTheme::css(fill), AppTheme::css(AppTheme::withOpacity(AppTheme::black, 0.35))));
}

QPushButton *outlinedButton(QWidget *parent, const QString &text, const QColor &outline,
                            const QColor &textColour, const QString &objectName)
{
    return button(parent, text, objectName,
                  QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %2;"
                                 " border-radius: 12px; padding: 10px 16px; }"
                                 "QPushButton:focus { border: 2px solid %2; }")
                      .arg(AppTheme::css(textColour), AppTheme::css(outline)));
}

} // namespace DialogParts
