// Built by the style_words tests with STYLE_ROLE and STYLE_TONE set to words: it compiles when both are words
// of the style vocabulary and fails to when either is not.

#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"

void styleWordProbe(QWidget *widget)
{
    StyleRole::set(widget, Style::Role::STYLE_ROLE);
    StyleRole::setTone(widget, Style::Tone::STYLE_TONE);
}
