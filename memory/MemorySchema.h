#pragma once

namespace kavrin::memory {

class Connection;

// The schema's version, kept in PRAGMA user_version.
inline constexpr int MEMORY_SCHEMA_VERSION = 2;

// Brings the database to MEMORY_SCHEMA_VERSION, one migration step after
// another, each in the same transaction as its new version. A database from a
// newer program (a version above ours) is refused with a DatabaseError.
void MigrateSchema(Connection& connection);

} // namespace kavrin::memory
