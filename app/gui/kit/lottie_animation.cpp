/*
 * Looks the loader function up once, on the first call, and keeps the result, even a null one; the
 * caller owns the returned animation.
 */
#include "gui/kit/lottie_animation.h"

#include "platform/optional_module.h"

std::unique_ptr<LottieAnimation> LottieAnimation::load(const QByteArray &json, const QString &key)
{
    using Load = LottieAnimation *(*)(const QByteArray &, const QString &);
    static const auto loadAnimation = reinterpret_cast<Load>(
        OptionalModule::resolve(QStringLiteral("tunzo_lottie"), "tunzoLoadLottieAnimation"));
    return std::unique_ptr<LottieAnimation>(loadAnimation ? loadAnimation(json, key) : nullptr);
}
