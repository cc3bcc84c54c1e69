#pragma once
// What the splash draws that is costly to make: the decoded logo and the heights of its three lines of text
// (the first use of a font loads the whole font database). They are made on a pool thread while the first,
// still blank frames are painted, so the first page reaches the screen without waiting for them.

#include <QFont>
#include <QFuture>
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

// Starts making the assets on a pool thread.
QFuture<SplashAssets> prepareSplashAssets();
