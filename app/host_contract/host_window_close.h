#pragma once
// Asks the host's main window to close, as its close button does; the close then comes back to the
// application as the close message (kTopLevelCloseMessage). `nativeView` is the root view as the host got it
// from tunzoCreateNativeView: on Windows the view's HWND, whose top-level ancestor is the host's window; on
// Linux the view's QWidget, which the host places in its own window.

void askHostWindowToClose(void *nativeView);
