#pragma once
// The pager bar under a server-paged list on the desktop layout: which records are on screen, the optional
// rows-per-page selector, and previous, page and next buttons. It holds no paging state: the owner passes the
// values and receives the requests.

#include <QList>
#include <QWidget>
#include <functional>

class AppDesktopPagination : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        int currentPage = 1;
        int totalPageCount = 0;
        int totalItemCount = 0;
        int pageSize = 20;
        std::function<void(int page)> onPageChanged;
        std::function<void(int size)> onPageSizeChanged; // no selector without it
        QList<int> pageSizeOptions = {10, 20, 50, 100};
    };
    explicit AppDesktopPagination(Options options, QWidget *parent = nullptr);

    static constexpr int kEllipsis = -1;
    // Page numbers to draw, with kEllipsis where pages are hidden.
    static QList<int> getVisiblePages(int currentPage, int totalPageCount);
    // "No records found" or "Showing 21–40 of 53".
    static QString summaryText(int currentPage, int pageSize, int totalItemCount);
    // The selector's choices: the options plus the page size when it is not among them, ascending.
    static QList<int> selectorOptions(const QList<int> &options, int pageSize);

private:
    QWidget *pageButton(int page);

    Options _options;
};

// The pager as the list screens place it: nothing on a window narrower than 1024, else AppDesktopPagination
// with the options 10, 20, 50 and 100.
class CommonPaginationWidget : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        int totalPageCount = 0;
        int currentPage = 1;
        int totalItemCount = 0;
        int pageSize = 20;
        std::function<void(int page)> onPageChanged;
        std::function<void(int size)> onPageSizeChanged;
        QString itemLabel; // what the list holds ("menu items"): the pager's accessible description
    };
    explicit CommonPaginationWidget(Options options, QWidget *parent = nullptr);
    AppDesktopPagination *pager() const { return _pager; }

protected:
    void resizeEvent(QResizeEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    void applyWidth();

    Options _options;
    AppDesktopPagination *_pager = nullptr;
};
