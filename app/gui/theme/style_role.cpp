#include "gui/theme/style_role.h"
#include "gui/theme/style_backdrop.h"
#include "gui/theme/style_tone.h"

#include "gui/theme/app_theme_accents.h"

#include <QList>
#include <QPalette>
#include <QStyle>
#include <QVariant>
#include <QWidget>

namespace
{

// A style sheet reads dynamic properties when it polishes; polish again so a change shows. A widget not
// polished yet takes the property at its first polish: polishing it early would make that first polish drop
// a font set in between.
void repolishIfPolished(QWidget *widget)
{
    if (!widget->testAttribute(Qt::WA_WState_Polished))
        return;
    QStyle *style = widget->style();
    style->unpolish(widget);
    style->polish(widget);
    widget->update();
}

bool setStyleProperty(QWidget *widget, const char *name, const QString &value)
{
    if (!widget || widget->property(name).toString() == value)
        return false;
    widget->setProperty(name, value);
    repolishIfPolished(widget);
    return true;
}

// A colour of the former, longer list of tones and the tone of that colour it became.
struct FormerTone {
    QColor colour;
    Style::Tone tone;
};

const QList<FormerTone> &formerTones()
{
    using Style::Tone;
    static const QList<FormerTone> tones{
        {AppTheme::grey100, Tone::band},
        {AppTheme::violet, Tone::accent},
        {AppTheme::materialGreen, Tone::delivered},
        {AppTheme::materialRed, Tone::cancelled},
        {AppTheme::amberDeep, Tone::preparing},
        {AppTheme::sharePillStart, Tone::totalPillStart},
        {AppTheme::sharePillEnd, Tone::totalPillEnd},
    };
    return tones;
}

} // namespace

namespace StyleRole
{

void set(QWidget *widget, Style::Role role)
{
    if (!setStyleProperty(widget, roleProperty, Style::name(role)))
        return;
    // The sheet styles some children by their parent's role (a table's column titles, a banner's labels).
    // A child polished before the role was set, as a table's header is while the table is built, takes the
    // role's rules only when it is polished again.
    for (QWidget *child : widget->findChildren<QWidget *>())
        repolishIfPolished(child);
}

void setState(QWidget *widget, Style::State state)
{
    setStyleProperty(widget, stateProperty, Style::name(state));
}

void setState(QWidget *widget, Style::State state, bool on)
{
    setState(widget, on ? state : Style::State::none);
}

void setTone(QWidget *widget, Style::Tone tone)
{
    setStyleProperty(widget, toneProperty, Style::name(tone));
}

QColor toneColour(const StyleTokens &t, Style::Tone tone)
{
    using Style::Tone;
    switch (tone) {
    case Tone::none:
        return {};
    case Tone::primary:
        return t.primary;
    case Tone::accent:
        return t.accent;
    case Tone::info:
        return t.info;
    case Tone::success:
        return t.success;
    case Tone::warning:
        return t.warning;
    case Tone::danger:
        return t.danger;
    case Tone::neutral:
        return t.secondaryText;
    case Tone::text:
        return t.text;
    case Tone::muted:
        return t.mutedText;
    case Tone::hint:
        return t.shade.hint;
    case Tone::midGrey:
        return t.shade.midGrey;
    case Tone::coolGrey:
        return t.shade.coolGrey;
    case Tone::slate:
        return t.shade.slate;
    case Tone::band:
        return t.band;
    case Tone::alert:
        return t.shade.alert;
    case Tone::amber:
        return t.shade.amber;
    case Tone::amberDark:
        return t.shade.amberDark;
    case Tone::deepOrange:
        return t.shade.deepOrange;
    case Tone::star:
        return t.shade.star;
    case Tone::warningText:
        return t.shade.warningText;
    case Tone::emerald:
        return t.shade.emerald;
    case Tone::liveGreen:
        return t.shade.liveGreen;
    case Tone::successBright:
        return t.shade.successBright;
    case Tone::money:
        return t.shade.money;
    case Tone::skyBlue:
        return t.shade.skyBlue;
    case Tone::selectedBlue:
        return t.shade.selectedBlue;
    case Tone::indigo:
        return t.shade.indigo;
    case Tone::primaryDeep:
        return t.primaryDeep;
    case Tone::totalPillStart:
        return t.totalPillStart;
    case Tone::totalPillEnd:
        return t.totalPillEnd;
    case Tone::dangerPanel:
        return t.dangerPanel;
    case Tone::dangerPanelEdge:
        return t.dangerPanelEdge;
    case Tone::dangerPanelText:
        return t.dangerPanelText;
    case Tone::teal:
        return t.shade.teal;
    case Tone::purple:
        return t.shade.purple;
    case Tone::brandOrange:
        return t.shade.brandOrange;
    case Tone::coral:
        return t.shade.coral;
    case Tone::black:
        return t.shade.black;
    case Tone::ink:
        return t.shade.ink;
    case Tone::gold:
        return t.medal.gold;
    case Tone::silver:
        return t.medal.silver;
    case Tone::bronze:
        return t.medal.bronze;
    case Tone::whatsApp:
        return t.brand.whatsApp;
    case Tone::whatsAppBright:
        return t.brand.whatsAppBright;
    case Tone::googlePay:
        return t.brand.googlePay;
    case Tone::phonePe:
        return t.brand.phonePe;
    case Tone::paytm:
        return t.brand.paytm;
    case Tone::bhim:
        return t.brand.bhim;
    case Tone::upi:
        return t.brand.upi;
    case Tone::unsent:
        return t.status.unsent;
    case Tone::pending:
        return t.status.pending;
    case Tone::preparing:
        return t.status.preparing;
    case Tone::ready:
        return t.status.ready;
    case Tone::delivered:
        return t.status.delivered;
    case Tone::completed:
        return t.status.completed;
    case Tone::cancelled:
        return t.status.cancelled;
    case Tone::paid:
        return t.status.paid;
    case Tone::unpaid:
        return t.status.unpaid;
    case Tone::available:
        return t.status.available;
    case Tone::occupied:
        return t.status.occupied;
    case Tone::reserved:
        return t.status.reserved;
    }
    return {};
}

Style::Tone toneOf(const QColor &colour)
{
    // The semantic tones first, then the colours of the former tones, then the statuses: a caller's theme
    // colour is a status only when it is no other tone's.
    static const QList<std::pair<QRgb, Style::Tone>> known = [] {
        const StyleTokens tokens = StyleTokens::standard();
        QList<std::pair<QRgb, Style::Tone>> semantic;
        QList<std::pair<QRgb, Style::Tone>> statuses;
        for (const Style::Tone tone : Style::all<Style::Tone>())
            (tone < Style::Tone::unsent ? semantic : statuses).append({toneColour(tokens, tone).rgb(), tone});
        for (const FormerTone &former : formerTones())
            semantic.append({former.colour.rgb(), former.tone});
        return semantic + statuses;
    }();
    for (const auto &[rgb, tone] : known)
        if (rgb == colour.rgb())
            return tone;
    return Style::Tone::none;
}

QColor toneColour(Style::Tone tone)
{
    static const StyleTokens tokens = StyleTokens::standard();
    return toneColour(tokens, tone);
}

QColor backdropColour(const StyleTokens &t, Style::Backdrop backdrop)
{
    using Style::Backdrop;
    switch (backdrop) {
    case Backdrop::none:
        return {};
    case Backdrop::surface:
        return t.surface;
    case Backdrop::card:
        return t.card;
    case Backdrop::dashboard:
        return t.dashboard;
    case Backdrop::appBar:
        return t.appBar;
    case Backdrop::customerCard:
        return t.customerCard;
    }
    return {};
}

Style::Backdrop backdropOf(const QColor &colour)
{
    // A see-through colour is no backdrop: it would cover what a backdrop lets show.
    if (colour.alpha() != 255)
        return Style::Backdrop::none;
    static const StyleTokens tokens = StyleTokens::standard();
    for (const Style::Backdrop backdrop : Style::all<Style::Backdrop>())
        if (backdropColour(tokens, backdrop).rgb() == colour.rgb())
            return backdrop;
    return Style::Backdrop::none;
}

void setBackdrop(QWidget *widget, const QColor &colour)
{
    if (!widget || !colour.isValid())
        return;
    widget->setAttribute(Qt::WA_StyledBackground);
    const Style::Backdrop backdrop = backdropOf(colour);
    setStyleProperty(widget, backdropProperty, Style::name(backdrop));
    if (backdrop != Style::Backdrop::none)
        return;
    // A colour of no backdrop: the widget paints it from its palette.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace StyleRole
