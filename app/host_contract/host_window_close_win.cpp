#include "host_contract/host_window_close.h"

#include "host_contract/host_contract.h"

#include <windows.h>

static_assert(kTopLevelCloseMessage == WM_CLOSE);

void askHostWindowToClose(void *nativeView)
{
    // Posted, not sent: the caller finishes first, and the host's loop hands the close to its window.
    if (HWND window = GetAncestor(static_cast<HWND>(nativeView), GA_ROOT))
        PostMessageW(window, WM_CLOSE, 0, 0);
}
