/*
 * Builds a stack of widgets from the recorded receipt lines, one widget per drawable line, in
 * order. The constructor first measures the font's advance, because every later size comes from
 * fontPixelSize(), which divides by it. Each line then goes through a visitor to its builder, and
 * the result joins a layout without spacing. Text, cells and rules take their fonts from
 * fontFor(), so they share one character grid. Clicks on a tagged row go back to the caller
 * through the callback.
 */
#include "gui/frame/receipt_preview.h"

#include "gui/theme/app_theme.h"
#include "platform/translator.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <cmath>

namespace
{

constexpr qreal lineHeight = 1.3;

// Inherits the call operator of every lambda given, so std::visit picks the one that matches the
// line's type.
template <class... Visitors> struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

// A row the user can click; it hands its tag on.
class TaggedRow : public QWidget
{
public:
    TaggedRow(QString tag, const QString &text, std::function<void(const QString &)> onTap)
        : _tag(std::move(tag)), _onTap(std::move(onTap))
    {
        setObjectName(QStringLiteral("receiptTaggedRow_") + _tag);
        setAccessibleName(text);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    // Taken here, so the release comes back to this row whichever cell was pressed.
    void mousePressEvent(QMouseEvent *event) override
    {
        event->setAccepted(event->button() == Qt::LeftButton);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Releasing outside the row cancels the click, and an empty callback is skipped.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && _onTap)
            _onTap(_tag);
    }

private:
    QString _tag;
    std::function<void(const QString &)> _onTap;
};

// A rule across the paper, drawn as the printer draws it (a line of dashes) but not text: a screen reader
// passes over it instead of reading every dash.
class RuleRow : public QWidget
{
public:
    // The font is set on the widget because a QPainter opened on it starts with the widget's font.
    RuleRow(int dashes, const QFont &font) : _dashes(dashes, QLatin1Char('-')) { setFont(font); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(AppTheme::black);
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop, _dashes);
    }

private:
    QString _dashes;
};

QFont monospaceFont()
{
    // Shipped by Debian's fonts-dejavu-core; the style hint finds another monospaced font where it is
    // missing.
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

Qt::Alignment alignmentOf(PosAlign align)
{
    switch (align) {
    case PosAlign::center:
        return Qt::AlignHCenter;
    case PosAlign::right:
        return Qt::AlignRight;
    case PosAlign::left:
        break;
    }
    return Qt::AlignLeft;
}

QLabel *receiptLabel(const QString &text, const QFont &font, Qt::Alignment align, QWidget *parent = nullptr)
{
    auto *label = new QLabel(text, parent);
    label->setFont(font);
    label->setAlignment(align | Qt::AlignTop);
    // Without this, QLabel guesses the format, and receipt text that looks like markup would be
    // rendered instead of shown literally.
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, AppTheme::black);
    label->setPalette(palette);
    return label;
}

} // namespace

ReceiptPreview::ReceiptPreview(ReceiptPreviewData data, int width,
                               std::function<void(const QString &)> onTagTap, QWidget *parent)
    : QWidget(parent), _data(std::move(data)), _width(width), _onTagTap(std::move(onTagTap))
{
    setObjectName(QStringLiteral("receiptPreview"));
    setAccessibleName(trKey(QStringLiteral("receiptPreview")));
    QFont reference = monospaceFont();
    reference.setPixelSize(100);
    // Measured at 100 px and divided back, so the share holds for any size: an advance of 60 gives
    // 0.6. It must be set before the lines are built, since fontPixelSize() divides by it.
    _advancePerPixel = QFontMetricsF(reference).horizontalAdvance(QLatin1Char('0')) / 100.0;

    setFixedWidth(width);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, AppTheme::white);
    setPalette(palette);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Ties the widget's height to its contents, so the preview is as tall as its lines.
    layout->setSizeConstraint(QLayout::SetMinAndMaxSize);
    for (const ReceiptLine &line : _data.lines) {
        // std::visit needs the same return type from every lambda, so the builders all return
        // QWidget pointers. Only logoLine() can return null, and such a line adds nothing to the
        // stack.
        QWidget *drawn =
            std::visit(Overloaded{[this](const ReceiptTextLine &text) { return textLine(text); },
                                  [this](const ReceiptRowLine &row) { return rowLine(row); },
                                  [this](const ReceiptRuleLine &rule) { return ruleLine(rule); },
                                  [this](const ReceiptFeedLine &) {
                                      return gap(qRound(lineHeight * fontPixelSize(std::nullopt)));
                                  },
                                  [this](const ReceiptLogoLine &) { return logoLine(); },
                                  [this](const ReceiptCutLine &) { return gap(4); }},
                       line);
        if (drawn)
            layout->addWidget(drawn);
    }
}

qreal ReceiptPreview::fontPixelSize(std::optional<PosFontType> font, int heightMultiplier) const
{
    const bool fontB = font == PosFontType::fontB;
    const int perLine = _data.wide ? (fontB ? 64 : 48) : (fontB ? 42 : 32);
    // With a width of 340, wide paper, no Font B and an advance share of 0.6: 340 / 48 = 7.08 px
    // per character, and 7.08 / 0.6 = 11.8 px of font size. A multiplier below 1 counts as 1.
    return _width / qreal(perLine) / _advancePerPixel * std::max(heightMultiplier, 1);
}

QFont ReceiptPreview::fontFor(const PosStyles &styles) const
{
    QFont font = monospaceFont();
    font.setWeight(styles.bold ? QFont::Bold : QFont::Normal);
    // Glyphs come in whole pixel sizes; the spacing makes up the difference, so a paper line still fills
    // the width exactly.
    font.setPixelSize(std::max(1, qRound(fontPixelSize(styles.fontType, styles.height))));
    // Continuing at 11.8 px: the font is set to 12 px and advances 7.2 px, while 7.08 is wanted,
    // so the spacing is about -0.12 px. A height multiplier of 2 doubles the wanted advance too,
    // so half as many characters fill the width.
    const qreal advance = QFontMetricsF(font).horizontalAdvance(QLatin1Char('0'));
    const qreal wanted = fontPixelSize(styles.fontType, styles.height) * _advancePerPixel;
    font.setLetterSpacing(QFont::AbsoluteSpacing, wanted - advance);
    return font;
}

QWidget *ReceiptPreview::textLine(const ReceiptTextLine &line)
{
    QLabel *label = receiptLabel(line.text, fontFor(line.styles), alignmentOf(line.styles.align));
    label->setWordWrap(true);
    label->setFixedWidth(_width);
    // Half of the extra 0.3 line height goes above the text and half below: at 11.8 px, 0.15 *
    // 11.8 = 1.77, rounded to 2 px each. The margins surround the whole label, not each wrapped
    // line.
    const int leading =
        qRound((lineHeight - 1.0) / 2 * fontPixelSize(line.styles.fontType, line.styles.height));
    label->setContentsMargins(0, leading, 0, leading);
    return label;
}

QWidget *ReceiptPreview::rowLine(const ReceiptRowLine &line)
{
    QStringList texts;
    for (const PosColumn &column : line.columns)
        texts << column.text;
    // The joined cell texts become the accessible name of a tagged row. An untagged row is a plain
    // widget and takes no clicks.
    QWidget *row = line.tag ? new TaggedRow(*line.tag, texts.join(u' '), _onTagTap) : new QWidget;
    int twelfths = 0;
    qreal height = 0;
    for (const PosColumn &column : line.columns) {
        // Both edges are rounded from the running total of twelfths, so neighbouring cells meet
        // without a gap or overlap. Three columns of 4 in 340 px end at 113, 227 and 340; rounding
        // each width alone would give 113 three times and lose a pixel.
        const int left = qRound(_width * twelfths / 12.0);
        twelfths += column.width;
        const int right = qRound(_width * twelfths / 12.0);
        // One line, never wrapped: the label's own bounds clip a text longer than its cell.
        QLabel *cell =
            receiptLabel(column.text, fontFor(column.styles), alignmentOf(column.styles.align), row);
        const qreal cellHeight = lineHeight * fontPixelSize(column.styles.fontType, column.styles.height);
        // The cells are placed by hand, without a layout, so the row's fixed size below must come
        // from the tallest cell.
        cell->setGeometry(left, 0, right - left, qCeil(cellHeight));
        height = std::max(height, cellHeight);
    }
    row->setFixedSize(_width, qCeil(height));
    return row;
}

QWidget *ReceiptPreview::ruleLine(const ReceiptRuleLine &line)
{
    const bool fontB = line.font == PosFontType::fontB;
    // These counts must match those in fontPixelSize(), or the dashes would no longer end at the
    // paper's edge.
    const int count = _data.wide ? (fontB ? 64 : 48) : (fontB ? 42 : 32);
    PosStyles styles;
    styles.fontType = line.font;
    auto *rule = new RuleRow(count, fontFor(styles));
    rule->setObjectName(QStringLiteral("receiptRule"));
    rule->setFixedSize(_width, qCeil(lineHeight * fontPixelSize(line.font)));
    return rule;
}

QWidget *ReceiptPreview::logoLine()
{
    // A missing image, a width of zero or less, or data that doesn't decode as PNG leaves the logo
    // out of the receipt.
    if (!_data.logoPng || _data.logoWidth <= 0)
        return nullptr;
    QPixmap logo;
    if (!logo.loadFromData(*_data.logoPng, "PNG"))
        return nullptr;
    // The logo keeps the share of the paper it has on the printer.
    const int drawnWidth = qRound(_width * qreal(_data.logoWidth) / (_data.wide ? 576 : 384));
    auto *label = new QLabel;
    label->setObjectName(QStringLiteral("receiptLogo"));
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // A logoWidth of 288 on wide paper shown at 340 px gives 340 * 288 / 576 = 170 px. The floor
    // of 1 matters because scaling to a width of 0 yields a null pixmap.
    label->setPixmap(logo.scaledToWidth(std::max(drawnWidth, 1), Qt::SmoothTransformation));
    label->setFixedWidth(_width);
    return label;
}

QWidget *ReceiptPreview::gap(int height)
{
    auto *spacer = new QWidget;
    spacer->setFixedSize(_width, height);
    return spacer;
}
