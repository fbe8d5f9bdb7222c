/*
 * Splits CSV text into rows of fields in one forward pass, counting lines as it goes so that rows
 * and errors can be traced to the source. Quoted fields may hold commas, doubled quotes and line
 * breaks. The first syntax error stops the parse and discards the rows read so far.
 */
#include "engine/localization/CsvReader.h"

namespace Engine {

namespace {

std::string Message(std::string_view source, int line, std::string_view what) {
    std::string msg(source);
    msg += ':';
    msg += std::to_string(line);
    msg += ": ";
    msg += what;
    return msg;
}

} // namespace

CsvReader::Result CsvReader::Parse(std::string_view text, std::string_view sourceName) {
    Result result;
    // Skips a UTF-8 byte order mark, which would otherwise become part of the first field.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);

    const auto fail = [&](int line, std::string_view what) {
        result.ok = false;
        result.rows.clear();
        result.rowLines.clear();
        result.errorLine = line;
        result.error = Message(sourceName, line, what);
        return result;
    };

    int line = 1;
    std::size_t i = 0;
    const std::size_t n = text.size();
    // A line break is LF, CRLF or a lone CR; returns its length at p (0 if none).
    const auto breakAt = [&](std::size_t p) -> std::size_t {
        if (p >= n) return 0;
        if (text[p] == '\n') return 1;
        if (text[p] == '\r') return (p + 1 < n && text[p + 1] == '\n') ? 2 : 1;
        return 0;
    };

    // Empty text gives no rows, and a final line break adds none. A blank line gives a row with
    // one empty field.
    while (i < n) {
        Row row;
        const int rowLine = line;
        for (;;) {
            std::string field;
            if (i < n && text[i] == '"') {
                // Kept for the error, as by the end of the text line may be far past the opening
                // quote.
                const int openLine = line;
                ++i;
                bool closed = false;
                while (i < n) {
                    if (text[i] == '"') {
                        // A doubled quote stands for one: "a""b" reads as a"b.
                        if (i + 1 < n && text[i + 1] == '"') {
                            field += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (const std::size_t br = breakAt(i)) {
                        // Every kind of line break inside quotes is stored as a single LF.
                        field += '\n';
                        i += br;
                        ++line;
                        continue;
                    }
                    field += text[i++];
                }
                if (!closed) {
                    return fail(openLine, "unterminated quoted field (the quote opened here is never closed)");
                }
                // Only a comma, a line break or the end of the text may follow the closing quote;
                // even a space is an error.
                if (i < n && text[i] != ',' && breakAt(i) == 0) {
                    return fail(line, "unexpected character after a closing quote; "
                                      "a quote inside a quoted field must be doubled");
                }
            } else {
                // Unquoted: runs to the next comma or line break, quotes taken literally.
                while (i < n && text[i] != ',' && breakAt(i) == 0) field += text[i++];
            }
            row.push_back(std::move(field));
            if (i < n && text[i] == ',') {
                ++i;
                continue;  // a comma at the very end still yields an empty last field
            }
            break;
        }
        if (const std::size_t br = breakAt(i)) {
            i += br;
            ++line;
        }
        // rows and rowLines grow together, so the same index in both refers to one row.
        result.rows.push_back(std::move(row));
        result.rowLines.push_back(rowLine);
    }
    return result;
}

} // namespace Engine
