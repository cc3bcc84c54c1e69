/*
 * Writes the PDF to a temporary file, runs a poppler tool on it and returns what the tool prints.
 */
#include "support/pdf_reading.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryFile>
#include <gtest/gtest.h>

namespace
{

QString runOn(const QByteArray &pdf, const QString &program, QStringList arguments)
{
    QTemporaryFile file;
    EXPECT_TRUE(file.open());
    file.write(pdf);
    // The tool opens the file by name, so the bytes must have left Qt's buffer first.
    file.flush();
    QProcess process;
    arguments << file.fileName();
    if (program == "pdftotext")
        arguments << "-";
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

QString pdfInfo(const QByteArray &pdf, const QString &field)
{
    // Matches the field at a line's start; a missing field gives an empty string.
    const QRegularExpression line("^" + QRegularExpression::escape(field) + ":\\s*(.*)$",
                                  QRegularExpression::MultilineOption);
    return line.match(runOn(pdf, "pdfinfo", {})).captured(1).trimmed();
}

QString pdfText(const QByteArray &pdf)
{
    return runOn(pdf, "pdftotext", {"-layout"});
}
