/*
 * Fills the header bell's menu with a heading and a row holding the sound switch. Each fill reads
 * the stored setting and creates new widgets, which are wrapped in actions owned by the menu.
 * Flipping the switch updates the status line and stores the setting at once, with no separate
 * confirmation.
 */
#include "gui/frame/app_bar_notification_icon.h"

#include "gui/frame/sound_toggle.h"
#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"
#include "services/storage_service/storage_service.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QWidgetAction>

namespace
{

// A line of the menu in the theme's tone `tone` ("text" or "neutral").
QLabel *text(QWidget *parent, const QString &t, int size, QFont::Weight weight, Style::Tone tone,
             const QString &name = {})
{
    auto *l = new QLabel(t, parent);
    l->setObjectName(name);
    l->setFont(AppTheme::font(size, weight));
    StyleRole::setTone(l, tone);
    return l;
}

// An entry that cannot be selected: it keeps the taps on it, so they neither close the menu nor report a
// value.
class StaticEntry : public QWidget
{
protected:
    // QWidget ignores mouse presses and releases by default, which would pass them up to the menu;
    // accepting them stops them here.
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
};

// An entry that shows `content`; a screen reader reads the entry by `words`.
void addStaticEntry(QMenu *menu, QWidget *content, const QString &words)
{
    auto *action = new QWidgetAction(menu);
    action->setText(words);
    // The action takes ownership of the widget and belongs to the menu itself, so entries may be
    // created without a parent and are deleted along with the menu.
    action->setDefaultWidget(content);
    menu->addAction(action);
}

QString statusLine(bool on)
{
    return trKey(on ? QStringLiteral("soundNotificationsOn") : QStringLiteral("soundNotificationsOff"));
}

} // namespace

AppBarNotificationIcon::AppBarNotificationIcon(QWidget *parent)
    : HeaderIconButton(AppIcon::bellOutline, trKey(QStringLiteral("notifications")), parent)
{
    setObjectName(QStringLiteral("soundSettingsButton"));
    setMenuBuilder([this](QMenu *menu) { fill(menu); });
}

void AppBarNotificationIcon::fill(QMenu *menu)
{
    // Read on every fill, so the switch starts from the stored value and not from what an earlier
    // menu showed.
    const bool on = StorageService().isTtsSoundEnabled();

    // Has no parent until addStaticEntry() hands it to its action, so each entry created here must
    // reach that call.
    auto *heading = new StaticEntry;
    heading->setObjectName(QStringLiteral("soundSettingsHeading"));
    auto *headingLayout = new QVBoxLayout(heading);
    headingLayout->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    auto *titleRow = new QHBoxLayout;
    titleRow->addWidget(new IconView(AppIcon::settings, AppTheme::primary, 18, heading));
    titleRow->addWidget(
        text(heading, trKey(QStringLiteral("soundSettings")), 14, QFont::Bold, Style::Tone::text), 1);
    headingLayout->addLayout(titleRow);
    headingLayout->addWidget(
        text(heading, trKey(QStringLiteral("soundSettingsHint")), 12, QFont::Normal, Style::Tone::neutral));
    addStaticEntry(menu, heading, trKey(QStringLiteral("soundSettings")));
    menu->addSeparator();

    auto *row = new StaticEntry;
    row->setObjectName(QStringLiteral("soundSwitchRow"));
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(Spacing::s3, Spacing::s2, Spacing::s3, Spacing::s2);
    rowLayout->addWidget(new IconView(AppIcon::volumeUp, AppTheme::primary, 20, row));
    auto *texts = new QVBoxLayout;
    texts->addWidget(text(row, trKey(QStringLiteral("ttsSound")), 14, QFont::DemiBold, Style::Tone::text));
    auto *status =
        text(row, statusLine(on), 12, QFont::Normal, Style::Tone::neutral, QStringLiteral("soundStatus"));
    texts->addWidget(status);
    rowLayout->addLayout(texts, 1);
    // Receives its starting state before the connection below exists, so building the menu does
    // not write the setting back.
    auto *toggle = new SoundToggle(on, row);
    rowLayout->addWidget(toggle);
    // The row is the connection's context: when it is destroyed the connection goes too, so the
    // lambda cannot use the status label, a child of the row, after its deletion. Switching from
    // on to off passes false, which changes the line to the "off" text and stores false.
    connect(toggle, &QAbstractButton::toggled, row, [status](bool checked) {
        status->setText(statusLine(checked));
        StorageService().setTtsSoundEnabled(checked);
    });
    addStaticEntry(menu, row, trKey(QStringLiteral("ttsSound")));
}
