#pragma once
// What the splash draws that is costly to make: the decoded logo and the heights of its three lines of text
// (the first use of a font loads the whole font database). The first frames show neither, so the splash makes
// them just after its first frame is painted: the first page reaches the screen without waiting for them.

#include <QFont>
#include <QImage>

struct SplashAssets {
    QImage logo;
    int nameHeight = 0;
    int taglineHeight = 0;
    int bottomHeight = 0;
};

namespace SplashFonts
{
QFont name();
QFont tagline();
QFont bottomLine();
} // namespace SplashFonts

SplashAssets makeSplashAssets();
