// The guest's lists keep their good entries: one malformed entry (a variant price sent as text, a
// notification with a bad date, a reward entry of the wrong kind) is left out and logged, and the rest of
// the list reads as it came. The list itself must still be a list.

#include <gtest/gtest.h>

#include "core/models/json_read.h"
#include "core/models/response_model/loyalty/loyalty_response.h"
#include "core/models/response_model/notifications/notification_history.h"
#include "core/models/response_model/user_order/full_menu_response.h"
#include "core/models/response_model/user_order/user_menu_response.h"
#include "platform/dev_log.h"

#include <QStringList>
#include <functional>

namespace
{

template <class R> QStringList entryIdsOf(const QList<R> &records)
{
    QStringList ids;
    for (const R &record : records)
        ids << record.id.value_or(QStringLiteral("?"));
    return ids;
}

struct GuestListCase {
    const char *what;
    const char *json;
    std::function<QStringList(const Json &)> kept; // the ids (or names) of the entries read
    QStringList expected;
    const char *logged; // the place of the malformed value, as the log line names it
};

const GuestListCase kGuestListCases[] = {
    {"dish with a text variant price",
     R"({"data":[{"_id":"m1","variants":[{"label":"Half","price":80}]},
                 {"_id":"m2","variants":[{"label":"Full","price":"120"}]},
                 {"_id":"m3","variants":[{"price":60}]}]})",
     [](const Json &j) { return entryIdsOf(UserMenuResponse::fromJson(j).data); },
     {"m1", "m3"},
     "[1].variants[0].price"},
    {"category chip with a numeric name",
     R"({"data":[],"categoryList":[{"_id":"c1","name":5},{"_id":"c2","name":"Soups"}]})",
     [](const Json &j) { return entryIdsOf(UserMenuResponse::fromJson(j).categoryList); },
     {"c2"},
     "[0].name"},
    {"notification with a bad date",
     R"({"success":true,"data":[{"_id":"n1","createdAt":"2024-05-01T10:00:00Z"},
                                {"_id":"n2","createdAt":"yesterday"},{"_id":"n3","isRead":true}]})",
     [](const Json &j) { return entryIdsOf(NotificationHistoryResponce::fromJson(j).data.value()); },
     {"n1", "n3"},
     "[1].createdAt"},
    {"full-menu dish with a text price",
     R"({"data":[{"categoryId":"c1","items":[{"_id":"m1","variants":[{"price":"9"}]},{"_id":"m2"}]}]})",
     [](const Json &j) { return entryIdsOf(GetFullMenuResponse::fromJson(j).data.value(0).items); },
     {"m2"},
     "[0].variants[0].price"},
    {"rewards of a restaurant that is not an object",
     R"({"data":{"restaurants":["Chai Corner",{"customerName":"Ravi"}]}})",
     [](const Json &j) {
         QStringList names;
         for (const LoyaltyProgress &progress : MyRewardsResponse::fromJson(j).restaurants)
             names << progress.customerName.value_or(QString());
         return names;
     },
     {"Ravi"},
     "[0]"},
};

TEST(GuestLists, AMalformedEntryIsLeftOutAndLogged)
{
    QStringList log;
    DevLog::setSink([&](const QString &line) { log << line; });
    for (const GuestListCase &c : kGuestListCases) {
        SCOPED_TRACE(c.what);
        log.clear();
        QStringList kept;
        ASSERT_NO_THROW(kept = c.kept(Json::parse(c.json)));
        EXPECT_EQ(kept, c.expected);
        ASSERT_EQ(log.size(), 1) << log.join(u'\n').toStdString();
        EXPECT_TRUE(log.first().startsWith(QStringLiteral("⚠️ One "))) << log.first().toStdString();
        EXPECT_TRUE(log.first().contains(QString::fromLatin1(c.logged))) << log.first().toStdString();
    }
    DevLog::setSink(nullptr);
}

TEST(GuestLists, AListThatIsNoListStillFails)
{
    EXPECT_THROW(UserMenuResponse::fromJson(Json::parse(R"({"data":{"_id":"m1"}})")), JsonTypeError);
    EXPECT_THROW(NotificationHistoryResponce::fromJson(Json::parse(R"({"data":"none"})")), JsonTypeError);
    EXPECT_THROW(MyRewardsResponse::fromJson(Json::parse(R"({"data":{"restaurants":7}})")), JsonTypeError);
}

} // namespace
