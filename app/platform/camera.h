#pragma once
// Taking a photo with the device's camera. The desktop builds (Windows and Linux) have no camera interface:
// unless a camera is registered with Get::put<Camera>, Camera::current() is a NoCamera, which says why no
// photo can be taken and never makes one up. Tests register a camera of their own.
//
//   Camera &camera = Camera::current();
//   if (camera.isAvailable()) path = co_await camera.takePhoto(85);
//   else hint->setText(camera.unavailableReason());

#include <QString>
#include <optional>
#include <qcorotask.h>

class Camera
{
public:
    virtual ~Camera() = default;

    // The registered camera, else the process's NoCamera.
    static Camera &current();

    // Empty when photos can be taken; otherwise why not, as the user reads it.
    virtual QString unavailableReason() const = 0;
    bool isAvailable() const { return unavailableReason().isEmpty(); }
    // The path of the photo taken, none when the user cancelled. `quality` (per cent) is the JPEG quality.
    virtual QCoro::Task<std::optional<QString>> takePhoto(int quality) = 0;
};

// A device without a camera interface.
class NoCamera : public Camera
{
public:
    QString unavailableReason() const override;
    QCoro::Task<std::optional<QString>> takePhoto(int quality) override;
};
