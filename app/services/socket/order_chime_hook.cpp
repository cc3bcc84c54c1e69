/*
 * Holds the installed hook in a function-local static, which is created on first use.
 */
#include "services/socket/order_chime_hook.h"

namespace OrderChimeHook
{
namespace
{

Play &hook()
{
    static Play installed;
    return installed;
}

} // namespace

void set(Play play)
{
    hook() = std::move(play);
}

const Play &play()
{
    return hook();
}

} // namespace OrderChimeHook
