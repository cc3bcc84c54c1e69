#pragma once
// The words the application style sheet styles a widget by, each an enum so that a misspelt word does not
// compile: its role (what the widget is), its state, its tone (the semantic or status colour it is drawn in)
// and its backdrop (the fill of a page, bar or field). A word's name is the value of the widget's dynamic
// property and of the sheet's selectors.

#include <QList>
#include <QMetaEnum>
#include <QObject>
#include <QString>

namespace Style
{
Q_NAMESPACE

enum class Role {
    none,
    // Buttons.
    primary,
    secondary,
    danger,
    text,
    link,
    bare,
    icon,
    chip,
    tab,
    option,
    page,
    sideTab,
    floating,
    iconBox,
    action,
    disclosure,
    segment,
    onPrimary,
    // Fields.
    field,
    fieldBox,
    // Frames.
    card,
    dialog,
    sheet,
    popup,
    panel,
    surface,
    row,
    tile,
    drawer,
    appBar,
    scrim,
    divider,
    rule,
    modal,
    footer,
    sidePanel,
    band,
    banner,
    cardHeader,
    cardFooter,
    codeFrame,
    dangerPanel,
    inset,
    segments,
    choice,
    popupList,
    listRow,
    handle,
    hoverBox,
    navPill,
    accentCard,
    table,
    list,
    // Labels.
    title,
    body,
    caption,
    hint,
    placeholder,
    error,
    accent,
    note,
    tag,
    pill,
    onDrawer,
    onDrawerMuted,
    navLabel,
    glass,
    qrFrame,
    totalPill,
    // The parts drawn in a tone: a tinted or filled chip, a dot, a round disc, an outline, a glyph button and
    // a meter.
    tint,
    solid,
    dot,
    disc,
    outline,
    glyph,
    meter,
    // Other controls.
    toggle,
    busyLine,
};
Q_ENUM_NS(Role)

enum class State {
    none,
    selected,
    current,
    focused,
    error,
    hovered,
    plain,
    empty,
    last,
    muted,
    busy,
    light,
    compact,
    tile,
    deep,
};
Q_ENUM_NS(State)

// The semantic colours, the shades and brand marks drawn as they are, and the statuses of orders, bills
// and tables.
enum class Tone {
    none,
    primary,
    accent,
    info,
    success,
    warning,
    danger,
    neutral,
    text,
    muted,
    // The shades a page draws in exactly: the greys of a hint, a quiet word, a caption and a band; the warm
    // accents of an alert, a notice, a star and a warning note; the greens of a live order, a done step and
    // an amount to pay; the blues of a choice and a link; the guest's banner, total pill and rejected panel.
    hint,
    midGrey,
    coolGrey,
    slate,
    band,
    alert,
    amber,
    amberDark,
    deepOrange,
    star,
    warningText,
    emerald,
    liveGreen,
    successBright,
    money,
    skyBlue,
    selectedBlue,
    indigo,
    primaryDeep,
    totalPillStart,
    totalPillEnd,
    dangerPanel,
    dangerPanelEdge,
    dangerPanelText,
    // The teal of the support header and a loyalty meter, the purple of a billing badge, the brand's orange,
    // the coral of the guest's rating stars and its submit button, the black of a poster's credit line and
    // the ink of the guest's bill preview header.
    teal,
    purple,
    brandOrange,
    coral,
    black,
    ink,
    // The medals of the first three top sellers.
    gold,
    silver,
    bronze,
    // The brand marks of the messaging and payment apps, in their own colours.
    whatsApp,
    whatsAppBright,
    googlePay,
    phonePe,
    paytm,
    bhim,
    upi,
    // The statuses.
    unsent,
    pending,
    preparing,
    ready,
    delivered,
    completed,
    cancelled,
    paid,
    unpaid,
    available,
    occupied,
    reserved,
};
Q_ENUM_NS(Tone)

enum class Backdrop {
    none,
    surface,
    card,
    dashboard,
    appBar,
    customerCard,
};
Q_ENUM_NS(Backdrop)

// The word's name; empty for `none`.
template <typename Word> QString name(Word word)
{
    const char *key = QMetaEnum::fromType<Word>().valueToKey(int(word));
    return qstrcmp(key, "none") == 0 ? QString() : QString::fromLatin1(key);
}

// Every word of a kind but `none`, in declaration order.
template <typename Word> QList<Word> all()
{
    const QMetaEnum meta = QMetaEnum::fromType<Word>();
    QList<Word> words;
    for (int i = 0; i < meta.keyCount(); ++i)
        if (const auto word = Word(meta.value(i)); !name(word).isEmpty())
            words.append(word);
    return words;
}

} // namespace Style
