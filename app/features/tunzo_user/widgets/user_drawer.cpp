#include "features/tunzo_user/widgets/user_drawer.h"

#include "core/utils/built_in_version.h"
#include "features/tunzo_user/widgets/guest_links.h"
#include "gui/kit/elided_label.h"
#include "gui/kit/pressable_accessible.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"
#include "services/storage_service/storage_service.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace
{

constexpr int drawerIconSide = 20;

// An entry: the icon on a tinted square, the text and a forward arrow; a click runs the action.
class UserDrawerEntry : public QWidget
{
    Q_OBJECT

public:
    UserDrawerEntry(const QPixmap &icon, const QString &text, std::function<void()> action, QWidget *parent)
        : QWidget(parent), _action(std::move(action))
    {
        PressableAccessible::mark(this);
        setAccessibleName(text);
        setCursor(Qt::PointingHandCursor);
        auto *row = new QHBoxLayout(this);
        row->setContentsMargins(Spacing::s4, Spacing::s2, Spacing::s3, Spacing::s2);
        row->setSpacing(Spacing::s3);
        auto *square = new QLabel(this);
        square->setFixedSize(36, 36);
        square->setAlignment(Qt::AlignCenter);
        square->setPixmap(icon);
        StyleRole::set(square, Style::Role::tag);
        row->addWidget(square);
        auto *label = new QLabel(text, this);
        label->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
        StyleRole::set(label, Style::Role::body);
        row->addWidget(label, 1);
        auto *arrow = new QLabel(this);
        arrow->setPixmap(AppIcons::pixmap(AppIcon::chevronRight, AppTheme::grey, 18, devicePixelRatioF()));
        row->addWidget(arrow);
    }

protected:
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            _action();
    }

private:
    std::function<void()> _action;
};

QPixmap userDrawerIcon(AppIcon icon)
{
    return AppIcons::pixmap(icon, AppTheme::primary, drawerIconSide, 2.0);
}

} // namespace

UserDrawer::UserDrawer(GuestReach reach, std::function<void()> closeDrawer,
                       std::function<void()> showPaymentQr, QWidget *parent)
    : QWidget(parent), _reach(std::move(reach)), _closeDrawer(std::move(closeDrawer)),
      _showPaymentQr(std::move(showPaymentQr))
{
    setObjectName(QStringLiteral("userDrawer"));
    setAccessibleName(QStringLiteral("Menu"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, Spacing::s3);
    column->setSpacing(Spacing::hair);
    column->addWidget(profile());
    column->addSpacing(Spacing::s2);
    auto &navigator = Navigator::instance();
    column->addWidget(entry(userDrawerIcon(AppIcon::restaurantMenu), trKey(QStringLiteral("fullMenu")),
                            QStringLiteral("drawerFullMenu"),
                            [&navigator] { navigator.to(PageRoutes::fullMenu); }));
    column->addWidget(entry(userDrawerIcon(AppIcon::receipt), trKey(QStringLiteral("yourBills")),
                            QStringLiteral("drawerBills"),
                            [reach = _reach] { GuestLinks::openBills(reach); }));
    column->addWidget(entry(userDrawerIcon(AppIcon::loyalty), trKey(QStringLiteral("lyMyRewards")),
                            QStringLiteral("drawerRewards"),
                            [&navigator] { navigator.to(PageRoutes::myRewards); }));
    column->addWidget(entry(AppIcons::pixmap(AppIcon::qrCode, AppTheme::primary, drawerIconSide, 2.0),
                            trKey(QStringLiteral("Show Payment QR")), QStringLiteral("drawerPaymentQr"),
                            [show = _showPaymentQr] {
                                if (show)
                                    show();
                            }));
    column->addWidget(entry(userDrawerIcon(AppIcon::bell), trKey(QStringLiteral("notifications")),
                            QStringLiteral("drawerNotifications"),
                            [reach = _reach] { GuestLinks::openNotifications(reach); }));
    column->addWidget(entry(userDrawerIcon(AppIcon::chat), trKey(QStringLiteral("feedback")),
                            QStringLiteral("drawerFeedback"),
                            [&navigator] { navigator.to(PageRoutes::feedback); }));
    auto *divider = new QFrame(this);
    divider->setFrameShape(QFrame::HLine);
    StyleRole::set(divider, Style::Role::divider);
    column->addWidget(divider);
    column->addWidget(entry(userDrawerIcon(AppIcon::info), trKey(QStringLiteral("about")),
                            QStringLiteral("drawerAbout"),
                            [&navigator] { navigator.to(PageRoutes::guestAbout); }));
    column->addStretch(1);
    auto *version = new QLabel(versionLine(), this);
    version->setObjectName(QStringLiteral("drawerVersion"));
    version->setAlignment(Qt::AlignCenter);
    version->setFont(AppTheme::font(AppTheme::textSmall));
    StyleRole::set(version, Style::Role::hint);
    column->addWidget(version);
}

QString UserDrawer::versionLine()
{
    try {
        const BuiltInVersion info = BuiltInVersion::read();
        const QString version = info.version.trimmed();
        if (version.isEmpty())
            return QStringLiteral("v1.0.0");
        const QString build = info.buildNumber.trimmed();
        return QStringLiteral("v") + version +
               (build.isEmpty() ? QString() : QStringLiteral(" (") + build + QLatin1Char(')'));
    } catch (...) {
        return QStringLiteral("v1.0.0");
    }
}

QWidget *UserDrawer::profile()
{
    StorageService storage;
    const QString name = storage.userFullName().value_or(QString()).trimmed();
    const QString mobile = storage.userMobile().value_or(QString()).trimmed();
    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("drawerProfile"));
    auto *column = new QVBoxLayout(header);
    column->setContentsMargins(Spacing::s5, Spacing::s6, Spacing::s5, Spacing::s5);
    column->setSpacing(Spacing::s1);
    auto *avatar = new QLabel(header);
    avatar->setFixedSize(56, 56);
    avatar->setAlignment(Qt::AlignCenter);
    avatar->setPixmap(AppIcons::pixmap(AppIcon::person, AppTheme::white, 34, 2.0));
    column->addWidget(avatar);
    // A long name is cut with an ellipsis at the drawer's edge.
    auto *who = new ElidedLabel(name.isEmpty() ? trKey(QStringLiteral("guestUser")) : name, header);
    who->setObjectName(QStringLiteral("drawerGuestName"));
    who->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    StyleRole::set(who, Style::Role::onPrimary);
    column->addWidget(who);
    auto *phoneRow = new QHBoxLayout;
    phoneRow->setSpacing(Spacing::s1);
    auto *phone = new QLabel(header);
    phone->setObjectName(QStringLiteral("drawerGuestPhoneIcon"));
    phone->setPixmap(AppIcons::pixmap(AppIcon::phone, AppTheme::white, 14, 2.0));
    phoneRow->addWidget(phone);
    auto *number = new QLabel(mobile.isEmpty() ? trKey(QStringLiteral("notAvailableFull")) : mobile, header);
    number->setObjectName(QStringLiteral("drawerGuestMobile"));
    number->setTextFormat(Qt::PlainText);
    number->setFont(AppTheme::font(AppTheme::textLabel));
    StyleRole::set(number, Style::Role::onPrimary);
    phoneRow->addWidget(number, 1);
    column->addLayout(phoneRow);
    return header;
}

QWidget *UserDrawer::entry(const QPixmap &icon, const QString &text, const QString &name,
                           std::function<void()> action)
{
    auto *row = new UserDrawerEntry(
        icon, text,
        [this, action = std::move(action)] {
            if (_closeDrawer)
                _closeDrawer();
            action();
        },
        this);
    row->setObjectName(name);
    return row;
}

void UserDrawer::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), AppTheme::white);
    const QWidget *header = findChild<QWidget *>(QStringLiteral("drawerProfile"));
    if (!header)
        return;
    QLinearGradient gradient(0, 0, width(), header->height());
    gradient.setColorAt(0, AppTheme::primary);
    gradient.setColorAt(1, AppTheme::primaryDeep);
    p.fillRect(header->geometry(), gradient);
    // The avatar's circle.
    if (const QWidget *avatar = header->findChild<QLabel *>()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(AppTheme::withOpacity(AppTheme::white, 0.2));
        p.drawEllipse(QRectF(avatar->geometry().translated(header->pos())));
    }
}

#include "user_drawer.moc"
