/*
 * Puts dialogs and bottom sheets over the root, each as a DialogBarrier holding its content, and
 * closes them with a result. The opening variants all end in openOverlay, which appends a
 * DialogHandle to _dialogs, so the last entry is the topmost dialog. The awaitable variants open
 * the same way, then suspend until the handle emits closed. closeDialog takes the handle off the
 * list before it emits, so listeners already see the dialog gone.
 */
#include "platform/navigator.h"

#include "platform/navigator_barrier.h"

#include <QApplication>
#include <qcorosignal.h>

DialogHandle *Navigator::openOverlay(QWidget *content, const DialogOptions &options, bool sheet)
{
    auto *barrier = new DialogBarrier(root(), options.barrierColor);
    barrier->sheet = sheet;
    barrier->content = content;
    content->setParent(barrier);
    auto *handle = new DialogHandle(this);
    handle->_content = content;
    handle->_overlay = barrier;
    handle->_name = options.name;
    handle->_closesOnEscape = options.closesOnEscape;
    // Without dismissible the callback stays empty, so an outside tap has nothing to run.
    if (options.dismissible)
        barrier->onOutsideTap = [this, handle] { closeDialog(handle); };
    _dialogs.push_back(handle);
    // The click that opened the dialog may still be under way. Its release, or the second half of
    // a double click, would otherwise land on the new barrier.
    swallowClickInProgress();
    barrier->place();
    barrier->show();
    content->show();
    barrier->raise();
    if (_snackbar)
        _snackbar->raise();
    // A dialog that put the focus on one of its controls while showing keeps it there.
    if (!content->isAncestorOf(QApplication::focusWidget()))
        content->setFocus();
    Q_EMIT dialogsChanged();
    return handle;
}

DialogHandle *Navigator::openBuiltOverlay(DialogBuilder build, const DialogOptions &options, bool sheet)
{
    DialogHandle *handle = openOverlay(build(), options, sheet);
    // Kept so that rebuildDialog can make the content again after a language switch; content
    // passed in ready-made has no builder and stays as it is.
    handle->_builder = std::move(build);
    return handle;
}

DialogHandle *Navigator::openDialog(QWidget *content, const DialogOptions &options)
{
    return openOverlay(content, options, false);
}

DialogHandle *Navigator::openDialog(DialogBuilder build, const DialogOptions &options)
{
    return openBuiltOverlay(std::move(build), options, false);
}

DialogHandle *Navigator::openBottomSheet(QWidget *content, const DialogOptions &options)
{
    return openOverlay(content, options, true);
}

DialogHandle *Navigator::openBottomSheet(DialogBuilder build, const DialogOptions &options)
{
    return openBuiltOverlay(std::move(build), options, true);
}

QCoro::Task<QVariant> Navigator::dialog(QWidget *content, DialogOptions options)
{
    auto *handle = openDialog(content, options);
    co_return co_await qCoro(handle, &DialogHandle::closed);
}

QCoro::Task<QVariant> Navigator::dialog(DialogBuilder build, DialogOptions options)
{
    auto *handle = openDialog(std::move(build), options);
    co_return co_await qCoro(handle, &DialogHandle::closed);
}

QCoro::Task<QVariant> Navigator::bottomSheet(QWidget *content, DialogOptions options)
{
    auto *handle = openBottomSheet(content, options);
    co_return co_await qCoro(handle, &DialogHandle::closed);
}

QCoro::Task<QVariant> Navigator::bottomSheet(DialogBuilder build, DialogOptions options)
{
    auto *handle = openBottomSheet(std::move(build), options);
    co_return co_await qCoro(handle, &DialogHandle::closed);
}

void Navigator::closeDialog(const QVariant &result, QWidget *content)
{
    if (_dialogs.isEmpty())
        return;
    DialogHandle *target = _dialogs.last();
    if (content) {
        target = nullptr;
        // The loop runs to the end, so of several matches the topmost dialog wins. `content` may
        // also be a widget nested inside a dialog's content.
        for (auto *h : std::as_const(_dialogs))
            if (h->_content == content || (h->_content && h->_content->isAncestorOf(content)))
                target = h;
        if (!target)
            return;
    }
    closeDialog(target, result);
}

void Navigator::closeDialog(DialogHandle *handle, const QVariant &result)
{
    // Being on the list is what counts as open: a second close of the same handle stops here, and
    // closed is emitted once.
    if (!handle || !_dialogs.removeOne(handle))
        return;
    handle->_open = false;
    swallowRestOfClick(handle->_overlay);
    if (handle->_overlay) {
        handle->_overlay->hide();
        handle->_overlay->deleteLater();
    }
    Q_EMIT dialogsChanged();
    Q_EMIT handle->closed(result);
    // Deferred, so that the handle outlives the slots of the signal just emitted.
    handle->deleteLater();
}

void Navigator::layoutOverlays()
{
    for (auto *h : std::as_const(_dialogs))
        if (auto *b = static_cast<DialogBarrier *>(h->_overlay.data()))
            b->place();
    layoutSnackbar();
}
