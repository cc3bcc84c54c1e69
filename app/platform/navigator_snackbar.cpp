/*
 * Shows one message bar at a time over the root, built on first use and closed by its button or
 * its timer. A further message while it is open reuses the bar: text and position change and the
 * time starts afresh. Closing clears the pointers, so the next message builds a new bar.
 */
#include "platform/navigator.h"

#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

void Navigator::showSnackbar(const QString &message, int seconds, SnackPosition position)
{
    if (!_snackbar) {
        auto *bar = new QWidget(root());
        bar->setObjectName(QStringLiteral("snackbar"));
        bar->setAttribute(Qt::WA_StyledBackground);
        // Its look (dark, rounded, white text) comes from the application style sheet, by object name.
        auto *layout = new QHBoxLayout(bar);
        layout->setContentsMargins(16, 10, 10, 10);
        _snackbarLabel = new QLabel(bar);
        _snackbarLabel->setObjectName(QStringLiteral("snackbarMessage"));
        _snackbarLabel->setTextFormat(Qt::PlainText);
        _snackbarLabel->setWordWrap(true);
        _snackbarClose = new QToolButton(bar);
        _snackbarClose->setObjectName(QStringLiteral("snackbarClose"));
        _snackbarClose->setAccessibleName(trKey(QStringLiteral("close")));
        QObject::connect(_snackbarClose, &QToolButton::clicked, this, &Navigator::closeSnackbar);
        layout->addWidget(_snackbarLabel, 1);
        layout->addWidget(_snackbarClose, 0, Qt::AlignTop);
        _snackbarTimer = new QTimer(bar);
        _snackbarTimer->setSingleShot(true);
        QObject::connect(_snackbarTimer, &QTimer::timeout, this, &Navigator::closeSnackbar);
        _snackbar = bar;
        // Has to follow the assignment of _snackbar: without a bar the setter stores the icon and
        // returns.
        setSnackbarCloseIcon(_snackbarCloseIcon);
    }
    _snackbarPosition = position;
    _snackbarLabel->setText(message);
    // At least one second, so 0 or a negative value gives 1000 ms. Starting a running timer
    // restarts it.
    _snackbarTimer->start(std::max(1, seconds) * 1000);
    layoutSnackbar();
    _snackbar->show();
    _snackbar->raise();
}

void Navigator::setSnackbarCloseIcon(const QIcon &icon)
{
    _snackbarCloseIcon = icon;
    if (!_snackbar)
        return;
    _snackbarClose->setIcon(icon);
    // Without an icon the button shows a cross as text, so it never appears blank.
    _snackbarClose->setText(icon.isNull() ? QStringLiteral("✕") : QString());
}

void Navigator::closeSnackbar()
{
    if (!_snackbar)
        return;
    // Deferred, because this runs from a signal of the bar's own button or timer, which are
    // deleted with it.
    _snackbar->deleteLater();
    _snackbar = nullptr;
    _snackbarLabel = nullptr;
    _snackbarTimer = nullptr;
}

void Navigator::setSnackbarTopInset(int pixels)
{
    _snackbarTopInset = std::max(0, pixels);
    layoutSnackbar();
}

bool Navigator::isSnackbarOpen() const
{
    return _snackbar != nullptr;
}

QString Navigator::snackbarText() const
{
    return _snackbarLabel ? _snackbarLabel->text() : QString();
}

void Navigator::layoutSnackbar()
{
    if (!_snackbar || !_root)
        return;
    const int w = _root->width();
    const int margin = 12;
    // Half the window on wide windows, the full width (less margins) below the desktop breakpoint.
    const int barWidth = w >= 1024 ? w / 2 : std::max(0, w - 2 * margin);
    // The width is fixed before adjustSize so that the height fits the wrapped text. A root 1200
    // wide gives a bar of 600 at x = 300; one 800 wide gives 776 at x = 12.
    _snackbar->setFixedWidth(barWidth);
    _snackbar->adjustSize();
    const int x = (w - barWidth) / 2;
    const int y = _snackbarPosition == SnackPosition::Top ? _snackbarTopInset + margin
                                                          : _root->height() - _snackbar->height() - margin;
    _snackbar->move(x, y);
}
