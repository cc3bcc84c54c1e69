/*
 * Builds the Save button of a wide settings page from a translated text and a controller action.
 * The result is null when no button is wanted, so callers must check it before adding it to a
 * layout.
 */
#include "features/admin/settings/view/wide_page_save.h"

#include "features/admin/settings/view/settings_view_parts.h"
#include "gui/helpers/helpers.h"
#include "gui/kit/action_button_widget.h"
#include "platform/translator.h"

namespace WidePageSave
{

QWidget *button(bool embedded, const QString &textKey, const QString &objectName,
                QCoro::Task<void> (AdminProfileController::*action)())
{
    if (embedded || Helpers::isMobile())
        return nullptr;
    ActionButtonWidget::Options options;
    options.text = trKey(textKey);
    options.onTap = SettingsViewParts::saving(action);
    auto *save = new ActionButtonWidget(options);
    save->setObjectName(objectName);
    save->setAccessibleName(options.text);
    return save;
}

} // namespace WidePageSave
