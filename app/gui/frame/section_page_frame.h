#pragma once
// Fills a section's route page with the page frame around its body: no back button, the given background.
//
//   SectionPageFrame::fill(this, new DashboardWidget, AppTheme::dashboardBackground);

#include <QColor>

class AppScaffold;
class QWidget;

namespace SectionPageFrame
{
AppScaffold *fill(QWidget *page, QWidget *body, const QColor &background);
} // namespace SectionPageFrame
