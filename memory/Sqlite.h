#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

// A thin hold on SQLite's C API for the memory's own code: a connection and
// its prepared statements, each freed with its owner. A failure inside the
// memory is a DatabaseError, which the memory's public calls turn into a
// result with a message; it never leaves the library.
namespace kavrin::memory {

class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), m_code(code) {}
    [[nodiscard]] int Code() const { return m_code; }
    // The file is not a database, or its pages do not hold together.
    [[nodiscard]] bool Damaged() const;

private:
    int m_code;
};

class Connection {
public:
    // Opens (creating when create) the database file; throws DatabaseError.
    Connection(const std::string& path, bool create);
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    void Run(const char* sql); // one or more statements, no results
    [[nodiscard]] sqlite3* Handle() const { return m_db; }
    [[nodiscard]] std::int64_t LastRowId() const;
    [[noreturn]] void Fail(int code) const;

private:
    sqlite3* m_db = nullptr;
};

class Statement {
public:
    Statement(Connection& connection, const char* sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    // The next row; false when there is none (the statement is then reset).
    bool Step();
    void Run(); // Step through to the end
    void Reset();

    [[nodiscard]] std::int64_t Integer(int column) const;
    [[nodiscard]] std::string_view Text(int column) const;

private:
    Connection& m_connection;
    sqlite3_stmt* m_statement = nullptr;
};

} // namespace kavrin::memory
