#include "features/tunzo_user/widgets/home_search_field.h"

#include "features/tunzo_user/controller/guest_menu.h"
#include "gui/kit/pressable_accessible.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/navigator.h"
#include "platform/page_routes.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVariantAnimation>

namespace
{

const QString nonVegFilter = QStringLiteral("non_veg");

// The search box look-alike: white, rounded, a brand-tinted border, a search icon and the grey hint.
class SearchBoxLookAlike : public QWidget
{
    Q_OBJECT

public:
    explicit SearchBoxLookAlike(QWidget *parent) : QWidget(parent)
    {
        PressableAccessible::mark(this);
        setObjectName(QStringLiteral("homeSearchField"));
        setAccessibleName(trKey(QStringLiteral("searchMenuItems")));
        setCursor(Qt::PointingHandCursor);
        setFixedHeight(46);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setPen(QPen(AppTheme::withOpacity(AppTheme::primary, 0.2), 1));
        p.setBrush(AppTheme::white);
        p.drawRoundedRect(box, 14, 14);
        AppIcons::paint(p, AppIcon::search, QRectF(14, (height() - 22) / 2.0, 22, 22), AppTheme::primary);
        p.setPen(AppTheme::grey);
        p.setFont(AppTheme::font(AppTheme::textBody));
        const QRect text(46, 0, width() - 56, height());
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft,
                   p.fontMetrics().elidedText(accessibleName(), Qt::ElideRight, text.width()));
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
            Navigator::instance().to(PageRoutes::searchMenu);
    }
};

} // namespace

FoodTypeSwitch::FoodTypeSwitch(GuestMenu *menu, QWidget *parent)
    : QAbstractButton(parent), _menu(menu), _knob(new QVariantAnimation(this))
{
    setObjectName(QStringLiteral("foodTypeSwitch"));
    // Checked while it narrows the menu to one food type; a screen reader reads which of the three states
    // is on from its description.
    setCheckable(true);
    setCursor(Qt::PointingHandCursor);
    _knob->setDuration(200);
    connect(_knob, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        _knobAt = value.toReal();
        update();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (_menu)
            _menu->foodTypeFilter = showsNonVeg() ? QStringLiteral("veg") : nonVegFilter;
    });
    if (_menu)
        _filterNotifier = _menu->foodTypeFilter.addNotifier([this] { follow(); });
    _knobAt = showsNonVeg() ? 0 : 1;
    follow();
}

bool FoodTypeSwitch::showsNonVeg() const
{
    return _menu && _menu->foodTypeFilter.value() == nonVegFilter;
}

QSize FoodTypeSwitch::sizeHint() const
{
    return {118, 46};
}

void FoodTypeSwitch::follow()
{
    setText(showsNonVeg() ? QStringLiteral("Non-Veg") : QStringLiteral("Veg"));
    setAccessibleName(text());
    const QString filter = _menu ? _menu->foodTypeFilter.value() : QString();
    const bool narrowed = filter == u"veg" || filter == nonVegFilter;
    setChecked(narrowed);
    setAccessibleDescription(trKey(!narrowed          ? QStringLiteral("showingAllDishes")
                                   : filter == u"veg" ? QStringLiteral("showingVegDishesOnly")
                                                      : QStringLiteral("showingNonVegDishesOnly")));
    _knob->stop();
    _knob->setStartValue(_knobAt);
    _knob->setEndValue(showsNonVeg() ? 0.0 : 1.0);
    _knob->start();
}

void FoodTypeSwitch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor colour = showsNonVeg() ? AppTheme::errorRed : AppTheme::green;
    const QRectF track = QRectF(rect()).adjusted(1, 6, -1, -6);
    p.setPen(QPen(colour, 1.5));
    p.setBrush(AppTheme::withOpacity(colour, 0.1));
    p.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const qreal knob = track.height() - 8;
    const qreal left = track.left() + 4;
    const qreal right = track.right() - 4 - knob;
    const QRectF knobBox(left + (right - left) * _knobAt, track.top() + 4, knob, knob);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(knobBox);
    // The food-type mark in the knob, white on the colour.
    const QRectF mark = knobBox.adjusted(7, 7, -7, -7);
    p.setPen(QPen(AppTheme::white, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(mark);
    p.setPen(Qt::NoPen);
    p.setBrush(AppTheme::white);
    p.drawEllipse(mark.center(), mark.width() / 4, mark.width() / 4);
    // The label on the side the knob left free.
    p.setPen(colour);
    p.setFont(AppTheme::font(AppTheme::textLabel, QFont::Bold));
    const QRectF label =
        _knobAt > 0.5
            ? QRectF(track.left() + 10, track.top(), right - track.left() - 10, track.height())
            : QRectF(knobBox.right() + 4, track.top(), track.right() - knobBox.right() - 12, track.height());
    p.drawText(label, Qt::AlignCenter, text());
}

HomeSearchField::HomeSearchField(GuestMenu *menu, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("homeSearchRow"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s2, Spacing::s2, Spacing::s2, Spacing::s2);
    row->setSpacing(Spacing::s2);
    row->addWidget(new SearchBoxLookAlike(this), 1);
    row->addWidget(new FoodTypeSwitch(menu, this));
}

#include "home_search_field.moc"
