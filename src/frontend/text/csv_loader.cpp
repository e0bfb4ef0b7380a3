/*
 * `LoadCSV` keeps the whole file as text and must run first; `GetDictionnaryValues` then parses
 * that text anew for each language. The header gives the number of the column, and every later row
 * gives one key and the text in that column. The pieces in between are views into `csvFile`, and
 * only the finished table owns its strings.
 */
#include "frontend/text/csv_loader.h"

#include <algorithm>
#include <vector>

#include "platform/log.h"
#include "platform/resources.h"

namespace {

constexpr char kFile[] = "localisation.csv";
constexpr std::string_view kLineSeparator = "\n";
constexpr std::string_view kFieldSeparator = "\",\"";
constexpr char kSurround = '"';

// Gives at least one piece: a text without the separator comes back whole, so `rows.front()`
// exists even for an empty file.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trimmed(std::string_view cell) {
    while (cell.starts_with(' ') || cell.starts_with(kSurround)) cell.remove_prefix(1);
    while (cell.ends_with(kSurround)) cell.remove_suffix(1);
    return cell;
}

// A comma with an odd number of quotes after it is inside a cell.
std::vector<std::string_view> Cells(std::string_view row) {
    std::vector<std::string_view> cells;
    // In the row "a","b, c" four quotes lie ahead. At the first comma two are left, so the row is
    // cut there; at the second one is left, so that comma stays in its cell.
    auto quotesAhead = std::ranges::count(row, kSurround);
    std::size_t start = 0;
    for (std::size_t at = 0; at < row.size(); ++at) {
        if (row[at] == kSurround) --quotesAhead;
        if (row[at] != ',' || quotesAhead % 2 != 0) continue;
        cells.push_back(Trimmed(row.substr(start, at - start)));
        start = at + 1;
    }
    // No comma follows the last cell, so it is added here. An empty row gives one empty cell.
    cells.push_back(Trimmed(row.substr(start)));
    return cells;
}

std::size_t ColumnOf(std::string_view code, std::string_view header) {
    const auto titles = Split(header, kFieldSeparator);
    // The first title that contains the code wins, so a code must not occur inside an earlier
    // title. An exact match would fail on the last title, which keeps its closing quote after the
    // split.
    const auto found = std::ranges::find_if(titles, [&](auto title) { return title.find(code) != title.npos; });
    // The first column holds the keys, so a code found there means a header that did not split.
    if (found == titles.end() || found == titles.begin())
        throw AssetError(kFile, Text("the header has no column \"", code, '"'));
    return found - titles.begin();
}

}  // namespace

void CSVloader::LoadCSV() {
    csvFile = Resources::LoadText(kFile);
    Log::Info("CsvLoaded");
}

CSVloader::Table CSVloader::GetDictionnaryValues(std::string_view attributeID) const {
    const auto rows = Split(csvFile, kLineSeparator);
    const std::size_t column = ColumnOf(attributeID, rows.front());
    Table table;
    for (std::size_t row = 1; row < rows.size(); ++row) {
        const auto cells = Cells(rows[row]);
        // Rows too short for the column, such as an empty last line, are skipped. Of rows with the
        // same key the first one counts, as `emplace` does not overwrite.
        if (cells.size() > column) table.emplace(cells.front(), cells[column]);
    }
    return table;
}
