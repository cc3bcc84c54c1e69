#pragma once
// The analytics page's body, bound to the analytics controller (read only; the date chip hands the user's
// range to updateDateRange). While the first dashboard load runs with nothing to show, the whole body is a
// pulsing skeleton; afterwards the content stays, also during later loads. The content: the page header with
// the date chip, the headline figures, the order and payment distributions, the revenue and order trends, the
// menu performance, the payment insights and the business-hours analysis, each under a section header; a
// section whose dataset loads with nothing held shows a placeholder, an empty one nothing.

#include "gui/theme/app_icons.h"

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

class AnalyticsController;
class DateFilterWidget;
class DatasetSlot;
class QBoxLayout;
class QScrollArea;
class QVBoxLayout;

class AnalyticsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit AnalyticsWidget(QWidget *parent = nullptr);

    static constexpr int kWideRowAbove = 768;
    static constexpr int kSideMargin = 24;

    bool showsSkeleton() const;
    // The trend and menu rows stand their two cards side by side.
    bool isWideRow() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildContent();
    QWidget *pageHeader();
    QWidget *headlineRow();
    QWidget *distributionRow();
    QWidget *pairRow(DatasetSlot *first, DatasetSlot *second);
    void addSection(QVBoxLayout *column, AppIcon icon, const QString &title, const QString &subtitle,
                    QWidget *block);
    void applyPageState();
    void rebuildDashboardParts();
    void applyWidth();
    // The cards start held: those the scrolled view reaches are built at once, the others one per turn of
    // the event loop once the page has been painted, so opening the page builds only what it shows first.
    void releaseSlotsInView();
    void buildHeldWhenIdle();
    bool isInView(const DatasetSlot *slot) const;
    // A slot out of view builds its new card when the page is idle.
    void refreshSlot(DatasetSlot *slot);

    QPointer<AnalyticsController> _analytics;
    QWidget *_skeleton = nullptr;
    QWidget *_header = nullptr;
    // The page header stands in the fixed strip under the header bar on the desktop and at the top of the
    // scrolling content otherwise.
    QWidget *_pageHeader = nullptr;
    QWidget *_strip = nullptr;
    QVBoxLayout *_stripSlot = nullptr;
    QWidget *_narrowTop = nullptr;
    QWidget *_content;
    DateFilterWidget *_chip = nullptr;
    QVBoxLayout *_headlineHolder = nullptr;
    QBoxLayout *_distributionHolder = nullptr;
    QList<QBoxLayout *> _pairRows;
    QList<DatasetSlot *> _slots;
    QScrollArea *_scroll = nullptr;
    bool _idleBuildQueued = false;
    struct Arrangement {
        bool desktop;
        bool wide;
    };
    std::optional<Arrangement> _arrangement; // as last applied
};
