// The backend address given at run time (TUNZO_API_BASE_URL) is the one every built address uses.

#include "app_services/system_status_controller.h"
#include "core/utils/api_base_url.h"
#include "gui/helpers/helpers.h"
#include "gui/helpers/whatsapp_helper.h"

#include <gtest/gtest.h>

namespace
{

class RunTimeBackendAddress : public testing::Test
{
protected:
    // The value has spaces on both sides and two trailing slashes, so one input covers both kinds
    // of trimming. The environment belongs to the whole process, hence the removal in TearDown.
    void SetUp() override { qputenv("TUNZO_API_BASE_URL", "  https://pos.runtime.test:8443//  "); }
    void TearDown() override { qunsetenv("TUNZO_API_BASE_URL"); }

    const QString base = QStringLiteral("https://pos.runtime.test:8443");
};

TEST_F(RunTimeBackendAddress, IsTrimmedAndLosesItsTrailingSlashes)
{
    EXPECT_EQ(apiBaseUrl(), base);
    EXPECT_EQ(SystemStatusController::statusUrl(), QUrl(base + "/api/system/status"));
}

TEST_F(RunTimeBackendAddress, ImageAndInvoiceAddressesFollowIt)
{
    // A full address on another host keeps just its /uploads/ path and moves to the run-time base;
    // a relative path without a leading slash gains one.
    EXPECT_EQ(Helpers::formatImageUrl("https://cdn.example.com/uploads/menu/a.png"),
              base + "/uploads/menu/a.png");
    EXPECT_EQ(Helpers::formatImageUrl("uploads/a.png"), base + "/uploads/a.png");
    EXPECT_EQ(Helpers::formatImageUrl("/images/a.png"), base + "/images/a.png");

    WhatsAppBillOrder order;
    order.id = QStringLiteral("665f1c2e9b");
    EXPECT_EQ(WhatsAppHelper::publicInvoiceLink(order), base + "/api/invoices/public/665f1c2e9b");
}

} // namespace
