// SQLite is loaded when the store opens: a library that is missing, or lacks a function the store calls,
// fails with a SqliteError that says which (and is not taken for a damaged file), instead of a call through a
// null function.

#include "services/local_db_service/sqlite_db.h"
#include "services/local_db_service/sqlite_library.h"

#include <QString>
#include <array>
#include <gtest/gtest.h>
#include <string>

namespace
{

struct UnusableLibrary {
    const char *library;
    int version;
    const char *expected; // in the message
};

} // namespace

TEST(SqliteLibrary, AnUnusableLibraryFailsWithAClearError)
{
    const std::array cases{
        UnusableLibrary{"tunzo_no_such_sqlite", 0, "the SQLite library could not be loaded"},
        // Present, but no SQLite: the first function the store needs is named.
        UnusableLibrary{"Qt6Core", 6, "has no sqlite3_open_v2"},
    };
    for (const UnusableLibrary &unusable : cases) {
        SCOPED_TRACE(unusable.library);
        try {
            loadSqliteLibrary(QString::fromLatin1(unusable.library), unusable.version);
            ADD_FAILURE() << "loaded";
        } catch (const SqliteError &error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(unusable.expected), std::string::npos) << message;
            EXPECT_NE(message.find(unusable.library), std::string::npos) << message;
            EXPECT_FALSE(error.isDamage());
        }
    }
}
