#pragma once
// A small ESC/POS interpreter: turns printer bytes back into the lines a printer would print, with their
// font, alignment, boldness, column positions, bit images and cuts. It knows only the commands receipts
// use and reports any other control byte, so a stray byte in the output fails the test that reads it.

#include "app_services/printing/pos_styles.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

struct PrintedSegment {
    int x = -1; // absolute position in dots (ESC $); -1 for text placed by the line's alignment
    QByteArray text;
    PosFontType font = PosFontType::fontA;
    bool bold = false;
    int width = 1;
    int height = 1;
};

struct PrintedLine {
    enum class Kind { text, image, feed, cut };
    Kind kind = Kind::text;
    PosAlign align = PosAlign::left;
    QList<PrintedSegment> segments; // text lines; none for a blank line
    QSize imageSize;                // image: width in dots, height in dot rows
    int feedLines = 0;
};

struct Interpretation {
    QList<PrintedLine> lines;
    QStringList errors; // unknown commands, bytes after the cut
    int codePage = 0;   // the last ESC t
};

Interpretation interpretEscPos(const QByteArray &bytes);

// The line as text on the paper's character grid, with a prefix telling font, boldness and size:
// "B  |      THE SPICE ROUTE", "A* |TOTAL", "[image 220x72]", "[feed 1]", "[cut]".
QString renderPrintedLine(const PrintedLine &line, PaperSize paper);
QStringList renderPrinted(const Interpretation &printed, PaperSize paper);

// A line reduced to what both the printer and the screen must agree on: kind, font, boldness, alignment
// of plain text, and the texts of its columns in order.
QString summaryOf(const PrintedLine &line);
