#include "server/ServiceTest.h"

namespace Kel::Server {

KEL_SERVICE_SUITE(Clock)

// Inside the game the service runs on the device's clock, which a player can set anywhere. Once it has been found
// behind a time already served, the times up to there were a wrong clock's, and the service says so.
TEST_P(Clock, ADeviceClockSetBackIsReportedWithTheLatestTimeItHadServed)
{
    Service device(m_database.Url(), eDurability::crash, {}, eClock::device);
    const auto readAt = [&](const char* _time, Service& _service) {
        m_now = *ParseIso(_time);
        return Ask({}, Protocol::Op::SERVER_TIME, Json::object(), &_service).body;
    };

    for (const char* time : {"2027-01-04T09:00:00Z", "2028-01-04T10:00:00Z"})
        EXPECT_FALSE(readAt(time, device).contains("wrongUntil")) << time;
    const Json back = readAt("2027-01-05T09:00:00Z", device);
    EXPECT_EQ(back["utcTime"], "2027-01-05T09:00:00.000Z");
    EXPECT_EQ(back["wrongUntil"], "2028-01-04T10:00:00.000Z");
    EXPECT_EQ(back["wrongFoundAt"], "2027-01-05T09:00:00.000Z");

    // It keeps the latest of the wrong times and when that was found, and tells them on.
    readAt("2028-01-04T12:00:00Z", device);
    readAt("2027-01-06T09:00:00Z", device);
    const Json later = readAt("2027-01-07T09:00:00Z", device);
    EXPECT_EQ(later["wrongUntil"], "2028-01-04T12:00:00.000Z");
    EXPECT_EQ(later["wrongFoundAt"], "2027-01-06T09:00:00.000Z");

    // A server's own clock rules.
    EXPECT_FALSE(readAt("2027-01-05T09:00:00Z", m_service).contains("wrongUntil"));
}

} // namespace Kel::Server
