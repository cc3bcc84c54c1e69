#pragma once
// Sets the tone a widget is coloured in (the application style sheet's `tone` property): one of the
// theme's named colours, such as "primary", "success", "warning", "danger", "neutral", "info" or an order
// or table status ("pending", "paid", "occupied" ...). The role decides how the tone shows: as the text
// colour, a tinted chip ("tint"), a filled chip or button ("solid"), a dot ("dot") or an outline
// ("outline").

#include "gui/theme/style_tokens.h"

#include <QColor>
#include <QList>
#include <QString>
#include <utility>

class QWidget;

namespace StyleRole
{

inline constexpr char toneProperty[] = "tone";

// Sets the tone; an empty tone clears it.
void setTone(QWidget *widget, const QString &tone);

// The tone whose colour is `colour` (compared without alpha), for a part that takes a theme colour from its
// caller; empty when no tone has that colour.
QString toneOf(const QColor &colour);
// The colour of `tone`, for a part drawn in it rather than styled by the sheet; invalid for an unknown tone.
QColor toneColour(const QString &tone);
// The tones and their colours, in the order the style sheet writes them.
QList<std::pair<QString, QColor>> tones(const StyleTokens &tokens);

} // namespace StyleRole
