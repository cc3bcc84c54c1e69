#pragma once
// The growing list of the mobile layout: the owner's scrollable list with a spinner under it while the next
// page loads. Every scroll that ends within 200 pixels of the end asks for the next page, unless a load runs
// or no page is left; the owner's loading flag keeps one load at a time.

#include <QPointer>
#include <QWidget>
#include <functional>

class QAbstractScrollArea;
class PaginationLoader;

class AppInfiniteScrollList : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QAbstractScrollArea *child = nullptr; // scrolled by its vertical scroll bar
        std::function<void()> onLoadMore;
        bool isLoadingMore = false;
        bool hasMore = false;
    };
    explicit AppInfiniteScrollList(Options options, QWidget *parent = nullptr);

    void setLoadingMore(bool loading);
    void setHasMore(bool hasMore);
    bool isLoaderShown() const;

    static constexpr int kLoadMoreDistance = 200;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void onScroll();

    Options _options;
    QPointer<QAbstractScrollArea> _list;
    PaginationLoader *_loader;
};
