#pragma once
// Where a receipt layout writes: the ESC/POS sink turns the operations into printer bytes, the recording
// sink keeps them as lines for the screen. One layout writes to either, so the screen shows what the
// printer prints.

#include "app_services/printing/esc_pos_generator.h"
#include "app_services/printing/receipt_line.h"

#include <QByteArray>
#include <QList>
#include <optional>

class ReceiptSink
{
public:
    virtual ~ReceiptSink() = default;
    virtual void text(const QString &text, const PosStyles &styles) = 0;
    virtual void row(const QList<PosColumn> &columns, const std::optional<QString> &tag = std::nullopt) = 0;
    virtual void hr() = 0;
    virtual void feed(int lines) = 0;
    virtual void logo() = 0;
    virtual void cut() = 0;
};

class EscPosSink : public ReceiptSink
{
public:
    // Starts with the printer reset. `logoRaster` is the prepared logo's bit-image bytes, appended unchanged.
    EscPosSink(EscPosGenerator &generator, QByteArray logoRaster);

    void text(const QString &text, const PosStyles &styles) override;
    // Columns stay on one line: a long text is not continued below.
    void row(const QList<PosColumn> &columns, const std::optional<QString> &tag = std::nullopt) override;
    void hr() override;
    // Always one line.
    void feed(int lines) override;
    void logo() override;
    void cut() override;

    const QByteArray &bytes() const { return _bytes; }

private:
    EscPosGenerator &_generator;
    QByteArray _logoRaster;
    QByteArray _bytes;
};

class RecordingSink : public ReceiptSink
{
public:
    void text(const QString &text, const PosStyles &styles) override;
    void row(const QList<PosColumn> &columns, const std::optional<QString> &tag = std::nullopt) override;
    void hr() override;
    void feed(int lines) override;
    void logo() override;
    void cut() override;

    const QList<ReceiptLine> &lines() const { return _lines; }

private:
    QList<ReceiptLine> _lines;
    std::optional<PosFontType> _font; // of the last text or row
};
