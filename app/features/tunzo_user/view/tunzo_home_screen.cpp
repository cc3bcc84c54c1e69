/*
 * Assembles the customer's home page as one scrolling column of sections, which are handed the
 * parts of the visit they need. The page itself looks after the closed notice, which follows
 * qrResponse through showAvailability, the drawer, whose content openDrawer makes anew, and the
 * side margins, which resizeEvent sets. The order in the constructor matters: availabilityBanner
 * must run before showAvailability, and the scroll area must exist before the menu list that takes
 * it.
 */
#include "features/tunzo_user/view/tunzo_home_screen.h"

#include "features/tunzo_user/controller/user_order_controller.h"
#include "features/tunzo_user/view/guest_page_links.h"
#include "features/tunzo_user/widgets/active_category_bar.h"
#include "features/tunzo_user/widgets/cart_bottom_button.h"
#include "features/tunzo_user/widgets/guest_view_parts.h"
#include "features/tunzo_user/widgets/home_menu_list.h"
#include "features/tunzo_user/widgets/home_search_field.h"
#include "features/tunzo_user/widgets/slide_in_drawer.h"
#include "features/tunzo_user/widgets/tunzo_banner_slider_widget.h"
#include "features/tunzo_user/widgets/user_app_bar_with_drawer.h"
#include "features/tunzo_user/widgets/user_drawer.h"
#include "features/tunzo_user/widgets/user_loyalty_banner.h"
#include "gui/kit/plain_scroll_area.h"
#include "gui/kit/pull_to_refresh.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{

// The red notice box: the error red at 10 % behind, at 30 % around, rounded.
class UnavailableNotice : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(AppTheme::withOpacity(AppTheme::errorRed, 0.3), 1));
        p.setBrush(AppTheme::withOpacity(AppTheme::errorRed, 0.1));
        // The half pixel inset keeps the 1 pixel pen wholly inside the widget.
        p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 10, 10);
    }
};

// Takes 85 % of the width in whole pixels, but at most 320: 360 gives 306, and from 377 on the cap
// holds.
int homeDrawerWidth(int screenWidth)
{
    return std::min(320, screenWidth * 85 / 100);
}

} // namespace

TunzoHomeScreen::TunzoHomeScreen(UserOrderController &visit, GuestReach reach, QWidget *parent)
    : QWidget(parent), _visit(visit), _reach(std::move(reach))
{
    setObjectName(QStringLiteral("tunzoHomeScreen"));
    QVBoxLayout *column = GuestViewParts::pageColumn(
        this,
        new UserAppBarWithDrawer(
            _reach, {.showBack = false, .visit = &_visit.visit(), .openDrawer = [this] { openDrawer(); }},
            this));

    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("homeContent"));
    _centred = new QVBoxLayout(content);
    _centred->setContentsMargins(0, 0, 0, 0);
    _centred->setSpacing(0);
    _centred->addSpacing(Spacing::s2);
    _centred->addWidget(availabilityBanner());
    _centred->addWidget(new HomeSearchField(&_visit.menu(), content));
    // A category chosen on the search page filters the home too: the home says which, and clears it.
    _centred->addWidget(new ActiveCategoryBar(&_visit.menu(), content));
    _centred->addWidget(new TunzoBannerSliderWidget(content));
    _centred->addWidget(new UserLoyaltyBanner(&_visit.cart(), /*inCart=*/false, content));
    _centred->addSpacing(10);
    // Made while the content is still incomplete, since HomeMenuList takes the scroll area; what
    // is added to the layout afterwards still lands inside it.
    _scroll = plainScrollArea(content);
    _scroll->setObjectName(QStringLiteral("homeScroll"));
    StyleRole::set(_scroll, Style::Role::bare);
    _centred->addWidget(new HomeMenuList(&_visit.visit(), &_visit.menu(), &_visit.cart(), _scroll, content));
    _centred->addStretch(1);
    // The refresh holds a guarded pointer, which turns null if the visit is deleted, instead of
    // reaching the visit through the page.
    QPointer<UserOrderController> held = &_visit;
    column->addWidget(new PullToRefresh({.child = _scroll,
                                         .list = _scroll,
                                         .onRefresh = [visit = held]() -> QCoro::Task<> {
                                             // A guest who started offline with nothing cached gets the
                                             // table's information first.
                                             if (visit && !visit->qrResponse.value())
                                                 co_await visit->getQrResponse();
                                             // The visit may end during the wait for the table's
                                             // information, so the pointer is tested again.
                                             if (visit)
                                                 co_await visit->getMenuList();
                                         }},
                                        this),
                      1);

    _bottomBar = new CartBottomButton(GuestPageLinks::bottomBar(this, _visit), this);
    // An empty shell that stays the same from one opening to the next; openDrawer puts the content
    // into its layout, which therefore has to exist before the first opening.
    _drawerBody = new QWidget;
    _drawerBody->setObjectName(QStringLiteral("homeDrawerBody"));
    auto *drawerColumn = new QVBoxLayout(_drawerBody);
    drawerColumn->setContentsMargins(0, 0, 0, 0);
    _drawer = new SlideInDrawer(this, _drawerBody, homeDrawerWidth);
    // Both the table information and the menu's answer update the availability: the banner follows the
    // value itself, not one of its writers.
    _availabilityWatch = _visit.qrResponse.addNotifier([this] { showAvailability(); });
    // The notifier reports later changes only; a response the visit already holds is shown by this
    // call.
    showAvailability();
}

// The margins belong to the holder, and _unavailable points at the holder rather than the red box,
// so hiding it takes the margins away too and leaves no gap. The holder has no parent until the
// caller adds it to a layout.
QWidget *TunzoHomeScreen::availabilityBanner()
{
    auto *holder = new QWidget;
    auto *margin = new QVBoxLayout(holder);
    margin->setContentsMargins(Spacing::s2, 0, Spacing::s2, Spacing::s1);
    auto *notice = new UnavailableNotice(holder);
    notice->setObjectName(QStringLiteral("homeUnavailableBanner"));
    auto *row = new QHBoxLayout(notice);
    row->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    row->setSpacing(Spacing::s2);
    auto *icon = new QLabel(notice);
    icon->setPixmap(AppIcons::pixmap(AppIcon::warning, AppTheme::errorRed, 22, 2.0));
    row->addWidget(icon, 0, Qt::AlignTop);
    _unavailableText = new QLabel(notice);
    _unavailableText->setObjectName(QStringLiteral("homeUnavailableText"));
    // The message comes with the response; as plain text, markup in it is shown as typed instead
    // of being rendered.
    _unavailableText->setTextFormat(Qt::PlainText);
    _unavailableText->setWordWrap(true);
    _unavailableText->setFont(AppTheme::font(AppTheme::textBody, QFont::Bold));
    QPalette palette = _unavailableText->palette();
    palette.setColor(QPalette::WindowText, AppTheme::errorRed);
    _unavailableText->setPalette(palette);
    row->addWidget(_unavailableText, 1);
    margin->addWidget(notice);
    _unavailable = holder;
    return holder;
}

// The notice shows only if the response, its availability and a flag that says false are all
// there; no response yet or a missing flag counts as open.
void TunzoHomeScreen::showAvailability()
{
    const auto &response = _visit.qrResponse.value();
    const bool closed =
        response && response->availability && !response->availability->isAvailable.value_or(true);
    _unavailable->setVisible(closed);
    // Past this point response and availability are known to hold a value, so they are read
    // without another test.
    if (!closed)
        return;
    // Trimming makes a message of blanks alone count as missing, so the default text replaces it.
    const QString message = response->availability->message.value_or(QString()).trimmed();
    _unavailableText->setText(message.isEmpty() ? UserOrderController::notAcceptingOrdersMessage : message);
    _unavailableText->setAccessibleName(_unavailableText->text());
}

void TunzoHomeScreen::openDrawer()
{
    // Built anew on each opening: it shows the guest details stored meanwhile.
    replaceWidgetLater(_drawerBody->layout(), _drawerContent,
                       new UserDrawer(
                           _reach, [this] { _drawer->close(); }, GuestPageLinks::showPaymentQr(&_visit)));
    _drawer->open();
}

void TunzoHomeScreen::resizeEvent(QResizeEvent *)
{
    // At most 1200 pixels of content, centred.
    const int side = std::max(0, (width() - maxContentWidth) / 2);
    // A page 1600 wide gets 200 on each side; at 1000 the sum gives -100, which the max turns into
    // 0.
    _centred->setContentsMargins(side, 0, side, 0);
}
