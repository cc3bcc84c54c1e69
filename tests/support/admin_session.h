#pragma once
// Sets the session state of a signed-in administrator whose admin home has initialised, without any
// feature controller.

#include "session/session_state.h"

inline SessionState &signInAdminSession(HomeScreenType section = HomeScreenType::dashboard)
{
    SessionState &session = SessionState::instance();
    session.setHasAdminHome(true);
    session.setAdminHomeInitialized(true);
    SessionState::User admin;
    admin.role = QStringLiteral("admin");
    session.setCurrentUser(admin);
    session.setSelectedScreen(section);
    return session;
}
