#pragma once
// The shape of the local database's tables, versioned with SQLite's `PRAGMA user_version`. Each step brings
// the file from the version before it to its own; a step runs once, in a transaction together with the
// version it sets, so a failed step leaves the file as it was. A file from before versioning (version 0
// with the tables already there) is taken over by the first step unchanged.
//
// When a stored record changes shape: append a step that rewrites the rows, never edit a released one.

#include <span>

class SqliteConnection;

struct LocalDbSchemaStep {
    int version; // the version the file has after this step
    void (*apply)(SqliteConnection &connection);
};

// The steps of this program, oldest first.
std::span<const LocalDbSchemaStep> localDbSchemaSteps();

// Runs the steps newer than the file's version, in order. LocalDatabaseTooNew when the file was written by
// a newer program (its version is above the last step's); the file is left untouched then.
void migrateLocalDb(SqliteConnection &connection,
                    std::span<const LocalDbSchemaStep> steps = localDbSchemaSteps());
