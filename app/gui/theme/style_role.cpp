#include "gui/theme/style_role.h"
#include "gui/theme/style_backdrop.h"
#include "gui/theme/style_tone.h"

#include <QPalette>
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

// The name of the first entry of `known` whose colour is `colour`, compared without alpha; empty when none.
QString nameOfColour(const QList<std::pair<QString, QColor>> &known, const QColor &colour)
{
    for (const auto &[name, entry] : known)
        if (entry.rgb() == colour.rgb())
            return name;
    return {};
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
    return nameOfColour(known, colour);
}

QColor toneColour(const QString &tone)
{
    static const QList<std::pair<QString, QColor>> known = tones(StyleTokens::standard());
    for (const auto &[name, colour] : known)
        if (name == tone)
            return colour;
    return {};
}

QList<std::pair<QString, QColor>> backdrops(const StyleTokens &t)
{
    return {{QStringLiteral("surface"), t.surface},
            {QStringLiteral("card"), t.card},
            {QStringLiteral("dashboard"), t.dashboard},
            {QStringLiteral("appBar"), t.appBar},
            {QStringLiteral("customerCard"), t.customerCard}};
}

QString backdropOf(const QColor &colour)
{
    static const QList<std::pair<QString, QColor>> known = backdrops(StyleTokens::standard());
    // A see-through colour is no backdrop: it would cover what a backdrop lets show.
    return colour.alpha() == 255 ? nameOfColour(known, colour) : QString();
}

void setBackdrop(QWidget *widget, const QColor &colour)
{
    if (!widget || !colour.isValid())
        return;
    widget->setAttribute(Qt::WA_StyledBackground);
    const QString name = backdropOf(colour);
    setStyleProperty(widget, backdropProperty, name);
    if (!name.isEmpty())
        return;
    // A colour of no backdrop: the widget paints it from its palette.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace StyleRole
