#pragma once
// The colour dialog of the table-QR theme: the colour picker with Cancel and Save. It is opened from a
// builder, so a language switch while it is open builds it again in the new language, at the colour picked
// so far.
//
//   QrColourDialog::open(true, theme.startColor(), [](const QColor &c) { … });

#include <QColor>
#include <functional>

namespace QrColourDialog
{

// Opens the dialog for the start colour (`start`) or the end colour, beginning at `colour`; Save hands the
// picked colour to `onSave`, Cancel and a tap outside close it without a change.
void open(bool start, const QColor &colour, std::function<void(const QColor &)> onSave);

} // namespace QrColourDialog
