#include "features/tunzo_user/widgets/user_app_bar_with_drawer.h"

#include "features/tunzo_user/widgets/guest_links.h"
#include "features/tunzo_user/widgets/notification_icon_with_badge.h"
#include "gui/kit/elided_label.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{

QToolButton *appBarButton(QWidget *parent, const QIcon &icon, const QString &name,
                          const QString &accessibleName)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setToolTip(accessibleName);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    StyleRole::set(button, Style::Role::icon);
    return button;
}

QIcon appBarQrIcon()
{
    return QIcon(AppIcons::pixmap(AppIcon::qrCode, AppTheme::white, 24, 2.0));
}

// The table number on a faint white chip over the gradient.
class LightChip : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(AppTheme::withOpacity(AppTheme::white, 0.22));
        p.drawRoundedRect(QRectF(rect()), height() / 2.0, height() / 2.0);
        p.end();
        QLabel::paintEvent(event);
    }
};

} // namespace

UserAppBarWithDrawer::UserAppBarWithDrawer(GuestReach reach, Options options, QWidget *parent)
    : QWidget(parent), _reach(std::move(reach)), _options(std::move(options)), _visit(_options.visit)
{
    setObjectName(QStringLiteral("userAppBar"));
    setFixedHeight(preferredHeight);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s1, 0, Spacing::s2, 0);
    row->setSpacing(Spacing::s1);
    row->addWidget(leading());
    if (_options.title.isEmpty()) {
        row->addWidget(restaurantHeader(), 1);
    } else {
        auto *title = new ElidedLabel(_options.title, this);
        title->setObjectName(QStringLiteral("userAppBarTitle"));
        QFont font = AppTheme::font(17, QFont::Bold);
        title->setFont(font);
        StyleRole::set(title, Style::Role::onPrimary);
        row->addWidget(title, 1);
    }
    auto *qr = appBarButton(this, appBarQrIcon(), QStringLiteral("userAppBarPaymentQr"),
                            trKey(QStringLiteral("Show Payment QR")));
    connect(qr, &QToolButton::clicked, this, [this] { _reach.showPaymentQr(); });
    row->addWidget(qr);
    row->addWidget(new NotificationIconWithBadge(
        _reach, [this] { GuestLinks::openNotifications(_reach); }, this));
}

QWidget *UserAppBarWithDrawer::leading()
{
    if (_options.showBack) {
        auto *back = appBarButton(this, AppIcons::icon(AppIcon::arrowBack, AppTheme::white),
                                  QStringLiteral("userAppBarBack"), trKey(QStringLiteral("back")));
        connect(back, &QToolButton::clicked, this, [] { Navigator::instance().back(); });
        return back;
    }
    auto *menu = appBarButton(this, AppIcons::icon(AppIcon::menu, AppTheme::white),
                              QStringLiteral("userAppBarMenu"), trKey(QStringLiteral("menu")));
    connect(menu, &QToolButton::clicked, this, [this] {
        if (_options.openDrawer)
            _options.openDrawer();
    });
    return menu;
}

QWidget *UserAppBarWithDrawer::restaurantHeader()
{
    auto *box = new QWidget(this);
    auto *column = new QVBoxLayout(box);
    column->setContentsMargins(Spacing::s1, Spacing::s1, 0, Spacing::s1);
    column->setSpacing(Spacing::hair);
    _name = new ElidedLabel(QString(), box);
    _name->setObjectName(QStringLiteral("userAppBarRestaurant"));
    _name->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    StyleRole::set(_name, Style::Role::onPrimary);
    column->addWidget(_name);
    auto *second = new QHBoxLayout;
    second->setSpacing(Spacing::s1);
    _tableChip = new LightChip(box);
    _tableChip->setObjectName(QStringLiteral("userAppBarTable"));
    _tableChip->setTextFormat(Qt::PlainText);
    _tableChip->setFont(AppTheme::font(AppTheme::textCaption, QFont::Bold));
    _tableChip->setContentsMargins(Spacing::s2, Spacing::hair, Spacing::s2, Spacing::hair);
    _tableChip->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    StyleRole::set(_tableChip, Style::Role::onPrimary);
    second->addWidget(_tableChip, 0, Qt::AlignLeft | Qt::AlignVCenter);
    _address = new ElidedLabel(QString(), box);
    _address->setObjectName(QStringLiteral("userAppBarAddress"));
    _address->setFont(AppTheme::font(AppTheme::textCaption));
    StyleRole::set(_address, Style::Role::onPrimary);
    second->addWidget(_address, 1);
    column->addLayout(second);
    if (_visit)
        _restaurantWatch = _visit->qrResponse.addNotifier([this] { showRestaurant(); });
    showRestaurant();
    return box;
}

void UserAppBarWithDrawer::showRestaurant()
{
    const std::optional<QrInfoResponse> response = _visit ? _visit->qrResponse.value() : std::nullopt;
    const auto &table = response ? response->table : std::nullopt;
    const auto &restaurant = table ? table->restaurant : std::nullopt;
    const QString name = restaurant ? restaurant->name.value_or(QString()).trimmed() : QString();
    _name->setFullText(name.isEmpty() ? trKey(QStringLiteral("TUNZo")) : name);
    const QString number = table ? table->tableNumber.value_or(QString()).trimmed() : QString();
    const QString address = restaurant ? restaurant->address.value_or(QString()).trimmed() : QString();
    _tableChip->setText(number);
    _tableChip->setAccessibleName(number);
    _tableChip->setVisible(!number.isEmpty());
    _address->setFullText((!number.isEmpty() && !address.isEmpty() ? QStringLiteral("• ") : QString()) +
                          address);
    _address->setVisible(!address.isEmpty());
}

void UserAppBarWithDrawer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    QLinearGradient gradient(0, 0, width(), height());
    gradient.setColorAt(0, AppTheme::primary);
    gradient.setColorAt(1, AppTheme::primaryDeep);
    p.fillRect(rect(), gradient);
    p.setPen(AppTheme::withOpacity(AppTheme::black, 0.12));
    p.drawLine(0, height() - 1, width(), height() - 1);
}
