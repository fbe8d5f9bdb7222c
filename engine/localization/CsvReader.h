#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// RFC 4180 reader for the term tables: comma separated, fields in double quotes
// may hold commas, doubled quotes and line breaks. Lines end in LF or CRLF; a
// line break inside a quoted field is kept as a single LF so texts read the
// same whatever editor saved the table. A leading UTF-8 BOM is skipped.
class CsvReader {
public:
    using Row = std::vector<std::string>;

    struct Result {
        bool ok = true;
        std::vector<Row> rows;
        // Each row's line number (1-based) where it starts, for messages.
        std::vector<int> rowLines;
        std::string error;  // empty when ok
        int errorLine = 0;  // line the fault was found on, 0 when ok
    };

    // sourceName only prefixes error messages ("table.csv:12: ...").
    static Result Parse(std::string_view text, std::string_view sourceName = "csv");
};

} // namespace Engine
