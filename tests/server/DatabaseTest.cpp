#include "server/storage/Database.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace Kel::Server {

// An operator writes the address of a PostgreSQL in whichever form libpq documents for a URL. The test server listens
// on loopback at KEL_TEST_POSTGRES_PORT, on a socket in KEL_TEST_POSTGRES_FOLDER, and holds a database "kel" that its
// role "kel" owns.
TEST(Database, EveryFormOfAPostgresUrlConnects)
{
    const char* port = std::getenv("KEL_TEST_POSTGRES_PORT");
    const char* folder = std::getenv("KEL_TEST_POSTGRES_FOLDER");
    if (!port || !folder)
        GTEST_SKIP() << "no PostgreSQL on loopback";

    std::string encodedFolder;
    for (const char letter : std::string(folder))
        encodedFolder += letter == '/' ? std::string("%2F") : std::string(1, letter);
    const std::string p = port;
    const std::string forms[] = {
        "postgresql://kel@127.0.0.1:" + p + "/kel",
        "postgres://kel@localhost:" + p + "/kel",
        "postgresql://kel@127.0.0.1:" + p,
        "postgresql://kel:any%20secret@127.0.0.1:" + p + "/kel",
        "postgresql://127.0.0.1:" + p + "/kel?user=kel&connect_timeout=10&application_name=kel-test",
        "postgresql://kel@127.0.0.1:1,127.0.0.1:" + p + "/kel?target_session_attrs=any",
        "postgresql:///kel?host=" + std::string(folder) + "&port=" + p + "&user=kel",
        "postgresql://kel@" + encodedFolder + ":" + p + "/kel",
        "postgresql://kel@127.0.0.1:" + p + "/kel?",
    };
    for (const std::string& url : forms) {
        SCOPED_TRACE(url);
        try {
            Database database(url);
            EXPECT_EQ(database.SelectValue<std::string>("SELECT current_database()"), "kel");
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

} // namespace Kel::Server
