#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace
{

void setStyleProperty(QWidget *widget, const char *name, const QString &value)
{
    if (!widget || widget->property(name).toString() == value)
        return;
    widget->setProperty(name, value);
    // A widget not polished yet takes the property at its first polish. Polishing it early would make that
    // first polish drop a font set in between.
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    // A style sheet reads dynamic properties when it polishes; polish again so the change shows.
    QStyle *style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

} // namespace

namespace StyleRole
{

void set(QWidget *widget, const QString &role)
{
    setStyleProperty(widget, roleProperty, role);
}

void setState(QWidget *widget, const QString &state)
{
    setStyleProperty(widget, stateProperty, state);
}

void setState(QWidget *widget, const QString &state, bool on)
{
    setState(widget, on ? state : QString());
}

void setTone(QWidget *widget, const QString &tone)
{
    setStyleProperty(widget, toneProperty, tone);
}

QList<std::pair<QString, QColor>> tones(const StyleTokens &t)
{
    QList<std::pair<QString, QColor>> all{
        {QStringLiteral("primary"), t.primary},       {QStringLiteral("success"), t.success},
        {QStringLiteral("warning"), t.warning},       {QStringLiteral("danger"), t.danger},
        {QStringLiteral("neutral"), t.secondaryText}, {QStringLiteral("text"), t.text},
        {QStringLiteral("hint"), t.hintText}};
    return all + t.accents;
}

QString toneOf(const QColor &colour)
{
    static const QList<std::pair<QString, QColor>> known = tones(StyleTokens::standard());
    for (const auto &[name, tone] : known)
        if (tone.rgb() == colour.rgb())
            return name;
    return {};
}

} // namespace StyleRole
