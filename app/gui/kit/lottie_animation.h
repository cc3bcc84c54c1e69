#pragma once
// One Lottie vector animation, rendered frame by frame into an image. The renderer (rlottie) is in the module
// "tunzo_lottie", loaded with the first animation.

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <memory>

class LottieAnimation
{
public:
    virtual ~LottieAnimation() = default;

    // The animation in `json`, or null when it is no animation or the module is missing. `key` names the
    // animation in the renderer's cache.
    static std::unique_ptr<LottieAnimation> load(const QByteArray &json, const QString &key);

    // Frames per second as the file gives it (0 when it gives none).
    virtual double frameRate() const = 0;
    virtual int frameCount() const = 0;
    // The animation's own size; empty when it has none.
    virtual QSize size() const = 0;
    // Draws `frame` over the whole of `image` (ARGB32 premultiplied).
    virtual void render(int frame, QImage &image) = 0;
};
