#pragma once
// The current call stack as text, one frame a line (empty where the platform gives none).

#include <QString>

QString currentStackTrace();
