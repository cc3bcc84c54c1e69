#pragma once

// Pins the local time zone to India (UTC+05:30, no daylight saving) so that local-time conversions of
// dates give fixed wall-clock times, whatever zone the machine runs in.

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>

class KolkataTime : public testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        setenv("TZ", "Asia/Kolkata", 1);
        tzset();
    }
};
