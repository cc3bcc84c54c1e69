// A write the local database refuses (read-only folder, full disk, failing disk) keeps nothing, and the user
// reads what is wrong with the disk instead of "An unknown error occurred".

#include "support/recording_user_feedback.h"
#include "support/storage_test_support.h"

#include "localization/app_translations.h"
#include "platform/translator.h"
#include "services/local_db_service/local_db_errors.h"
#include "services/network/error_handler.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace
{

// No database is involved: ready-made exceptions go straight to the handler. The SQLite result
// code chooses the text, with READONLY and PERM sharing one, while StorageWriteError and
// LocalDatabaseLocked are told apart by type.
TEST(RefusedLocalWrite, TheUserReadsWhatIsWrongWithTheDisk)
{
    Translator::instance().setTable(AppTranslations::keys());
    Translator::instance().setLocale(QStringLiteral("en"), QStringLiteral("US"));
    const auto english = AppTranslations::keys().value(QStringLiteral("en_US"));
    // Installed before the first error is handled, so that every message of the loop below lands
    // in this recorder.
    RecordingUserFeedback &told = RecordingUserFeedback::install();
    const QList<std::pair<std::exception_ptr, QString>> cases = {
        {std::make_exception_ptr(SqliteError("step: attempt to write a readonly database", SQLITE_READONLY)),
         english["localDataReadOnly"]},
        {std::make_exception_ptr(SqliteError("open: access permission denied", SQLITE_PERM)),
         english["localDataReadOnly"]},
        {std::make_exception_ptr(SqliteError("step: database or disk is full", SQLITE_FULL)),
         english["localDataDiskFull"]},
        {std::make_exception_ptr(SqliteError("step: disk I/O error", SQLITE_IOERR)),
         english["localDataWriteFailed"]},
        {std::make_exception_ptr(StorageWriteError("a sequence number could not be stored")),
         english["localDataWriteFailed"]},
        {std::make_exception_ptr(LocalDatabaseLocked()), english["localDataBusy"]},
    };
    for (const auto &[error, message] : cases) {
        ErrorHandler::handleError(error);
        // Stops the test here if nothing was told, since last() on an empty list is undefined.
        ASSERT_FALSE(told.messages.isEmpty());
        // Looking up a missing key gives an empty text, so a translation that was dropped would
        // otherwise show up only as a confusing mismatch, or as a match with an empty message.
        EXPECT_FALSE(message.isEmpty());
        EXPECT_EQ(told.messages.last(), message);
        EXPECT_NE(told.messages.last(), english["unknownError"]);
    }
}

} // namespace
