#pragma once
// Attaches a scroll area's vertical position to the paging state of the list it shows.

class PageScrollController;
class QAbstractScrollArea;

void attachScrollArea(PageScrollController &controller, QAbstractScrollArea *area);
