/*
 * Shows the review figures as three number tiles and a small bar chart of the star ratings. The
 * constructor builds the widgets once and keeps them in lists; refresh() then rewrites only their
 * texts and bar values, at the end of construction and on every change of the controller's stats.
 * The refresh icon merely starts loadStats(), and the card redraws when the stats property reports
 * a change. Position in the lists carries the meaning, so the build loops and refresh() must keep
 * the same order.
 */
#include "features/admin/review/view/review_stats_card.h"

#include "features/admin/review/controller/google_review_controller.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/guarded_zone.h"
#include "platform/translator.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QToolButton>
#include <algorithm>

namespace
{

// Created without a parent because it is made in the argument list of the base class constructor,
// before the card itself is complete.
QToolButton *refreshButton()
{
    auto *button = new QToolButton;
    button->setObjectName(QStringLiteral("grStatsRefresh"));
    button->setIcon(AppIcons::icon(AppIcon::refresh, AppTheme::grey));
    button->setIconSize(QSize(20, 20));
    button->setToolTip(trKey(QStringLiteral("grStatsTitle")));
    button->setAccessibleName(trKey(QStringLiteral("grStatsTitle")));
    button->setAutoRaise(true);
    StyleRole::set(button, Style::Role::icon);
    StyleRole::setTone(button, Style::Tone::muted);
    return button;
}

// A large number above its label.
QLabel *statTile(const QString &labelKey, QLayout *row, QWidget *parent)
{
    auto *tile = new QWidget(parent);
    // The tile and its number need different object names: the key grScans gives grScansTile for
    // the box and grScans for the number.
    tile->setObjectName(labelKey + QStringLiteral("Tile"));
    StyleRole::set(tile, Style::Role::panel);
    auto *number = new QLabel(QStringLiteral("0"), tile);
    number->setObjectName(labelKey);
    number->setFont(AppTheme::font(AppTheme::textLarge, QFont::Bold));
    number->setAlignment(Qt::AlignCenter);
    auto *label = new QLabel(trKey(labelKey), tile);
    label->setAlignment(Qt::AlignCenter);
    StyleRole::set(label, Style::Role::caption);
    auto *column = new QVBoxLayout(tile);
    column->addWidget(number);
    column->addWidget(label);
    row->addWidget(tile);
    // Only the number is returned, since the caption never changes after this.
    return number;
}

} // namespace

ReviewStatsCard::ReviewStatsCard(GoogleReviewController &controller, QWidget *parent)
    : GoogleReviewCard(trKey(QStringLiteral("grStatsTitle")), refreshButton(), parent),
      _controller(&controller)
{
    setObjectName(QStringLiteral("reviewStatsCard"));
    QPointer<GoogleReviewController> c = _controller;
    // The button went straight into the base constructor and no pointer to it was kept, so it is
    // looked up by object name. The name must match the one set in refreshButton(), or the click
    // is connected to nothing.
    connect(findChild<QToolButton *>(QStringLiteral("grStatsRefresh")), &QToolButton::clicked, this, [c] {
        if (c)
            GuardedZone::spawn(c->loadStats());
    });

    auto *tiles = new QHBoxLayout;
    // The order of these keys is the order of the figures array in refresh(), which pairs them by
    // index.
    for (const char *key : {"grScans", "grCopied", "grRedirected"})
        _tiles << statTile(QString::fromLatin1(key), tiles, this);
    body()->addLayout(tiles);
    body()->addWidget(new QLabel(trKey(QStringLiteral("grStarsPicked")), this));

    auto *grid = new QGridLayout;
    for (int stars = 5; stars >= 1; --stars) {
        // Five stars land in row 0 and one star in row 4. The same 5 - stars is the index into
        // _bars and _starCounts.
        const int row = 5 - stars;
        auto *rating = new QLabel(QString::number(stars), this);
        auto *star = new IconView(AppIcon::star, AppTheme::starGold, 16, this);
        star->setObjectName(QStringLiteral("grStarIcon%1").arg(stars));
        auto *bar = new QProgressBar(this);
        bar->setObjectName(QStringLiteral("grStarBar%1").arg(stars));
        bar->setRange(0, kBarSteps);
        bar->setTextVisible(false);
        StyleRole::set(bar, Style::Role::meter);
        StyleRole::setTone(bar, Style::Tone::star);
        auto *count = new QLabel(QStringLiteral("0"), this);
        count->setObjectName(QStringLiteral("grStarCount%1").arg(stars));
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Keeps the count column from changing width, and the bars from changing length, while the
        // numbers fit into it.
        count->setMinimumWidth(32);
        grid->addWidget(rating, row, 0);
        grid->addWidget(star, row, 1);
        grid->addWidget(bar, row, 2);
        grid->addWidget(count, row, 3);
        _bars << bar;
        _starCounts << count;
    }
    grid->setColumnStretch(2, 1);
    body()->addLayout(grid);

    _statsNotifier = controller.stats.addNotifier([this] { refresh(); });
    refresh();
}

// The cast avoids integer division: 3 of 12 gives 0.25, where whole numbers would give 0. The
// clamp keeps a negative count at an empty bar.
double ReviewStatsCard::barFraction(int count, int largest)
{
    return largest > 0 ? std::clamp(double(count) / largest, 0.0, 1.0) : 0.0;
}

void ReviewStatsCard::refresh()
{
    if (!_controller)
        return;
    // While there are no stats, a default GoogleReviewStats stands in and the card is drawn
    // through the same path.
    const GoogleReviewStats stats = _controller->stats.value().value_or(GoogleReviewStats{});
    const int figures[] = {stats.scans, stats.copied, stats.redirected};
    for (int i = 0; i < _tiles.size(); ++i)
        _tiles[i]->setText(QString::number(figures[i]));
    // The largest count must be known before the first bar is set, hence a separate pass.
    int largest = 0;
    for (int count : stats.starDistribution)
        largest = std::max(largest, count);
    for (int stars = 5; stars >= 1; --stars) {
        // A rating missing from the distribution counts as 0. With counts of 8, 4, 0, 0 and 2 from
        // five stars down, the largest is 8 and the bars get 1000, 500, 0, 0 and 250.
        const int count = stats.starDistribution.value(stars, 0);
        _starCounts[5 - stars]->setText(QString::number(count));
        _bars[5 - stars]->setValue(qRound(barFraction(count, largest) * kBarSteps));
    }
}
