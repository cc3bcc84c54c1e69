/*
 * Builds the whole bar in its constructor from an Options value, from left to right: back button,
 * title, then the right-hand group. Given actions replace that group entirely; otherwise the
 * printer badge and the Save button are each added on request. Nothing is updated later, so a
 * changed title or action needs a new bar.
 */
#include "gui/frame/sub_screen_app_bar.h"

#include "gui/frame/printer_status_badge.h"
#include "gui/kit/action_button_widget.h"
#include "gui/theme/app_icons.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_backdrop.h"
#include "gui/theme/style_role.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

SubScreenAppBar::SubScreenAppBar(Options options, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("subScreenAppBar"));
    setFixedHeight(AppTheme::appBarHeight);
    StyleRole::setBackdrop(this, options.backgroundColour);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s1, 0, Spacing::s3, 0);
    auto *back = new QToolButton(this);
    back->setObjectName(QStringLiteral("subScreenBack"));
    back->setAccessibleName(trKey(QStringLiteral("back")));
    back->setIcon(AppIcons::icon(AppIcon::arrowBack, AppTheme::black));
    back->setIconSize(QSize(24, 24));
    back->setAutoRaise(true);
    // The callback is copied into the lambda because `options` ends with the constructor.
    connect(back, &QToolButton::clicked, this, [onBack = options.onBack] {
        if (onBack)
            onBack();
        else
            Navigator::instance().back();
    });
    row->addWidget(back);
    auto *title = new QLabel(options.title, this);
    title->setObjectName(QStringLiteral("subScreenTitle"));
    // A title containing markup is shown as typed instead of being read as rich text.
    title->setTextFormat(Qt::PlainText);
    title->setFont(AppTheme::font(AppTheme::textHeading, QFont::Bold));
    StyleRole::set(title, Style::Role::body);
    // The stretch gives the title the spare width and pushes what follows to the right edge.
    row->addWidget(title, 1);
    if (!options.actions.isEmpty()) {
        for (QWidget *a : std::as_const(options.actions)) {
            a->setParent(this);
            row->addWidget(a);
        }
        // Leaves before the badge and Save, so onSave has no effect when actions are given.
        return;
    }
    if (options.showPrinterBadge) {
        row->addWidget(new PrinterStatusBadge(this));
        row->addSpacing(Spacing::s2);
    }
    if (options.onSave) {
        auto *save =
            new ActionButtonWidget({.onTap = options.onSave, .text = trKey(QStringLiteral("save"))}, this);
        save->setObjectName(QStringLiteral("subScreenSave"));
        row->addWidget(save);
    }
}
