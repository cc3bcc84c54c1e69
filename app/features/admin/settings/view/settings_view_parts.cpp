#include "features/admin/settings/view/settings_view_parts.h"

#include "features/admin/settings/controller/admin_profile_controller.h"
#include "gui/frame/app_scaffold.h"
#include "gui/frame/sub_screen_app_bar.h"
#include "gui/theme/app_theme.h"
#include "platform/get.h"
#include "platform/guarded_zone.h"
#include "services/network/http_client.h"

#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace SettingsViewParts
{

AdminProfileController &ensureProfileController()
{
    return *Get::findOrPut<AdminProfileController>([] { return new AdminProfileController; });
}

std::function<void()> saving(QCoro::Task<void> (AdminProfileController::*action)())
{
    QPointer<AdminProfileController> controller(&ensureProfileController());
    return [controller, action] {
        if (controller)
            GuardedZone::spawn(((*controller).*action)());
    };
}

AppTextField *boundField(TextFieldController &field, AppTextField::Options options, const QString &objectName,
                         QWidget *parent)
{
    // The field takes the edit's text once the edit's input rules have run (their onChanged), not from the
    // line edit's own change signal, which repeats the text as typed after the rules replaced it.
    QPointer<TextFieldController> held(&field);
    options.initialText = field.text();
    options.onChanged = [held](const QString &text) {
        if (held)
            held->setText(text);
    };
    const QString label = options.label;
    auto *edit = new AppTextField(std::move(options), parent);
    edit->setObjectName(objectName);
    edit->lineEdit()->setObjectName(objectName + QStringLiteral("Edit"));
    edit->lineEdit()->setAccessibleName(label);
    QObject::connect(&field, &TextFieldController::textChanged, edit, [edit](const QString &text) {
        if (edit->text() != text)
            edit->setText(text);
    });
    return edit;
}

QWidget *subPage(const QString &title, QWidget *body, std::function<void()> onSave)
{
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    auto *column = new QWidget;
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    SubScreenAppBar::Options bar;
    bar.title = title;
    bar.onSave = std::move(onSave);
    layout->addWidget(new SubScreenAppBar(bar));
    layout->addWidget(scroll, 1);
    AppScaffold::Options frame;
    frame.isShowAppBar = false;
    frame.backgroundColour = AppTheme::pageBackground;
    return new AppScaffold(column, frame);
}

void replaceIn(QLayout *layout, QWidget *&current, QWidget *next)
{
    if (current) {
        layout->replaceWidget(current, next);
        current->deleteLater();
    } else {
        layout->addWidget(next);
    }
    current = next;
}

} // namespace SettingsViewParts
