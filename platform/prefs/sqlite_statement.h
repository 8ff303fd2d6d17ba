#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

struct sqlite3_stmt;

namespace brawn {

class SqliteConnection;

// A statement prepared once and run many times with new parameters, finalized with the object.
// Values are always bound as parameters, so no text ever becomes part of the SQL.
class SqliteStatement {
public:
    // Throws SqliteError when the SQL cannot be prepared (or the file is not a database).
    SqliteStatement(SqliteConnection& connection, std::string_view sql);

    // The text is not copied: it must stay valid until the next step.
    void bind(int index, std::string_view text);
    void bind(int index, int value);
    void bind(int index, double value);
    void bindNull(int index);
    // SQLITE_ROW while rows come, SQLITE_DONE at the end, or an error code.
    int step();
    // Makes the statement ready to run again; bindings stay until replaced.
    void reset();

    bool columnIsNull(int column) const;
    int columnInt(int column) const;
    std::int64_t columnInt64(int column) const;
    // SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT, SQLITE_BLOB or SQLITE_NULL.
    int columnType(int column) const;
    int columnCount() const;
    std::string_view columnName(int column) const;
    double columnDouble(int column) const;
    // Valid until the next step or reset.
    std::string_view columnText(int column) const;

private:
    struct Finalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    std::unique_ptr<sqlite3_stmt, Finalizer> statement_;
};

} // namespace brawn
