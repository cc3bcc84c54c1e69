#include "features/tunzo_user/widgets/star_rating_row.h"

#include "gui/kit/icon_view.h"
#include "gui/theme/app_theme_accents.h"

#include <QAbstractButton>
#include <QHBoxLayout>

namespace
{

class StarButton : public QAbstractButton
{
public:
    StarButton(int size, QWidget *parent)
        : QAbstractButton(parent), _star(new IconView(AppIcon::starOutline, AppTheme::lightGrey, size, this))
    {
        setFixedSize(size, size);
        setCursor(Qt::PointingHandCursor);
        setCheckable(false);
    }
    void setFilled(bool filled)
    {
        _star->setIcon(filled ? AppIcon::star : AppIcon::starOutline);
        _star->setColour(filled ? AppTheme::coral : AppTheme::lightGrey);
    }

protected:
    // The star is drawn by its icon view; the button itself paints nothing.
    void paintEvent(QPaintEvent *) override {}

private:
    IconView *_star;
};

} // namespace

StarRatingRow::StarRatingRow(QProperty<int> &rating, Options options, QWidget *parent) : QWidget(parent)
{
    setObjectName(options.name + QStringLiteral("Stars"));
    setAccessibleName(options.label);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2 * options.gap);
    QList<StarButton *> stars;
    for (int k = 1; k <= 5; ++k) {
        auto *star = new StarButton(options.size, this);
        star->setObjectName(options.name + QStringLiteral("Star") + QString::number(k));
        star->setAccessibleName(options.label + QStringLiteral(": ") + QString::number(k) +
                                (k == 1 ? QStringLiteral(" star") : QStringLiteral(" stars")));
        connect(star, &QAbstractButton::clicked, this, [&rating, k] { rating = k; });
        row->addWidget(star);
        stars << star;
    }
    auto show = [stars, &rating] {
        for (int k = 0; k < stars.size(); ++k)
            stars[k]->setFilled(k + 1 <= rating.value());
    };
    show();
    _follow = rating.addNotifier(show);
}
