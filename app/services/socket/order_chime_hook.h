#pragma once
// How the staff socket rings the new-order chime without knowing the sound service: the sound service
// installs the hook while it is registered and clears it when it is removed. An empty hook means no sound
// service is registered.

#include <functional>

namespace OrderChimeHook
{

// Starts the chime and returns without waiting for it.
using Play = std::function<void()>;

void set(Play play);
const Play &play();

} // namespace OrderChimeHook
