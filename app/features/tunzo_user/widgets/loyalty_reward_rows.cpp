#include "features/tunzo_user/widgets/loyalty_reward_rows.h"

#include "gui/theme/app_theme.h"
#include "gui/theme/spacing.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>

namespace
{

// A box tinted with a colour at 8 %, with 10-pixel corners.
class TintedNoteBox : public QWidget
{
public:
    TintedNoteBox(const QColor &colour, QWidget *parent)
        : QWidget(parent), _tint(AppTheme::withOpacity(colour, 0.08))
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), 10, 10);
        p.fillPath(box, _tint);
    }

private:
    QColor _tint;
};

void fillRow(QWidget *row, QWidget *icon, const QColor &colour, const QString &text)
{
    auto *layout = new QHBoxLayout(row);
    layout->setSpacing(Spacing::s2);
    icon->setParent(row);
    layout->addWidget(icon, 0, Qt::AlignTop);
    layout->addWidget(LoyaltyRewardRows::text(text, AppTheme::textSmall, QFont::DemiBold, colour, row), 1);
}

} // namespace

namespace LoyaltyRewardRows
{

QWidget *text(const QString &text, int size, int weight, const QColor &colour, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setFont(AppTheme::font(size, static_cast<QFont::Weight>(weight)));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    return label;
}

QWidget *rewardRow(QWidget *icon, const QColor &colour, const QString &text, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setObjectName(QStringLiteral("loyaltyRewardRow"));
    row->setAccessibleName(text);
    fillRow(row, icon, colour, text);
    row->layout()->setContentsMargins(0, 0, 0, 0);
    return row;
}

QWidget *note(QWidget *icon, const QColor &colour, const QString &text, QWidget *parent)
{
    auto *box = new TintedNoteBox(colour, parent);
    box->setObjectName(QStringLiteral("loyaltyNote"));
    box->setAccessibleName(text);
    fillRow(box, icon, colour, text);
    box->layout()->setContentsMargins(10, Spacing::s2, 10, Spacing::s2);
    return box;
}

} // namespace LoyaltyRewardRows
