/*
 * Gives the controller a getter and a setter for the vertical scroll bar; once the area is
 * destroyed, the getter returns 0 and the setter does nothing.
 */
#include "gui/helpers/scroll_area_attachment.h"

#include "core/utils/page_scroll_controller.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QScrollBar>

void attachScrollArea(PageScrollController &controller, QAbstractScrollArea *area)
{
    const QPointer<QAbstractScrollArea> guarded(area);
    controller.attach(
        area, [guarded] { return guarded ? guarded->verticalScrollBar()->value() : 0; },
        [guarded](int offset) {
            if (guarded)
                guarded->verticalScrollBar()->setValue(offset);
        });
}
