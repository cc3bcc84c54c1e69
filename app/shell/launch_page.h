#pragma once
// The splash screen of the start: shown in the root view at once, before the start-up does anything slow
// (keyring, audio device, network back-ends), so it is the first page painted; the first route that shows
// the splash takes this very page, so its animation runs on without starting over.

class QWidget;

namespace LaunchPage
{

// Shows the splash over the whole of `root` until a route takes it.
void show(QWidget *root);

// The launch splash, handed over once; null when there is none (every later splash is a new page).
QWidget *take();

} // namespace LaunchPage
