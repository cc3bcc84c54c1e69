#include "features/admin/settings/view/language_toggle_widget.h"

#include "gui/kit/settings_card.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"
#include "services/storage_service/storage_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

LanguageToggleWidget::LanguageToggleWidget(QWidget *parent)
    : QWidget(parent), _title(new QLabel), _current(new QLabel), _switch(new QPushButton)
{
    auto *card = new SettingsCard(true, this);
    auto *row = new QHBoxLayout;
    auto *texts = new QVBoxLayout;
    _title->setObjectName(QStringLiteral("languageTitle"));
    StyleRole::set(_title, Style::Role::title);
    _current->setObjectName(QStringLiteral("languageCurrent"));
    texts->addWidget(_title);
    texts->addWidget(_current);
    row->addLayout(texts, 1);
    _switch->setObjectName(QStringLiteral("languageSwitch"));
    _switch->setCheckable(true);
    _switch->setFixedWidth(64);
    StyleRole::set(_switch, Style::Role::outline);
    StyleRole::setTone(_switch, Style::Tone::primary);
    row->addWidget(_switch);
    card->content()->addLayout(row);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(Spacing::s5, Spacing::s4, Spacing::s5, Spacing::s4);
    layout->addWidget(card);
    layout->addStretch(1);
    connect(_switch, &QPushButton::clicked, this, [] { toggle(); });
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
    _switch->setChecked(hindi);
    _switch->setText(hindi ? QStringLiteral("हि") : QStringLiteral("EN"));
    _switch->setAccessibleName(_title->text());
}
