/*
 * Builds a summary card once, in its constructor: a grid with the title across both columns of row
 * 0, and below it one line for each pair in the rows, label left and value right.
 */
#include "features/admin/analytics/view/widgets/analytics_summary_card.h"

#include "core/theme/app_theme.h"

#include <QGridLayout>
#include <QLabel>

AnalyticsSummaryCard::AnalyticsSummaryCard(const QString &name, const QString &title, const Rows &rows,
                                           QWidget *parent)
    : QFrame(parent)
{
    setObjectName(name);
    // The rule is tied to the object name set just above, so the border and white fill stay on the
    // card; without the selector the labels inside, being frames too, would take them as well.
    setStyleSheet(QStringLiteral("#%1 { background: white; border: 1px solid %2; border-radius: 16px; }")
                      .arg(name, AppTheme::css(AppTheme::lightGrey)));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setVerticalSpacing(8);
    auto *heading = new QLabel(title);
    heading->setFont(AppTheme::font(AppTheme::textTitle, QFont::Bold));
    grid->addWidget(heading, 0, 0, 1, 2);
    for (int i = 0; i < rows.size(); ++i) {
        auto *label = new QLabel(rows[i].first);
        label->setStyleSheet(QStringLiteral("color: %1;").arg(AppTheme::css(AppTheme::greyText)));
        auto *value = new QLabel(rows[i].second);
        // The value takes its label's text as accessible name, so the two are linked outside the
        // visual layout too.
        value->setAccessibleName(rows[i].first);
        value->setFont(AppTheme::font(AppTheme::textBody, QFont::DemiBold));
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(label, i + 1, 0);
        grid->addWidget(value, i + 1, 1);
    }
}
