/*
 * Keeps both hooks in function-local statics, built on first use, so they can be set at any point
 * of start-up. The getters return references to the live hooks, which a later set changes.
 */
#include "services/network/session_hooks.h"

namespace SessionHooks
{
namespace
{

Relogin &reloginHook()
{
    static Relogin hook;
    return hook;
}

SignOut &signOutHook()
{
    static SignOut hook;
    return hook;
}

} // namespace

void setRelogin(Relogin relogin)
{
    reloginHook() = std::move(relogin);
}

void setSignOut(SignOut signOut)
{
    signOutHook() = std::move(signOut);
}

const Relogin &relogin()
{
    return reloginHook();
}

const SignOut &signOut()
{
    return signOutHook();
}

} // namespace SessionHooks
