#include "features/tunzo_user/widgets/guest_sheet_frame.h"

#include "gui/theme/style_role.h"
#include "platform/navigator.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

GuestSheetFrame::GuestSheetFrame(qreal maxHeightShare, QWidget *parent)
    : QWidget(parent), _maxHeightShare(maxHeightShare)
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    _panel = new QFrame(this);
    _panel->setObjectName(QStringLiteral("guestSheetPanel"));
    _panel->setMaximumWidth(maxWidth);
    StyleRole::set(_panel, Style::Role::sheet);
    // Beside the panel is the veil: a tap there closes the sheet.
    Navigator::markSurface(_panel);
    // The panel takes the width up to its maximum; the stretches share what is left, so it stays centred.
    row->addStretch(1);
    row->addWidget(_panel, 1000);
    row->addStretch(1);
    _body = new QVBoxLayout(_panel);
    _body->setContentsMargins(0, 0, 0, 0);
    _body->setSpacing(0);
}

QSize GuestSheetFrame::sizeHint() const
{
    const QSize hint = QWidget::sizeHint();
    const QWidget *window = Navigator::instance().root();
    const int tallest = window ? int(window->height() * _maxHeightShare) : hint.height();
    return {hint.width(), std::min(hint.height(), tallest)};
}

void GuestSheetFrame::close(const QVariant &result)
{
    Navigator::instance().closeDialog(result, this);
}
