#include "features/admin/settings/view/language_toggle_widget.h"

#include "features/admin/settings/view/language_knob_switch.h"
#include "gui/kit/icon_view.h"
#include "gui/kit/settings_card.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "platform/translator.h"
#include "services/storage_service/storage_service.h"

#include <QHBoxLayout>
#include <QLabel>

LanguageToggleWidget::LanguageToggleWidget(QWidget *parent)
    : QWidget(parent), _title(new QLabel), _current(new QLabel), _switch(new LanguageKnobSwitch)
{
    auto *card = new SettingsCard(true, this);
    auto *row = new QHBoxLayout;
    row->setSpacing(Spacing::s3);
    auto *icon = new IconView(AppIcon::translate, AppTheme::primary, 24);
    icon->setObjectName(QStringLiteral("languageIcon"));
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    _title->setObjectName(QStringLiteral("languageTitle"));
    StyleRole::set(_title, Style::Role::title);
    _current->setObjectName(QStringLiteral("languageCurrent"));
    texts->addWidget(_title);
    texts->addWidget(_current);
    row->addLayout(texts, 1);
    _switch->setObjectName(QStringLiteral("languageSwitch"));
    row->addWidget(_switch);
    card->content()->addLayout(row);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s4);
    layout->addWidget(card);
    layout->addStretch(1);
    connect(_switch, &QAbstractButton::clicked, this, [] { toggle(); });
    connect(&Translator::instance(), &Translator::localeChanged, this, &LanguageToggleWidget::refresh);
    refresh();
}

bool LanguageToggleWidget::isHindi()
{
    return Translator::instance().languageCode() == QStringLiteral("hi");
}

void LanguageToggleWidget::toggle()
{
    const bool toHindi = !isHindi();
    StorageService().setLanguageCode(toHindi ? QStringLiteral("hi") : QStringLiteral("en"));
    if (toHindi)
        Translator::instance().setLocale(QStringLiteral("hi"), QStringLiteral("IN"));
    else
        Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
}

void LanguageToggleWidget::refresh()
{
    const bool hindi = isHindi();
    _title->setText(trKey(QStringLiteral("language")));
    _current->setText(hindi ? QStringLiteral("हिंदी") : QStringLiteral("English"));
    _switch->showLanguage(hindi, hindi ? QStringLiteral("हि") : QStringLiteral("EN"));
    _switch->setAccessibleName(_title->text());
}
