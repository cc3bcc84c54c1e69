#pragma once
// Reading a PDF back with poppler's command-line tools.

#include <QByteArray>
#include <QString>

// The value of one line of pdfinfo's report ("Page size", "Pages", "Title", …).
QString pdfInfo(const QByteArray &pdf, const QString &field);
// The text of every page as pdftotext lays it out.
QString pdfText(const QByteArray &pdf);
