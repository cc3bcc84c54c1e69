/*
 * Escapes printer bytes into text and supplies the expected text for a golden comparison, read
 * from the source tree or, in update mode, the caller's own text, so the comparison passes once
 * the file is rewritten.
 */
#include "printing/golden_file.h"

#include <QFile>

QString escapedBytes(const QByteArray &bytes)
{
    QString out;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        // Doubling the backslash keeps the four printed characters \x41 distinct from an escaped
        // byte.
        if (byte == '\\')
            out += QStringLiteral("\\\\");
        else if (byte >= 0x20 && byte < 0x7F)
            out += QLatin1Char(c);
        else
            out += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0'));
        if (byte == 0x0A)
            out += QLatin1Char('\n');
    }
    return out;
}

QString goldenText(const QString &name, const QString &actual)
{
    const QString path = QStringLiteral(TUNZO_SOURCE_DIR "/tests/printing/goldens/") + name;
    QFile file(path);
    if (qEnvironmentVariableIntValue("TUNZO_UPDATE_GOLDENS") == 1) {
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(actual.toUtf8());
        return actual;
    }
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("missing golden ") + path;
    return QString::fromUtf8(file.readAll());
}
