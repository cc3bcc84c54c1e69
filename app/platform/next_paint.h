#pragma once
// Waits for the next paint of a window: `done` runs once any widget of `view`'s window has been painted
// (after that paint, not within it). Gone with `view`: when the view is deleted first, `done` never runs.

#include <functional>

class QWidget;

namespace NextPaint
{

void watch(QWidget *view, std::function<void()> done);

} // namespace NextPaint
