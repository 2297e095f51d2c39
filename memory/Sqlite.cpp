/*
 * Wraps an SQLite connection and its prepared statements, turning error codes into DatabaseError.
 * A Statement is bound, stepped and read, and must be reset before it is bound again; Step does
 * this at the end of the rows or on an error, while a caller that stops earlier calls Reset.
 */
#include "Sqlite.h"

#include <sqlite3.h>

namespace kavrin::memory {

bool DatabaseError::Damaged() const
{
    const int primary = m_code & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Connection::Connection(const std::string& path, bool create)
{
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0) | SQLITE_OPEN_NOMUTEX;
    const int code = sqlite3_open_v2(path.c_str(), &m_db, flags, nullptr);
    if (code != SQLITE_OK) {
        // The message is copied before the handle that owns it is closed. SQLite can hand out a
        // handle even when opening fails, and the destructor does not run after a throwing
        // constructor.
        const std::string message = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(code);
        sqlite3_close(m_db);
        m_db = nullptr;
        throw DatabaseError(code, message);
    }
    sqlite3_extended_result_codes(m_db, 1);
}

Connection::~Connection()
{
    sqlite3_close_v2(m_db);
}

void Connection::Run(const char* sql)
{
    if (const int code = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr); code != SQLITE_OK)
        Fail(code);
}

std::int64_t Connection::LastRowId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

void Connection::Fail(int code) const
{
    throw DatabaseError(code, sqlite3_errmsg(m_db));
}

Statement::Statement(Connection& connection, const char* sql) : m_connection(connection)
{
    if (const int code = sqlite3_prepare_v3(connection.Handle(), sql, -1, SQLITE_PREPARE_PERSISTENT, &m_statement,
                                            nullptr);
        code != SQLITE_OK)
        connection.Fail(code);
}

Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

Statement& Statement::Bind(int index, std::int64_t value)
{
    if (const int code = sqlite3_bind_int64(m_statement, index, value); code != SQLITE_OK)
        m_connection.Fail(code);
    return *this;
}

Statement& Statement::Bind(int index, std::string_view text)
{
    // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be gone by the time of Step.
    if (const int code = sqlite3_bind_text64(m_statement, index, text.data(), text.size(), SQLITE_TRANSIENT,
                                             SQLITE_UTF8);
        code != SQLITE_OK)
        m_connection.Fail(code);
    return *this;
}

bool Statement::Step()
{
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW)
        return true;
    // Bindings survive the reset: a value not bound anew is used again.
    sqlite3_reset(m_statement);
    if (code != SQLITE_DONE)
        m_connection.Fail(code);
    return false;
}

void Statement::Run()
{
    while (Step()) {
    }
}

void Statement::Reset()
{
    sqlite3_reset(m_statement);
}

std::int64_t Statement::Integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

// The view points into the current row and ends with the next Step or Reset; copy it to keep it.
// NULL reads as empty text.
std::string_view Statement::Text(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(m_statement, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(m_statement, column)))
                : std::string_view();
}

} // namespace kavrin::memory
