#pragma once
// Golden files of the receipt tests, under tests/printing/goldens/. Setting TUNZO_UPDATE_GOLDENS=1 writes
// the actual text instead of comparing, to review the difference with git.

#include <QByteArray>
#include <QString>

// Printer bytes as reviewable text: printable ASCII as is, every other byte as \xHH, a file line per
// line feed.
QString escapedBytes(const QByteArray &bytes);

// The golden's text, or the actual text written when updating.
QString goldenText(const QString &name, const QString &actual);
