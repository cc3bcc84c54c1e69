#pragma once
// One road through the whole program: the demo backend on loopback, a screen reader listening from the
// start, the real program in this process, and a user who finds every control by its accessible name.

#include "running_program.h"

#include "core/models/json_value.h"
#include "platform/page_routes.h"
#include "support/fake_backend.h"
#include "support/screen_user.h"

#include <QString>
#include <memory>

#include <gtest/gtest.h>

class Road : public testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program at that window size and waits for the sign-in page.
    void startProgram(int width = 1280, int height = 800);
    // Starts the program the way a guest's scan of a table's QR code does, with the start-up address
    // "<backend>/?data=<tableId>" (customer mode), and waits for the guest's home page.
    void startAsGuest(const QString &tableId, int width = 1280, int height = 800);
    // Signs in through the sign-in page and waits for `landing`.
    void signIn(const QString &user, const QString &password, const QString &landing);
    void signInAsAdmin()
    {
        signIn(QStringLiteral("demo"), QStringLiteral("demo1234"), PageRoutes::adminDashboard);
    }
    // Clicks the side menu's entry and waits for its page.
    void openFromSideMenu(const QString &entry, const QString &route);
    // As a guest on the home: adds "Masala Dosa", opens the cart from its bar and presses "Place Order".
    // With a name, answers the guest's details dialog (a first order) with it and the WhatsApp number.
    void orderMasalaDosa(const QString &name = {}, const QString &mobile = {});

    // The system's back action (Alt+Left) on the page shown.
    static void pressBack();

    // The requests of `method` to paths starting with `path` the backend received so far.
    Json requestsTo(const QString &method, const QString &path) { return backend.requests(method, path); }
    // Waits until the backend received `count` of them.
    bool waitForRequests(const QString &method, const QString &path, size_t count);

    FakeBackend backend;
    ListeningScreenReader reader;
    ScreenUser screen{15000};
    std::unique_ptr<RunningProgram> program;
};
