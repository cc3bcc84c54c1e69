#include "features/tunzo_user/widgets/invoice_text_label.h"

#include "gui/theme/app_theme.h"

#include <QLabel>

QLabel *invoiceTextLabel(const QString &text, int pixelSize, QFont::Weight weight, const QColor &colour,
                         Qt::Alignment align, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppTheme::font(pixelSize, weight));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    label->setAlignment(align);
    return label;
}
