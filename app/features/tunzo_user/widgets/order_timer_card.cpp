#include "features/tunzo_user/widgets/order_timer_card.h"

#include "core/utils/clock.h"
#include "core/utils/repeating_timer.h"
#include "features/tunzo_user/widgets/guest_labels.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace
{

constexpr int timerBoxSize = 64;
constexpr int timerBadgeIcon = 14;
constexpr int timerLinkArrow = 14;

void recolour(QLabel *label, const QColor &colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// "View Guidelines" with an arrow after it, in the link colour.
QWidget *guidelinesLink(QWidget *parent)
{
    auto *link = new QWidget(parent);
    link->setObjectName(QStringLiteral("timerGuidelines"));
    auto *row = new QHBoxLayout(link);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s1);
    row->addWidget(guestLabel(trKey(QStringLiteral("viewGuidelines")), AppTheme::primary,
                              AppTheme::font(AppTheme::textSmall, QFont::DemiBold), link));
    auto *arrow = new IconView(AppIcon::arrowForward, AppTheme::primary, timerLinkArrow, link);
    arrow->setObjectName(QStringLiteral("timerGuidelinesArrow"));
    row->addWidget(arrow);
    row->addStretch(1);
    return link;
}

} // namespace

OrderTimerCard::OrderTimerCard(QDateTime start, int minutes, OrderStatus status, QWidget *parent)
    : QFrame(parent), _start(std::move(start)), _minutes(minutes), _status(status),
      _timer(RepeatingTimer::create())
{
    setObjectName(QStringLiteral("orderTimerCard"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s4, Spacing::s3, Spacing::s4, Spacing::s3);
    row->setSpacing(Spacing::s3);

    auto *texts = new QVBoxLayout;
    texts->setSpacing(Spacing::s1);
    auto *badgeRow = new QHBoxLayout;
    badgeRow->setSpacing(Spacing::s1);
    _badgeIcon = new IconView(AppIcon::schedule, AppTheme::errorRed, timerBadgeIcon, this);
    _badge = guestLabel(QString(), AppTheme::errorRed, AppTheme::font(AppTheme::textSmall, QFont::Bold), this,
                        QStringLiteral("timerBadge"));
    badgeRow->addWidget(_badgeIcon);
    badgeRow->addWidget(_badge);
    badgeRow->addStretch(1);
    texts->addLayout(badgeRow);
    _title = guestLabel(QString(), AppTheme::nearBlack, AppTheme::font(AppTheme::textTitle, QFont::Bold),
                        this, QStringLiteral("timerTitle"));
    _subtitle = guestLabel(QString(), AppTheme::greyText, AppTheme::font(AppTheme::textSmall), this,
                           QStringLiteral("timerSubtitle"));
    _guidelines = guidelinesLink(this);
    for (QLabel *label : {_title, _subtitle})
        label->setWordWrap(true);
    texts->addWidget(_title);
    texts->addWidget(_subtitle);
    texts->addWidget(_guidelines);
    row->addLayout(texts, 1);

    _box = new QWidget(this);
    _box->setObjectName(QStringLiteral("timerBox"));
    _box->setFixedSize(timerBoxSize, timerBoxSize);
    _box->setAutoFillBackground(true);
    auto *boxColumn = new QVBoxLayout(_box);
    boxColumn->setContentsMargins(Spacing::s1, Spacing::s1, Spacing::s1, Spacing::s1);
    boxColumn->setSpacing(0);
    _boxIcon = new IconView(AppIcon::schedule, AppTheme::white, 20, _box);
    _boxFigure = guestLabel(QString(), AppTheme::white, AppTheme::font(AppTheme::textLarge, QFont::Bold),
                            _box, QStringLiteral("timerMinutes"));
    _boxUnit = guestLabel(QString(), AppTheme::white, AppTheme::font(AppTheme::textSmall, QFont::DemiBold),
                          _box, QStringLiteral("timerUnit"));
    boxColumn->addWidget(_boxIcon, 0, Qt::AlignHCenter);
    boxColumn->addWidget(_boxFigure, 0, Qt::AlignHCenter);
    boxColumn->addWidget(_boxUnit, 0, Qt::AlignHCenter);
    row->addWidget(_box, 0, Qt::AlignVCenter);

    calculateTime();
    showFace();
    _timer->start(std::chrono::seconds(1), [this] { calculateTime(); });
}

OrderTimerCard::~OrderTimerCard() = default;

void OrderTimerCard::setOrder(QDateTime start, int minutes, OrderStatus status)
{
    _start = std::move(start);
    _minutes = minutes;
    _status = status;
}

void OrderTimerCard::calculateTime()
{
    // A pending order keeps its face; its countdown starts once the restaurant confirms it.
    if (_status == OrderStatus::pending) {
        if (_countdown.face != Countdown::Face::waiting) {
            _countdown = {};
            showFace();
        }
        return;
    }
    _countdown = OrderProgressRules::countdown(_start, _minutes, _status, AppClock::now());
    showFace();
}

void OrderTimerCard::showFace()
{
    const bool waiting = _status == OrderStatus::pending;
    const bool almost = !waiting && _countdown.face == Countdown::Face::almostReady;
    const QColor tone = waiting ? AppTheme::errorRed : AppTheme::green;
    _badgeIcon->setIcon(waiting ? AppIcon::schedule : AppIcon::checkCircle);
    _badgeIcon->setColour(tone);
    recolour(_badge, tone);
    QPalette boxPalette = _box->palette();
    boxPalette.setColor(QPalette::Window, tone);
    _box->setPalette(boxPalette);
    _guidelines->setVisible(!waiting && !almost);
    _boxIcon->setVisible(waiting);
    _boxFigure->setVisible(!waiting);
    if (waiting) {
        _badge->setText(trKey(QStringLiteral("waiting")));
        _title->setText(trKey(QStringLiteral("waitingforconfirmation")));
        _subtitle->setText(trKey(QStringLiteral("restaurantConfirmOrderSoon")));
        _boxUnit->setText(trKey(QStringLiteral("soon")));
    } else if (almost) {
        _badge->setText(trKey(QStringLiteral("almostReady")));
        _title->setText(trKey(QStringLiteral("almostReadyForDelivery")));
        _subtitle->setText(trKey(QStringLiteral("justaFewMoreMoments")));
        _boxFigure->setText(QString::number(OrderProgressRules::almostReadyMinutes));
        _boxUnit->setText(trKey(QStringLiteral("mins")));
    } else {
        _badge->setText(trKey(QStringLiteral("onTime")));
        _title->setText(trKey(QStringLiteral("preparingYourFood")));
        _subtitle->setText(trKey(QStringLiteral("chefsWorkingMagicOrder")));
        _boxFigure->setText(QString::number(_countdown.minutesShown()));
        _boxUnit->setText(trKey(QStringLiteral("mins")));
    }
    setAccessibleName(_badge->text());
    setAccessibleDescription(_title->text());
}

void OrderTimerCard::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(AppTheme::borderGrey, 1));
    painter.setBrush(AppTheme::white);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), AppTheme::cardRadius,
                            AppTheme::cardRadius);
}
