#include "features/tunzo_user/widgets/notification_card.h"

#include "gui/helpers/helpers.h"
#include "gui/kit/confirmation_dialog.h"
#include "gui/kit/pressable_accessible.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

constexpr int kNoticeRadius = 12;
constexpr int kNoticeAvatar = 44;
constexpr int kTapSlop = 6;

QLabel *colouredLabel(const QString &text, const QFont &font, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

// The round avatar: the type's colour at 15 % with the type's icon.
class TypeAvatar : public QWidget
{
public:
    TypeAvatar(NotificationCard::TypeLook look, QWidget *parent) : QWidget(parent), _look(look)
    {
        setFixedSize(kNoticeAvatar, kNoticeAvatar);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(AppTheme::withOpacity(_look.colour, 0.15));
        p.drawEllipse(rect());
        const qreal side = width() * 0.5;
        AppIcons::paint(p, _look.icon, QRectF((width() - side) / 2, (height() - side) / 2, side, side),
                        _look.colour);
    }

private:
    NotificationCard::TypeLook _look;
};

QLabel *newBadge(QWidget *parent)
{
    auto *badge = colouredLabel(trKey(QStringLiteral("newLabel")),
                                AppTheme::font(AppTheme::textMicro, QFont::Bold), AppTheme::white, parent);
    badge->setObjectName(QStringLiteral("notificationNewBadge"));
    badge->setAutoFillBackground(true);
    QPalette palette = badge->palette();
    palette.setColor(QPalette::Window, AppTheme::green);
    badge->setPalette(palette);
    badge->setContentsMargins(Spacing::s1, Spacing::hair, Spacing::s1, Spacing::hair);
    return badge;
}

} // namespace

NotificationCard::TypeLook NotificationCard::lookOf(const std::optional<QString> &type)
{
    const QString kind = type.value_or(QString()).toLower();
    if (kind == u"order")
        return {AppIcon::shoppingBag, AppTheme::green};
    if (kind == u"payment")
        return {AppIcon::creditCard, AppTheme::blue};
    if (kind == u"alert")
        return {AppIcon::warning, AppTheme::errorRed};
    if (kind == u"success")
        return {AppIcon::checkCircle, AppTheme::green};
    if (kind == u"cancelled")
        return {AppIcon::cancel, AppTheme::errorRed};
    return {AppIcon::bell, AppTheme::green};
}

NotificationCard::NotificationCard(const NotificationItem &item, std::function<void()> onTap,
                                   std::function<void()> onDelete, QWidget *parent)
    : QWidget(parent), _onTap(std::move(onTap)), _onDelete(std::move(onDelete)), _unread(item.isRead != true)
{
    PressableAccessible::mark(this);
    const TypeLook look = lookOf(item.type);
    _colour = look.colour;
    const QString title = item.title.value_or(trKey(QStringLiteral("notification")));
    setObjectName(QStringLiteral("notificationCard"));
    setAccessibleName(title);
    setAccessibleDescription(item.body.value_or(QString()));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_TranslucentBackground);

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    _face = new QWidget(this);
    _face->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    outer->addWidget(_face);

    auto *row = new QHBoxLayout(_face);
    row->setContentsMargins(Spacing::s3, Spacing::s3, Spacing::s2, Spacing::s3);
    row->setSpacing(Spacing::s3);
    row->addWidget(new TypeAvatar(look, _face), 0, Qt::AlignTop);

    auto *column = new QVBoxLayout;
    column->setSpacing(Spacing::s1);
    const QColor titleColour = _unread ? AppTheme::black : AppTheme::greyText;
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(Spacing::s2);
    auto *titleLabel =
        colouredLabel(title, AppTheme::font(AppTheme::textTitle, QFont::Bold), titleColour, _face);
    titleLabel->setObjectName(QStringLiteral("notificationTitle"));
    titleLabel->setWordWrap(true);
    titleRow->addWidget(titleLabel, 1);
    if (_unread)
        titleRow->addWidget(newBadge(_face), 0, Qt::AlignVCenter);
    column->addLayout(titleRow);

    auto *dateRow = new QHBoxLayout;
    const QString when = item.createdAt ? Helpers::format(static_cast<const QDateTime &>(*item.createdAt))
                                        : QStringLiteral("-");
    auto *dateLabel = colouredLabel(when, AppTheme::font(AppTheme::textSmall), AppTheme::grey, _face);
    dateLabel->setObjectName(QStringLiteral("notificationDate"));
    dateRow->addWidget(dateLabel, 1);
    auto *remove = new QToolButton(_face);
    remove->setObjectName(QStringLiteral("notificationDelete"));
    remove->setAccessibleName(trKey(QStringLiteral("delete")));
    remove->setToolTip(trKey(QStringLiteral("delete")));
    remove->setAutoRaise(true);
    remove->setCursor(Qt::PointingHandCursor);
    remove->setIconSize(QSize(20, 20));
    remove->setIcon(AppIcons::icon(AppIcon::deleteBin, AppTheme::withOpacity(AppTheme::errorRed, 0.7)));
    connect(remove, &QToolButton::clicked, this, &NotificationCard::askToDelete);
    dateRow->addWidget(remove);
    column->addLayout(dateRow);

    if (item.body && !item.body->isEmpty()) {
        auto *body = colouredLabel(*item.body, AppTheme::font(AppTheme::textBody),
                                   _unread ? AppTheme::nearBlack : AppTheme::greyText, _face);
        body->setObjectName(QStringLiteral("notificationBody"));
        body->setWordWrap(true);
        column->addWidget(body);
    }
    row->addLayout(column, 1);
}

void NotificationCard::askToDelete()
{
    ConfirmationDialog::Options options;
    options.title = trKey(QStringLiteral("deleteNotification"));
    options.message = trKey(QStringLiteral("deleteNotificationConfirmation"));
    options.confirmText = trKey(QStringLiteral("delete"));
    options.cancelText = trKey(QStringLiteral("cancel"));
    options.icon = AppIcon::warning;
    options.onConfirm = _onDelete;
    Navigator::instance().openDialog(new ConfirmationDialog(options));
}

void NotificationCard::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (_swipe > 0) {
        // The strip uncovered by the swipe: red, with the bin at the right.
        QPainterPath strip;
        strip.addRoundedRect(box, kNoticeRadius, kNoticeRadius);
        p.fillPath(strip, AppTheme::errorRed);
        const QRectF bin(width() - 44, (height() - 24) / 2.0, 24, 24);
        AppIcons::paint(p, AppIcon::deleteBin, bin, AppTheme::white);
    }
    const QRectF face = box.translated(-_swipe, 0);
    QPainterPath card;
    card.addRoundedRect(face, kNoticeRadius, kNoticeRadius);
    p.fillPath(card, AppTheme::pageBackground);
    if (_unread)
        p.fillPath(card, AppTheme::withOpacity(AppTheme::green, 0.05));
    p.setPen(QPen(_unread ? AppTheme::withOpacity(AppTheme::green, 0.3) : AppTheme::lightGrey, 1));
    p.drawPath(card);
}

void NotificationCard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return QWidget::mousePressEvent(event);
    _pressed = true;
    _pressAt = event->position().toPoint();
}

void NotificationCard::mouseMoveEvent(QMouseEvent *event)
{
    if (!_pressed)
        return;
    // Only a drag towards the start uncovers the strip.
    setSwipe(std::max(0, _pressAt.x() - event->position().toPoint().x()));
}

void NotificationCard::mouseReleaseEvent(QMouseEvent *event)
{
    if (!_pressed || event->button() != Qt::LeftButton)
        return QWidget::mouseReleaseEvent(event);
    _pressed = false;
    const int swiped = _swipe;
    const QPoint moved = event->position().toPoint() - _pressAt;
    setSwipe(0);
    if (swiped >= width() * kSwipeShare) {
        askToDelete();
        return;
    }
    if (moved.manhattanLength() <= kTapSlop && rect().contains(event->position().toPoint()) && _onTap)
        _onTap();
}

void NotificationCard::setSwipe(int offset)
{
    _swipe = offset;
    _face->move(-offset, 0);
    update();
}
