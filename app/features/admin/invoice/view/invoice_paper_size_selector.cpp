/*
 * Shows the invoice's paper width as a row of chips and keeps it in step with the printer
 * controller. A tap on a standard chip only writes the new width to the controller; the notifier
 * on that property then runs refresh(), which relabels and recolours the chips. The highlight
 * therefore follows the stored width, wherever the change came from. A width outside the standard
 * list lights the last chip, which then carries the width in its label.
 */
#include "features/admin/invoice/view/invoice_paper_size_selector.h"

#include "app_services/printer_controller.h"
#include "gui/frame/printer_settings_modal.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/app_theme_accents.h"
#include "gui/theme/spacing.h"
#include "platform/translator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

namespace
{

const QColor kHoverBorder = QColor::fromRgba(0xFF80CBC4);

// Exact comparison of doubles holds here because the listed widths are whole numbers; 80.5 is not
// standard and counts as "Other".
bool isStandard(double widthMm)
{
    for (double standard : InvoicePaperSizeSelector::kStandardWidthsMm)
        if (widthMm == standard)
            return true;
    return false;
}

} // namespace

SizeChip::SizeChip(std::function<void()> onTap, QWidget *parent)
    : HoverWidget(parent), _label(new QLabel(this))
{
    setOnTap(std::move(onTap));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(Spacing::s3, Spacing::s1, Spacing::s3, Spacing::s1);
    row->addWidget(_label);
    // paintEvent() draws the hover border, so a hover change has to ask for a repaint.
    connect(this, &HoverWidget::hoveredChanged, this, qOverload<>(&QWidget::update));
}

void SizeChip::setChip(const QString &label, bool selected)
{
    _selected = selected;
    _label->setText(label);
    setAccessibleName(label);
    QPalette palette = _label->palette();
    palette.setColor(QPalette::WindowText, selected ? AppTheme::white : AppTheme::greyText);
    _label->setPalette(palette);
    update();
}

QString SizeChip::label() const
{
    return _label->text();
}

void SizeChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The selected chip gets no border even while hovered.
    painter.setPen(isHovered() && !_selected ? QPen(kHoverBorder, 1.5) : Qt::NoPen);
    painter.setBrush(_selected ? AppTheme::primary : AppTheme::inactiveFill);
    // The inset leaves room for the 1.5 pixel pen, half of which falls outside the outline and
    // would be clipped at the widget's edge.
    const QRectF chip = QRectF(rect()).adjusted(1, 1, -1, -1);
    painter.drawRoundedRect(chip, chip.height() / 2, chip.height() / 2);
}

InvoicePaperSizeSelector::InvoicePaperSizeSelector(QPointer<PrinterController> printer, QWidget *parent)
    : QWidget(parent), _printer(std::move(printer))
{
    setObjectName(QStringLiteral("invoicePaperSizeSelector"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(Spacing::s2);
    row->addWidget(new QLabel(trKey(QStringLiteral("paperSizeLabel")), this));
    for (double width : kStandardWidthsMm) {
        auto *chip = new SizeChip(
            [this, width] {
                if (_printer)
                    _printer->setPaperWidth(width);
            },
            this);
        chip->setObjectName(QStringLiteral("paperSizeChip") + QString::number(width));
        _standard << chip;
        row->addWidget(chip);
    }
    _other = new SizeChip([this] { PrinterSettingsModal::openOver(this); }, this);
    _other->setObjectName(QStringLiteral("paperSizeChipOther"));
    row->addWidget(_other);
    row->addStretch();
    // addNotifier() does not run its handler at registration, hence the refresh() below. The
    // handler lasts as long as _widthNotifier, so it cannot outlive this widget.
    if (_printer)
        _widthNotifier = _printer->paperWidthMm.addNotifier([this] { refresh(); });
    refresh();
}

QString InvoicePaperSizeSelector::standardLabel(double widthMm)
{
    // Any width other than 58 or 80 gives 4 inches, so this is meant for the standard widths only.
    const int inches = widthMm == 58 ? 2 : widthMm == 80 ? 3 : 4;
    return QString::number(inches) + QStringLiteral("\" (") + QString::number(widthMm) +
           QStringLiteral("mm)");
}

QString InvoicePaperSizeSelector::otherLabel(double widthMm)
{
    if (isStandard(widthMm))
        return trKey(QStringLiteral("paperSizeOther"));
    // The width is rounded to whole millimetres: 76.2 reads "Other (76mm)".
    return trKey(QStringLiteral("paperSizeOther")) + QStringLiteral(" (") + QString::number(widthMm, 'f', 0) +
           QStringLiteral("mm)");
}

void InvoicePaperSizeSelector::refresh()
{
    const double width = _printer ? _printer->paperWidthMm.value() : 80;
    // _standard was filled in the order of kStandardWidthsMm, so one index serves both.
    for (int i = 0; i < _standard.size(); ++i)
        _standard[i]->setChip(standardLabel(kStandardWidthsMm[i]), width == kStandardWidthsMm[i]);
    _other->setChip(otherLabel(width), !isStandard(width));
}
