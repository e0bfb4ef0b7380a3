#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

// Reads the table of texts: a row for each key, a column for each language.
class CSVloader {
public:
    using Table = std::map<std::string, std::string, std::less<>>;

    // Throws `AssetError` when the table is missing.
    void LoadCSV();
    // The texts of the language with that code, by key. Throws `AssetError` when the header lacks the code.
    Table GetDictionnaryValues(std::string_view attributeID) const;

private:
    std::string csvFile;
};
