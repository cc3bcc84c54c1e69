/*
 * Shows the menu's categories as a radio list in a panel that slides in over the counter. The bill
 * holds both the chosen category and the open flag, and the two classes work from it. The list
 * rebuilds its rows on the bill's signals, and a tapped row stores the choice and then clears the
 * open flag. The overlay listens to that flag, so a row tap and a tap on the scrim both close the
 * panel through follow.
 */
#include "features/admin/manual_bill/view/manual_menu_filter_drawer.h"

#include "core/utils/string_extensions.h"
#include "features/admin/manual_bill/controller/counter_bill.h"
#include "features/admin/manual_bill/view/counter_layout.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/hover_widget.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/widget_retiring.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{
constexpr int kRadioSide = 18;
}

ManualMenuFilterDrawer::ManualMenuFilterDrawer(CounterBill &bill, std::function<void()> onClose,
                                               QWidget *parent)
    : QWidget(parent), _bill(&bill), _onClose(std::move(onClose)), _rows(new QVBoxLayout)
{
    setObjectName(QStringLiteral("manualMenuFilterDrawer"));
    setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(this, Style::Role::surface);
    auto *shadow = new QGraphicsDropShadowEffect(this);
    shadow->setBlurRadius(12);
    shadow->setOffset(3, 0);
    shadow->setColor(AppTheme::shadow(40));
    setGraphicsEffect(shadow);

    auto *list = new QWidget;
    list->setLayout(_rows);
    _rows->setContentsMargins(Spacing::s2, Spacing::s3, Spacing::s2, Spacing::s3);
    _rows->setSpacing(Spacing::s1);
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(list);
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(scroll);

    // One loop can connect these because the four signals share one signature; a signal with other
    // parameters would not fit the list and needs its own connect.
    for (auto signal : {&CounterBill::categoryListChanged, &CounterBill::categoryItemCountsChanged,
                        &CounterBill::selectedCategoryIdChanged, &CounterBill::totalMenuCountChanged})
        connect(&bill, signal, this, &ManualMenuFilterDrawer::rebuild);
    rebuild();
}

void ManualMenuFilterDrawer::rebuild()
{
    if (!_bill)
        return;
    // A tap on a row can itself lead here, through selectCategory and the signal it raises, so the
    // old rows must outlive the tap handler that is still running.
    clearLayoutLater(_rows);
    QPointer<CounterBill> owner = _bill;
    const std::function<void()> onClose = _onClose;
    const QString chosen = _bill->selectedCategoryId();
    // Holds its own guarded bill and a copy of the close callback, so a row's handler does not
    // depend on the drawer. The choice is stored before the drawer closes, and the optional
    // callback runs last.
    auto choose = [owner, onClose](std::optional<QString> id) {
        if (!owner)
            return;
        owner->selectCategory(id); // "All" (none) always clears the choice
        owner->setFilterDrawerOpen(false);
        if (onClose)
            onClose();
    };
    auto *all = row(trKey(QStringLiteral("all")), _bill->totalMenuCount(), chosen.isEmpty(),
                    [choose] { choose(std::nullopt); });
    all->setObjectName(QStringLiteral("drawerCategoryAll"));
    _rows->addWidget(all);
    const CounterBill::CategoryCounts counts = _bill->categoryItemCounts();
    for (const FoodCategory &category : _bill->categoryList()) {
        const QString id = category.id.value_or(QString());
        // A category without an identifier becomes an empty string, which equals the empty choice
        // that stands for "All". The isEmpty test keeps such a row from being marked as selected
        // beside "All".
        auto *entry = row(CustomStringCase::capitalizeFirstLetter(category.name.value_or(QString())),
                          counts.value(id, 0), !id.isEmpty() && id == chosen, [choose, id] { choose(id); });
        entry->setObjectName(QStringLiteral("drawerCategory"));
        _rows->addWidget(entry);
    }
    // Takes up the spare height, so a short list stays at the top instead of spreading out.
    _rows->addStretch(1);
}

QWidget *ManualMenuFilterDrawer::row(const QString &text, int count, bool selected,
                                     std::function<void()> onTap)
{
    auto *row = new HoverWidget;
    row->setOnTap(std::move(onTap));
    row->setAccessibleName(text);
    row->setProperty("selected", selected);
    row->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(row, Style::Role::row);
    StyleRole::setState(row, Style::State::selected, selected);
    auto *line = new QHBoxLayout(row);
    line->setContentsMargins(Spacing::s2, Spacing::s2, Spacing::s2, Spacing::s2);
    auto *radio = new IconView(selected ? AppIcon::radioChecked : AppIcon::radioUnchecked,
                               selected ? AppTheme::primary : AppTheme::grey, kRadioSide);
    radio->setObjectName(QStringLiteral("drawerCategoryRadio"));
    auto *name = new QLabel(text);
    name->setTextFormat(Qt::PlainText);
    name->setWordWrap(true);
    name->setMaximumHeight(name->fontMetrics().lineSpacing() * 2 + 2);
    name->setFont(AppTheme::font(AppTheme::textLabel, selected ? QFont::Bold : QFont::Normal));
    StyleRole::set(name, selected ? Style::Role::accent : Style::Role::caption);
    auto *badge = new QLabel(QString::number(count));
    badge->setObjectName(QStringLiteral("drawerCategoryCount"));
    StyleRole::set(badge, Style::Role::pill);
    line->addWidget(radio);
    // The name takes all spare width, which keeps the counts lined up at the far end of the rows.
    line->addWidget(name, 1);
    line->addWidget(badge);
    return row;
}

// Lays the scrim and the panel over the body as plain children outside its layout, so the overlay
// must size them itself. The drawer gets no close callback, since closing already arrives through
// the bill's flag.
CategoryDrawerOverlay::CategoryDrawerOverlay(CounterBill &bill, QWidget *body)
    : QObject(body), _bill(&bill), _body(body), _scrim(new QWidget(body)),
      _panel(new ManualMenuFilterDrawer(bill, {}, body)), _slide(new QPropertyAnimation(_panel, "pos", this))
{
    _scrim->setObjectName(QStringLiteral("counterDrawerScrim"));
    _scrim->setAttribute(Qt::WA_StyledBackground);
    StyleRole::set(_scrim, Style::Role::scrim);
    _scrim->installEventFilter(this);
    _body->installEventFilter(this);
    _slide->setDuration(kSlideMs);
    _slide->setEasingCurve(QEasingCurve::InOutCubic);
    // The panel stays visible while it slides out and is hidden only at the end. The flag is read
    // again here because a slide that finishes open must leave the panel shown.
    connect(_slide, &QPropertyAnimation::finished, this, [this] {
        if (_bill && !_bill->isFilterDrawerOpen())
            _panel->hide();
    });
    connect(&bill, &CounterBill::isFilterDrawerOpenChanged, this, [this] { follow(true); });
    // Takes over the present state without a slide, so a drawer that is closed at the start never
    // flashes across the screen.
    follow(false);
}

// False as soon as closing begins, since the scrim disappears at once while the panel is still
// sliding out.
bool CategoryDrawerOverlay::isShown() const
{
    return _scrim->isVisible() && _panel->isVisible();
}

// Sets the panel's size but not its position, so a resize of the body during a slide leaves the
// movement to the animation.
void CategoryDrawerOverlay::place()
{
    _scrim->setGeometry(_body->rect());
    _panel->resize(CounterLayout::categoryDrawerWidth(Helpers::width()), _body->height());
}

// Brings scrim and panel in line with the bill's flag; a bill that no longer exists counts as
// closed. The scrim is raised before the panel, so that the panel ends up on top and its rows
// receive the taps.
void CategoryDrawerOverlay::follow(bool animate)
{
    const bool open = _bill && _bill->isFilterDrawerOpen();
    place();
    _scrim->setVisible(open);
    _scrim->raise();
    // A stopped animation does not emit finished, so an interrupted slide cannot hide the panel
    // that is about to open.
    _slide->stop();
    if (open) {
        _panel->show();
        _panel->raise();
    }
    const QPoint target(open ? 0 : kClosedX, 0);
    if (!animate) {
        _panel->move(target);
        _panel->setVisible(open);
        return;
    }
    // Starting from the present position lets a drawer that is reversed halfway turn back from
    // there instead of jumping to one end.
    _slide->setStartValue(_panel->pos());
    _slide->setEndValue(target);
    _slide->start();
}

// A body resize is only observed and passes on, while a release on the scrim is used up by closing
// the drawer.
bool CategoryDrawerOverlay::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == _body && event->type() == QEvent::Resize)
        place();
    if (watched == _scrim && event->type() == QEvent::MouseButtonRelease && _bill) {
        _bill->setFilterDrawerOpen(false);
        return true;
    }
    return QObject::eventFilter(watched, event);
}
