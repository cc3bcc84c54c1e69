#pragma once
// The text codec of the receipt printer. Receipts print in the Windows-1252 code page (selected by the
// generator's reset), whose printable upper half equals Latin-1, so text is written as Latin-1 bytes.
// A character outside Latin-1 never fails a receipt: it prints in a close Latin form ("é" stays, "ā"
// becomes "a", "₹" becomes "Rs.", curly quotes become straight ones) or as "?" when it has none. Control
// characters print as spaces, so text never carries a printer command.

#include <QByteArray>
#include <QString>

namespace EscPosCodec
{

QByteArray encode(const QString &text);
// The text as the printer prints it (the bytes of `encode` read back as Latin-1): one character per printed
// column, so lines measured and wrapped on it fit the paper, and a screen showing it shows the paper.
QString printed(const QString &text);

} // namespace EscPosCodec
