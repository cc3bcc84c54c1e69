#pragma once
// Points the application's own REST client (DioClient, built once per process) at a loopback server for a
// whole test program, so that pages which make their controllers themselves talk to a server the tests
// script and read. Add it once to a program, before the tests run:
//
//   const auto *dioOnLoopback = testing::AddGlobalTestEnvironment(new DioOnLoopback);
//   DioOnLoopback::server().reply("GET", "/api/restaurant/waiters", jsonReply(200, R"({"waiters":[]})"));

#include "services/network/dio_client.h"
#include "support/loopback_server.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

class DioOnLoopback : public testing::Environment
{
public:
    static LoopbackServer &server()
    {
        static LoopbackServer *held = nullptr;
        if (!held)
            held = new LoopbackServer(QCoreApplication::instance());
        return *held;
    }

    void SetUp() override
    {
        qputenv("TUNZO_API_BASE_URL", server().baseUrl().toUtf8());
        DioClient::instance();
        qunsetenv("TUNZO_API_BASE_URL");
    }
};
