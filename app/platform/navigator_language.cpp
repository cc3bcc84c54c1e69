#include "platform/navigator.h"

#include "platform/dev_log.h"
#include "platform/exception_text.h"
#include "platform/navigator_barrier.h"
#include "platform/page_view_state.h"
#include "platform/translator.h"

#include <QStackedLayout>
#include <QToolButton>

namespace
{

// Hands the view of a widget built in the earlier language to its successor, when both keep one.
void handOverView(const QWidget *from, QWidget *to)
{
    const auto *kept = dynamic_cast<const PageViewState *>(from);
    if (auto *next = dynamic_cast<PageViewState *>(to); kept && next)
        next->restoreViewState(kept->viewState());
}

} // namespace

void Navigator::retranslate()
{
    if (!_pageHost)
        return;
    for (Page &page : _pages)
        page.stale = true;
    if (!_pages.isEmpty())
        rebuild(int(_pages.size()) - 1);
    for (DialogHandle *handle : QVector<DialogHandle *>(_dialogs))
        rebuildDialog(handle);
    if (_snackbar)
        _snackbarClose->setAccessibleName(trKey(QStringLiteral("close")));
}

void Navigator::rebuildDialog(DialogHandle *handle)
{
    auto *barrier = static_cast<DialogBarrier *>(handle->_overlay.data());
    if (!handle->_builder || !barrier)
        return;
    QWidget *content = nullptr;
    try {
        content = handle->_builder();
    } catch (...) {
        // The dialog stays as it was built, in the earlier language.
        devLog(QStringLiteral("⚠️ Dialog not rebuilt after the language switch: ") + handle->_name +
               u' ' + exceptionText(std::current_exception()));
        return;
    }
    const QPointer<QWidget> old = std::exchange(handle->_content, content);
    handOverView(old, content);
    content->setParent(barrier);
    barrier->content = content;
    barrier->place();
    content->show();
    content->setFocus();
    if (!old)
        return;
    old->hide();
    // Later: the control that changed the language may sit in the old content.
    old->deleteLater();
}

void Navigator::rebuild(int index)
{
    Page &page = _pages[index];
    page.stale = false;
    if (!_routes.contains(page.name))
        return;
    QWidget *widget = nullptr;
    try {
        widget = build(index, false);
    } catch (...) {
        // The page stays as it was built, in the earlier language.
        devLog(QStringLiteral("⚠️ Page not rebuilt after the language switch: ") + _pages.at(index).name +
               u' ' + exceptionText(std::current_exception()));
        return;
    }
    const QPointer<QWidget> old = std::exchange(_pages[index].widget, widget);
    handOverView(old, widget);
    QStackedLayout *pages = stack();
    const int at = old ? pages->indexOf(old) : -1;
    pages->insertWidget(at < 0 ? pages->count() : at, widget);
    if (!old)
        return;
    if (pages->currentWidget() == old)
        pages->setCurrentWidget(widget);
    pages->removeWidget(old);
    old->hide();
    // Later: the switch that changed the language may sit on the old page.
    old->deleteLater();
}
