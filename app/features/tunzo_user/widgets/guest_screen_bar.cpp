#include "features/tunzo_user/widgets/guest_screen_bar.h"

#include "features/tunzo_user/widgets/user_app_bar_with_drawer.h"

#include <QHBoxLayout>
#include <QProgressBar>
#include <QVBoxLayout>

QWidget *guestScreenBar(const GuestReach &reach, const QString &title, QWidget *parent)
{
    return new UserAppBarWithDrawer(reach, {.title = title}, parent);
}

QWidget *guestReadableColumn(QWidget *content)
{
    auto *outer = new QWidget;
    auto *row = new QHBoxLayout(outer);
    row->setContentsMargins(0, 0, 0, 0);
    content->setMaximumWidth(kGuestReadableWidth);
    // The content takes all the width up to its maximum; the two stretches share what is left.
    row->addStretch(1);
    row->addWidget(content, 1000);
    row->addStretch(1);
    return outer;
}

QWidget *guestLoadingView(const QString &name, const QString &label)
{
    auto *box = new QWidget;
    auto *column = new QVBoxLayout(box);
    auto *spinner = new QProgressBar(box);
    spinner->setObjectName(name);
    spinner->setAccessibleName(label);
    spinner->setRange(0, 0);
    spinner->setTextVisible(false);
    spinner->setFixedWidth(160);
    column->addStretch(1);
    column->addWidget(spinner, 0, Qt::AlignHCenter);
    column->addStretch(1);
    return box;
}
