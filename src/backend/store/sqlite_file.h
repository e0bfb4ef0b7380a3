#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace backend {

// An open SQLite database and its prepared statements. Failures throw `StoreError`.
class SqliteFile {
public:
    using Parameter = std::variant<std::int64_t, double, std::string_view>;

    struct Row {
        std::string Text(int column) const;
        std::int64_t Integer(int column) const;

        sqlite3_stmt* statement;
    };

    // The file must exist.
    explicit SqliteFile(const std::filesystem::path& file);

    // Any number of statements, without parameters.
    void RunScript(const char* sql);
    void Run(const std::string& sql, const std::vector<Parameter>& parameters = {},
             const std::function<void(Row)>& onRow = {});
    void Transact(const std::function<void()>& work);

private:
    sqlite3_stmt* Prepared(const std::string& sql);
    void Check(int status) const;

    std::shared_ptr<sqlite3> database_;
    std::map<std::string, std::shared_ptr<sqlite3_stmt>> statements_;
};

}  // namespace backend
