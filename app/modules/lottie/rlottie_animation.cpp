// Lottie animations over rlottie, in the module "tunzo_lottie": rlottie loads with the first animation, not
// when the program starts. Its entry `tunzoLoadLottieAnimation` reads one.

#include "gui/kit/lottie_animation.h"

#include <rlottie.h>

namespace
{

class RlottieAnimation : public LottieAnimation
{
public:
    explicit RlottieAnimation(std::unique_ptr<rlottie::Animation> animation)
        : _animation(std::move(animation))
    {
    }

    double frameRate() const override { return _animation->frameRate(); }
    int frameCount() const override { return static_cast<int>(_animation->totalFrame()); }

    QSize size() const override
    {
        size_t w = 0;
        size_t h = 0;
        _animation->size(w, h);
        return QSize(static_cast<int>(w), static_cast<int>(h));
    }

    void render(int frame, QImage &image) override
    {
        rlottie::Surface surface(reinterpret_cast<uint32_t *>(image.bits()),
                                 static_cast<size_t>(image.width()), static_cast<size_t>(image.height()),
                                 static_cast<size_t>(image.bytesPerLine()));
        _animation->renderSync(static_cast<size_t>(frame), surface);
    }

private:
    std::unique_ptr<rlottie::Animation> _animation;
};

} // namespace

// The animation in `json`, or null when it is none.
extern "C" Q_DECL_EXPORT LottieAnimation *tunzoLoadLottieAnimation(const QByteArray &json, const QString &key)
{
    auto animation = rlottie::Animation::loadFromData(json.toStdString(), key.toStdString());
    return animation ? new RlottieAnimation(std::move(animation)) : nullptr;
}
