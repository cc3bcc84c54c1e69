#include "features/admin/manual_bill/view/counter_bill_overlay_title_row.h"

#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

QHBoxLayout *overlayTitleRow(const QString &title, QWidget *overlay, const QString &closeButtonName)
{
    auto *row = new QHBoxLayout;
    auto *text = new QLabel(title);
    text->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    auto *close = new QToolButton;
    close->setObjectName(closeButtonName);
    close->setAccessibleName(trKey(QStringLiteral("close")));
    close->setIcon(AppIcons::icon(AppIcon::close, AppTheme::nearBlack));
    close->setAutoRaise(true);
    row->addWidget(text, 1);
    row->addWidget(close);
    QPointer<QWidget> shown = overlay;
    QObject::connect(close, &QToolButton::clicked, overlay, [shown] {
        if (shown)
            Navigator::instance().closeDialog({}, shown);
    });
    return row;
}
