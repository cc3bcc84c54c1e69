#pragma once
// The frame of the add and edit form pages (menu item, category, table), on white: on a wide layout the
// admin header (from 1024 logical pixels) and the page header over the scrolling form; on a narrow one the
// sub-screen app bar over it.
//
//   FormPageFrame::buildDesktop(this, {.title = ..., .onSave = ..., .showSave = true}, form);

#include "gui/frame/common_page_header.h"
#include "gui/frame/sub_screen_app_bar.h"

class QScrollArea;

namespace FormPageFrame
{

void buildDesktop(QWidget *page, CommonPageHeader::Options header, QWidget *form);
void buildMobile(QWidget *page, SubScreenAppBar::Options bar, QWidget *form);
// `content` in a frameless scroll area that resizes it to its width.
QScrollArea *scrolling(QWidget *content);

} // namespace FormPageFrame
