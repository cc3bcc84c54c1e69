#pragma once
// The frame of the paged list pages (tables, categories) inside the page frame.
// Wide windows: the admin header, the sub-header strip with the search field (320 wide) at the left and the
// action button at the right, the body filling the height, and the footer (the pager) under it.
// Narrow windows: one row with the search field filling the width and the action button 10 apart, then the
// body filling the height.
//
//   ListPageFrame::buildDesktop(this, {.search = field, .action = button, .body = body, .footer = pager});

class QWidget;

namespace ListPageFrame
{

struct Parts {
    QWidget *search = nullptr;
    QWidget *action = nullptr;
    QWidget *body = nullptr;
    QWidget *footer = nullptr; // wide windows only
    bool showBackButton = false;
};

void buildDesktop(QWidget *page, Parts parts);
void buildMobile(QWidget *page, Parts parts);

} // namespace ListPageFrame
