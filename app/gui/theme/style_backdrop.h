#pragma once
// Sets the background a page, bar or field is filled with (the application style sheet's `backdrop`
// property), for a part that takes a theme colour from its caller: the page ("surface", white), a tinted
// card page ("card"), the admin home's page ("dashboard"), an app bar ("appBar") or a guest card
// ("customerCard").

#include "gui/theme/style_tokens.h"

#include <QColor>
#include <QList>
#include <QString>
#include <utility>

class QWidget;

namespace StyleRole
{

inline constexpr char backdropProperty[] = "backdrop";

// The backdrop whose colour is `colour`; empty when none has it.
QString backdropOf(const QColor &colour);
// Fills `widget` with `colour`: through its backdrop when one has that colour, through its palette otherwise.
void setBackdrop(QWidget *widget, const QColor &colour);
// The backdrops and their colours, in the order the style sheet writes them.
QList<std::pair<QString, QColor>> backdrops(const StyleTokens &tokens);

} // namespace StyleRole
