#pragma once
// The line shown where figures could not be loaded: a failed load is said, never shown as zeros.

#include "gui/theme/app_theme.h"
#include "gui/theme/style_tone.h"
#include "platform/translator.h"

#include <QLabel>

namespace LoadFailedNote
{

// A red line reading that the figures could not be loaded, named `name`.
inline QLabel *make(const char *name, QWidget *parent = nullptr)
{
    auto *note = new QLabel(trKey(QStringLiteral("analyticsLoadFailed")), parent);
    note->setObjectName(QString::fromLatin1(name));
    note->setAccessibleName(note->text());
    note->setWordWrap(true);
    note->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
    StyleRole::setTone(note, Style::Tone::cancelled);
    return note;
}

} // namespace LoadFailedNote
