/*
 * Gives the loyalty widgets their shared building blocks, so that labels, dates and spinners look
 * alike, and one access point to the registered controller.
 */
#include "features/admin/loyalty/view/loyalty_view_parts.h"

#include "features/admin/loyalty/controller/loyalty_controller.h"
#include "gui/kit/circular_progress.h"
#include "gui/theme/app_theme.h"
#include "gui/theme/style_role.h"
#include "gui/theme/style_tone.h"
#include "platform/get.h"

#include <QHBoxLayout>
#include <QLabel>

namespace LoyaltyViewParts
{

LoyaltyController &ensureController()
{
    return *Get::findOrPut<LoyaltyController>([] { return new LoyaltyController; });
}

QString dayMonthYear(const DateTime &time)
{
    return time.date().toString(QStringLiteral("dd/MM/yyyy"));
}

QLabel *label(const QString &text, int pixelSize, bool bold, const QColor &colour, const QString &objectName)
{
    auto *label = new QLabel(text);
    // Text that happens to contain markup is shown as written instead of being interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setFont(AppTheme::font(pixelSize, bold ? QFont::Bold : QFont::Normal));
    // The default argument is an invalid colour, which leaves the label without a tone of its own.
    if (colour.isValid())
        StyleRole::setTone(label, StyleRole::toneOf(colour));
    if (!objectName.isEmpty())
        label->setObjectName(objectName);
    return label;
}

QWidget *centredSpinner(int size)
{
    auto *holder = new QWidget;
    holder->setObjectName(QStringLiteral("loyaltySpinner"));
    auto *row = new QHBoxLayout(holder);
    row->addStretch(1);
    // The default size of 28 is above 20 and so gets 3; a spinner of 20 or less gets 2.
    row->addWidget(new CircularProgress(AppTheme::primary, size, size > 20 ? 3 : 2, holder));
    row->addStretch(1);
    return holder;
}

} // namespace LoyaltyViewParts
