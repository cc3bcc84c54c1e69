/*
 * Builds a pagination bar from a fixed set of options: a summary of the rows shown, an optional
 * rows-per-page selector, and arrows around the page buttons. Clicks change nothing in the bar
 * itself; they only pass the wanted page or size to the caller's callbacks, and the page marked as
 * current is the one given at construction. CommonPaginationWidget wraps the bar and creates or
 * deletes it as Helpers::isDesktop changes its answer.
 */
#include "gui/kit/app_desktop_pagination.h"

#include "gui/helpers/helpers.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <algorithm>

namespace
{

// The side of the arrow and page buttons, and the height of the rows-per-page selector beside them.
constexpr int kControlHeight = 32;

// An arrow read and shown on hover by where it goes ("Previous", "Next"): the arrow says nothing to a screen
// reader.
QToolButton *arrowButton(QWidget *parent, AppIcon icon, bool enabled, const QString &name,
                         const QString &words)
{
    auto *b = new QToolButton(parent);
    b->setObjectName(name);
    b->setAccessibleName(words);
    b->setToolTip(words);
    // The colour is chosen once from `enabled`, so enabling or disabling the button later would
    // need a new icon too.
    b->setIcon(AppIcons::icon(icon, enabled ? AppTheme::nearBlack : AppTheme::lightGrey));
    b->setIconSize(QSize(20, 20));
    b->setFixedSize(kControlHeight, kControlHeight);
    b->setEnabled(enabled);
    b->setCursor(enabled ? Qt::PointingHandCursor : Qt::ArrowCursor);
    StyleRole::set(b, Style::Role::icon);
    return b;
}

} // namespace

// Lists the first page, the last page and the current page `p` with its neighbours, with kEllipsis
// marking a gap on either side. Page 5 of 10 gives 1, gap, 4, 5, 6, gap, 10; page 1 of 2 gives
// just 1, 2. With one page or none the list is empty and only the arrows remain.
QList<int> AppDesktopPagination::getVisiblePages(int p, int t)
{
    if (t <= 1)
        return {};
    QList<int> pages{1};
    // Up to page 3 the neighbours already join on to page 1. From page 4 on at least page 2 is
    // left out, so a gap is marked.
    if (p > 3)
        pages << kEllipsis;
    // The first and last pages are added separately, so they are skipped here to avoid duplicates
    // at either end.
    for (int i = p - 1; i <= p + 1; ++i)
        if (i > 1 && i < t)
            pages << i;
    // Mirrors the test at the start: of 10 pages, page 7 shows 6, 7, 8, gap, 10, while page 8 runs
    // through 7, 8, 9, 10 without a gap.
    if (p < t - 2)
        pages << kEllipsis;
    pages << t;
    return pages;
}

QString AppDesktopPagination::summaryText(int currentPage, int pageSize, int totalItemCount)
{
    if (totalItemCount == 0)
        return QStringLiteral("No records found");
    // Pages count from 1. Page 3 with 10 rows per page and 25 records starts at 21, and the end is
    // capped from 30 to 25.
    const int first = (currentPage - 1) * pageSize + 1;
    const int last = std::min(totalItemCount, currentPage * pageSize);
    return QStringLiteral("Showing %1\u2013%2 of %3").arg(first).arg(last).arg(totalItemCount);
}

// Makes sure the size in use can be selected: 20 added to 10, 25, 50 gives 10, 20, 25, 50. A list
// that already contains it keeps the caller's order.
QList<int> AppDesktopPagination::selectorOptions(const QList<int> &options, int pageSize)
{
    QList<int> result = options;
    if (!result.contains(pageSize)) {
        result << pageSize;
        std::sort(result.begin(), result.end());
    }
    return result;
}

AppDesktopPagination::AppDesktopPagination(Options options, QWidget *parent)
    : QWidget(parent), _options(std::move(options))
{
    setObjectName(QStringLiteral("appDesktopPagination"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s4, Spacing::s2, Spacing::s4, Spacing::s2);
    row->setSpacing(Spacing::s1);

    auto *summary =
        new QLabel(summaryText(_options.currentPage, _options.pageSize, _options.totalItemCount), this);
    summary->setObjectName(QStringLiteral("paginationSummary"));
    summary->setFont(AppTheme::font(AppTheme::textLabel));
    StyleRole::set(summary, Style::Role::caption);
    row->addWidget(summary);
    row->addStretch(1);

    // The selector appears only when somebody listens for the size, so its handler can call the
    // callback without checking it.
    if (_options.onPageSizeChanged) {
        auto *caption = new QLabel(QStringLiteral("Rows per page:"), this);
        caption->setFont(AppTheme::font(AppTheme::textLabel));
        row->addWidget(caption);
        auto *selector = new QComboBox(this);
        selector->setObjectName(QStringLiteral("pageSizeSelector"));
        selector->setFixedHeight(kControlHeight);
        selector->setFont(AppTheme::font(AppTheme::textLabel));
        StyleRole::set(selector, Style::Role::field);
        for (int size : selectorOptions(_options.pageSizeOptions, _options.pageSize))
            selector->addItem(QString::number(size), size);
        // selectorOptions has put the current size in the list, so findData finds it and the box
        // does not start out blank.
        selector->setCurrentIndex(selector->findData(_options.pageSize));
        // activated fires only on a choice by the user, so setting the index above does not call
        // back. It also fires when the same size is chosen again.
        connect(selector, &QComboBox::activated, this, [this, selector](int index) {
            if (index < 0)
                return;
            _options.onPageSizeChanged(selector->itemData(index).toInt());
        });
        row->addWidget(selector);
        row->addSpacing(Spacing::s3);
    }

    // These flags disable the arrows at the ends, which is what keeps the handlers below from
    // reporting page 0 or a page past the last; they do no range check of their own.
    const bool canGoBack = _options.currentPage >= 2;
    const bool canGoOn = _options.currentPage < _options.totalPageCount;
    auto *previous = arrowButton(this, AppIcon::chevronLeft, canGoBack, QStringLiteral("pagePrevious"),
                                 trKey(QStringLiteral("previous")));
    connect(previous, &QToolButton::clicked, this, [this] {
        if (_options.onPageChanged)
            _options.onPageChanged(_options.currentPage - 1);
    });
    row->addWidget(previous);
    for (int page : getVisiblePages(_options.currentPage, _options.totalPageCount))
        row->addWidget(pageButton(page));
    auto *next = arrowButton(this, AppIcon::chevronRight, canGoOn, QStringLiteral("pageNext"),
                             trKey(QStringLiteral("next")));
    connect(next, &QToolButton::clicked, this, [this] {
        if (_options.onPageChanged)
            _options.onPageChanged(_options.currentPage + 1);
    });
    row->addWidget(next);
}

// Turns one entry of getVisiblePages into a widget: a plain label for a gap, which cannot be
// clicked, or a button that reports its number. kEllipsis must therefore never equal a real page
// number.
QWidget *AppDesktopPagination::pageButton(int page)
{
    if (page == kEllipsis) {
        auto *dots = new QLabel(QStringLiteral("..."), this);
        dots->setObjectName(QStringLiteral("pageEllipsis"));
        dots->setFixedWidth(24);
        dots->setAlignment(Qt::AlignCenter);
        return dots;
    }
    const bool current = page == _options.currentPage;
    auto *b = new QToolButton(this);
    b->setObjectName(QStringLiteral("page_%1").arg(page));
    b->setText(QString::number(page));
    b->setFixedSize(kControlHeight, kControlHeight);
    b->setCursor(Qt::PointingHandCursor);
    b->setCheckable(false);
    b->setFont(AppTheme::font(AppTheme::textLabel, current ? QFont::Bold : QFont::Normal));
    StyleRole::set(b, Style::Role::page);
    // The state only affects the styling; the current page's button stays clickable and reports
    // its own number like the others.
    StyleRole::setState(b, Style::State::current, current);
    connect(b, &QToolButton::clicked, this, [this, page] {
        if (_options.onPageChanged)
            _options.onPageChanged(page);
    });
    return b;
}

CommonPaginationWidget::CommonPaginationWidget(Options options, QWidget *parent)
    : QWidget(parent), _options(std::move(options))
{
    setObjectName(QStringLiteral("commonPagination"));
    if (!_options.itemLabel.isEmpty())
        setAccessibleDescription(QStringLiteral("Pages of ") + _options.itemLabel);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    applyWidth();
}

void CommonPaginationWidget::resizeEvent(QResizeEvent *)
{
    applyWidth();
}

// Being shown need not bring a resize, and the answer of isDesktop may have changed since
// construction, so it is checked again here.
void CommonPaginationWidget::showEvent(QShowEvent *)
{
    applyWidth();
}

// Acts only when the answer of isDesktop and the presence of the pager disagree, so repeated calls
// from resizing are cheap and do not rebuild the bar.
void CommonPaginationWidget::applyWidth()
{
    const bool desktop = Helpers::isDesktop();
    if (desktop && !_pager) {
        // The pager gets copies of the options, so a bar rebuilt after a narrow phase starts from
        // the same page and size as the first one. The size choices are not passed on, which
        // leaves the pager with its own defaults.
        _pager = new AppDesktopPagination(
            {
                .currentPage = _options.currentPage,
                .totalPageCount = _options.totalPageCount,
                .totalItemCount = _options.totalItemCount,
                .pageSize = _options.pageSize,
                .onPageChanged = _options.onPageChanged,
                .onPageSizeChanged = _options.onPageSizeChanged,
            },
            this);
        layout()->addWidget(_pager);
    } else if (!desktop && _pager) {
        // Deleting the pager also takes it out of the layout; the pointer is cleared because it
        // decides on the next call whether to build a new one.
        delete _pager;
        _pager = nullptr;
    }
    // Below the breakpoint the pager takes no space at all.
    setMaximumHeight(_pager ? QWIDGETSIZE_MAX : 0);
}
