/*
 * Falls back to one shared NoCamera. The registry is asked on each call, so a camera registered
 * later is found by the next current().
 */
#include "platform/camera.h"

#include "platform/get.h"

Camera &Camera::current()
{
    static NoCamera none;
    Camera *registered = Get::maybeFind<Camera>();
    return registered ? *registered : none;
}

QString NoCamera::unavailableReason() const
{
    return QStringLiteral("No camera is available on this computer");
}

QCoro::Task<std::optional<QString>> NoCamera::takePhoto(int quality)
{
    Q_UNUSED(quality)
    co_return std::nullopt;
}
