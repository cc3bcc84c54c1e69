/*
 * Builds a one-row page header whose buttons run the callbacks given in the options, and fits the
 * title to the space left over. The constructor creates the row once, in the order extra actions,
 * Save, Delete, close. The title label gets its text, font and margin only in resizeEvent(),
 * always worked out from the full string in _titleText.
 */
#include "gui/frame/common_page_header.h"

#include "gui/frame/sub_header_bar.h"
#include "gui/kit/action_button_widget.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "platform/navigator.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>

CommonPageHeader::CommonPageHeader(Options options, QWidget *parent)
    : QWidget(parent), _title(new QLabel), _titleText(options.title)
{
    setObjectName(QStringLiteral("commonPageHeader"));
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    _title->setParent(content);
    _title->setObjectName(QStringLiteral("pageHeaderTitle"));
    _title->setTextFormat(Qt::PlainText);
    // Ignored keeps a long title from forcing the page wider; the stretch of 1 then gives the
    // label whatever the buttons leave.
    _title->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    row->addWidget(_title, 1);
    auto *group = new QHBoxLayout;
    group->setSpacing(Spacing::s2);
    for (QWidget *action : std::as_const(options.actions)) {
        // The header becomes the parent of the passed widgets and deletes them with itself.
        action->setParent(content);
        group->addWidget(action);
    }
    // Both conditions are needed: a callback alone shows no button, nor does showSave without a
    // callback.
    if (options.showSave && options.onSave) {
        auto *save = new ActionButtonWidget(
            {.onTap = options.onSave, .text = options.saveLabel.value_or(trKey(QStringLiteral("save")))},
            content);
        save->setObjectName(QStringLiteral("pageHeaderSave"));
        group->addWidget(save);
    }
    if (options.onDelete) {
        auto *remove = new ActionButtonWidget({.onTap = options.onDelete,
                                               .text = trKey(QStringLiteral("delete")),
                                               .colour = AppTheme::errorRed},
                                              content);
        remove->setObjectName(QStringLiteral("pageHeaderDelete"));
        group->addWidget(remove);
    }
    group->addWidget(_buildCloseButton(content));
    row->addLayout(group);
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new SubHeaderBar(content));
}

QWidget *CommonPageHeader::_buildCloseButton(QWidget *parent)
{
    auto *close = new ActionButtonWidget({.onTap = [this] { _handleClose(); },
                                          .icon = AppIcon::close,
                                          .showIcon = true,
                                          .colour = AppTheme::pureRed},
                                         parent);
    close->setObjectName(QStringLiteral("pageHeaderClose"));
    close->setToolTip(trKey(QStringLiteral("close")));
    return close;
}

// Only navigates; onSave is not called on the way out.
void CommonPageHeader::_handleClose()
{
    Navigator::instance().back();
}

void CommonPageHeader::resizeEvent(QResizeEvent *)
{
    // Larger title from 600 logical pixels; a smaller one with a gap before the buttons below that.
    const bool wide = width() >= 600;
    // The font is set before the text is measured, since the elision below uses the label's
    // current font. At 599 pixels the smaller font applies, at 600 the larger.
    _title->setFont(AppTheme::font(wide ? AppTheme::textDisplay : AppTheme::textTitle, QFont::Bold));
    _title->setContentsMargins(0, 0, wide ? 0 : Spacing::s3, 0);
    // Eliding from _titleText rather than the label's own text lets a shortened title grow back
    // when the header widens. The floor of 40 keeps the measuring width usable while the label is
    // still tiny.
    _title->setText(
        QFontMetrics(_title->font()).elidedText(_titleText, Qt::ElideRight, std::max(40, _title->width())));
}
