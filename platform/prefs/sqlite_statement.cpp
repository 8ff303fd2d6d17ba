/*
 * Runs one SQL statement through SQLite's C interface: the constructor compiles it, bind fills its
 * parameters, step moves from row to row, and the column readers look at the row that step has
 * just reached. Parameters count from 1, columns from 0. A failed step does not throw but returns
 * its code, which the caller must check.
 */
#include "platform/prefs/sqlite_statement.h"

#include <sqlite3.h>

#include "platform/prefs/sqlite_connection.h"
#include "platform/prefs/sqlite_error.h"

namespace brawn {

void SqliteStatement::Finalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(SqliteConnection& connection, std::string_view sql) {
    sqlite3_stmt* statement = nullptr;
    const int rc = sqlite3_prepare_v3(connection.handle(), sql.data(), static_cast<int>(sql.size()),
                                      SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
    // Owned before the check, so the throw below cannot leak it.
    statement_.reset(statement);
    if (rc != SQLITE_OK) {
        throw SqliteError(rc, connection.lastError());
    }
}

void SqliteStatement::bind(int index, std::string_view text) {
    sqlite3_bind_text64(statement_.get(), index, text.data(), text.size(), SQLITE_STATIC,
                        SQLITE_UTF8);
}

void SqliteStatement::bind(int index, int value) {
    sqlite3_bind_int(statement_.get(), index, value);
}

void SqliteStatement::bind(int index, double value) {
    sqlite3_bind_double(statement_.get(), index, value);
}

void SqliteStatement::bindNull(int index) {
    sqlite3_bind_null(statement_.get(), index);
}

int SqliteStatement::step() {
    return sqlite3_step(statement_.get());
}

void SqliteStatement::reset() {
    // The code returned here repeats the failure of the last step, which step has already handed
    // out.
    sqlite3_reset(statement_.get());
}

bool SqliteStatement::columnIsNull(int column) const {
    return sqlite3_column_type(statement_.get(), column) == SQLITE_NULL;
}

// Keeps only the low 32 bits of a wider integer: 4294967297 reads as 1. Use columnInt64 where the
// range matters.
int SqliteStatement::columnInt(int column) const {
    return sqlite3_column_int(statement_.get(), column);
}

std::int64_t SqliteStatement::columnInt64(int column) const {
    return sqlite3_column_int64(statement_.get(), column);
}

// Ask before columnText, which may convert the value and leave its type undefined.
int SqliteStatement::columnType(int column) const {
    return sqlite3_column_type(statement_.get(), column);
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(statement_.get());
}

std::string_view SqliteStatement::columnName(int column) const {
    const char* name = sqlite3_column_name(statement_.get(), column);
    return name != nullptr ? std::string_view(name) : std::string_view();
}

double SqliteStatement::columnDouble(int column) const {
    return sqlite3_column_double(statement_.get(), column);
}

std::string_view SqliteStatement::columnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_.get(), column));
    // Asked after the text, since converting a number to text sets the length.
    const int size = sqlite3_column_bytes(statement_.get(), column);
    return text != nullptr ? std::string_view(text, static_cast<std::size_t>(size))
                           : std::string_view();
}

} // namespace brawn
