#pragma once
// The current call stack as text, one frame a line (empty where the platform gives none). Qt-free, so that
// the Windows implementation compiles with the Win32 toolchain alone.

#include <string>

std::string currentStackTrace();
