/*
 * Reads CSV text into a CsvTable in two stages: readCsvFile or readCsvBytes first decode the bytes
 * to UTF-8 text and pick a separator (given, or guessed by detectSeparator), then parseCsvText
 * checks the text and feeds it to libcsv one physical line at a time. The callbacks onField and
 * onRecordEnd share a ParseState that builds the current record, keeps the line it began on and
 * drops all-blank records. Errors are collected during parsing and reported afterwards, naming the
 * file and the line.
 */
#include "import/CsvTable.h"

#include <csv.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <array>

#include "import/SourceText.h"

namespace rostrix {

namespace {

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// Shared with the libcsv callbacks through their void* argument; recordOpen stays true across the
// lines of a quoted multi-line field, so recordLine keeps the line where the record began.
struct ParseState {
    CsvTable* table = nullptr;
    CsvRecord current;
    bool recordOpen = false;
    unsigned recordLine = 0;
    unsigned tooLongLine = 0;  // the record holding a field past kMaxCsvFieldLength
};

void onField(void* data, size_t length, void* state) {
    auto& parse = *static_cast<ParseState*>(state);
    const char* text = static_cast<const char*>(data);
    // A quoted field can span several lines, each under the limit, yet exceed it in total. The
    // first such record is remembered here, and its field is kept empty instead of copied.
    if (length > kMaxCsvFieldLength && parse.tooLongLine == 0) {
        parse.tooLongLine = parse.recordLine;
        length = 0;
    }
    parse.current.fields.emplace_back(text == nullptr ? "" : std::string(text, length));
}

void onRecordEnd(int, void* state) {
    auto& parse = *static_cast<ParseState*>(state);
    parse.current.line = parse.recordLine;
    bool allEmpty = true;
    for (const std::string& field : parse.current.fields) {
        // Blanks are spaces and tabs only, so a row such as ",  ,\t" counts as empty and is
        // dropped.
        allEmpty = allEmpty && field.find_first_not_of(" \t") == std::string::npos;
    }
    if (!allEmpty) {
        parse.table->records.push_back(std::move(parse.current));
    }
    parse.current = CsvRecord{};
    parse.recordOpen = false;
}

// libcsv trims blanks around unquoted fields; a tab is a blank only when it separates nothing.
int isBlankSpace(unsigned char c) {
    // With a tab separator, a tab must end the field rather than be trimmed as blank space, so
    // only spaces count as blanks.
    return c == ' ' ? 1 : 0;
}
int isBlankSpaceOrTab(unsigned char c) {
    return c == ' ' || c == '\t' ? 1 : 0;
}

bool isLineEnd(char c) {
    return c == '\n' || c == '\r';
}

// The line (from 1) of the first byte that is not UTF-8, or 0 when the text is valid.
unsigned firstInvalidUtf8Line(const std::string& text) {
    unsigned line = 1;
    int32_t i = 0;
    const auto length = static_cast<int32_t>(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    while (i < length) {
        UChar32 c = 0;
        // U8_NEXT advances i over one code point and sets c negative on an ill-formed sequence;
        // only LF counts toward the line number.
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            return line;
        }
        if (c == '\n') {
            ++line;
        }
    }
    return 0;
}

// The end of the physical line that begins at `start`, after its LF, CR LF or CR.
size_t lineEnd(const std::string& text, size_t start) {
    size_t end = start;
    while (end < text.size() && !isLineEnd(text[end])) {
        ++end;
    }
    // For "a\r\nb" with start 0, the loop stops at the CR (index 1), and the CR and LF are both
    // taken, so the result is 3.
    if (end < text.size() && text[end] == '\r') {
        ++end;
    }
    if (end < text.size() && text[end] == '\n') {
        ++end;
    }
    return end;
}

}  // namespace

std::string lineReference(const std::string& fileName, unsigned line) {
    return fileName + " line " + std::to_string(line);
}

bool parseCsvText(const std::string& text, const std::string& fileName, char separator,
                  CsvTable& table, std::string& errorMessage) {
    table = CsvTable{};
    table.fileName = fileName;
    std::string body = text;
    // Only the mark at the very start is removed; its three bytes would otherwise join the first
    // header name.
    if (body.rfind(kByteOrderMark, 0) == 0) {
        body.erase(0, 3);
    }
    if (const unsigned bad = firstInvalidUtf8Line(body); bad != 0) {
        errorMessage = lineReference(fileName, bad) +
                       ": the text is not UTF-8 (save the file as CSV in UTF-8)";
        return false;
    }

    csv_parser parser{};
    // The strict flags make libcsv refuse badly placed quotes, and make csv_fini fail on a quote
    // left open at the end of the text.
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        errorMessage = fileName + ": the CSV reader could not start";
        return false;
    }
    csv_set_delim(&parser, static_cast<unsigned char>(separator));
    csv_set_space_func(&parser, separator == '\t' ? isBlankSpace : isBlankSpaceOrTab);

    ParseState state;
    state.table = &table;
    // Feeding one physical line at a time tells on which line each record begins.
    unsigned line = 1;
    unsigned errorLine = 0;
    for (size_t start = 0; start < body.size(); ++line) {
        const size_t end = lineEnd(body, start);
        // A line that begins with a line break is blank and opens no record. While a record is
        // still open, the next line continues it and does not reset recordLine.
        if (!state.recordOpen && !isLineEnd(body[start])) {
            state.recordOpen = true;
            state.recordLine = line;
        }
        const size_t length = end - start;
        // The length includes the line ending. Refusing long lines before parsing bounds what one
        // call to csv_parse must hold.
        if (length > kMaxCsvFieldLength) {
            errorMessage = lineReference(fileName, line) + ": the line is longer than 1 MiB";
            csv_free(&parser);
            return false;
        }
        // csv_parse returns how many bytes it consumed; fewer than given means it hit a malformed
        // quote on this line.
        if (csv_parse(&parser, body.data() + start, length, onField, onRecordEnd, &state) !=
            length) {
            errorLine = line;
            break;
        }
        start = end;
    }
    // A quote still open at the end: the record that holds it is at fault.
    if (errorLine == 0 && csv_fini(&parser, onField, onRecordEnd, &state) != 0) {
        errorLine = state.recordLine;
    }
    csv_free(&parser);
    // A too-long field is reported before a quote error, because its record line was set first.
    if (state.tooLongLine != 0) {
        errorMessage =
            lineReference(fileName, state.tooLongLine) + ": a field is longer than 1 MiB";
        return false;
    }
    if (errorLine != 0) {
        errorMessage = lineReference(fileName, errorLine) +
                       ": a quoted field is not closed properly (a field with a separator, a "
                       "quote or a line break must be in double quotes, with quotes doubled)";
        return false;
    }
    return true;
}

char detectSeparator(const std::string& text) {
    constexpr std::array<char, 3> kCandidates = {',', ';', '\t'};
    std::array<size_t, 3> counts{};
    bool quoted = false;
    unsigned lines = 0;
    for (size_t i = 0; i < text.size() && lines < 30; ++i) {
        const char c = text[i];
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            ++lines;
        } else if (!quoted) {
            for (size_t k = 0; k < kCandidates.size(); ++k) {
                counts[k] += c == kCandidates[k] ? 1 : 0;
            }
        }
    }
    const auto most = std::max_element(counts.begin(), counts.end());
    // max_element returns the first of equal counts, and the candidates start with ',', so a tie
    // or a text with no separator at all gives a comma.
    return *most == 0 ? ',' : kCandidates[static_cast<size_t>(most - counts.begin())];
}

bool readCsvBytes(const std::string& bytes, const std::string& fileName,
                  const CsvReadOptions& options, CsvTable& table, std::string& errorMessage) {
    SourceText source;
    if (!decodeSourceText(bytes, fileName, options.encoding, source, errorMessage)) {
        return false;
    }
    const char separator = options.separator.value_or(detectSeparator(source.text));
    if (!parseCsvText(source.text, fileName, separator, table, errorMessage)) {
        return false;
    }
    table.separator = separator;
    table.encoding = source.encoding;
    if (!source.note.empty()) {
        table.notes.push_back(source.note);
    }
    return true;
}

bool readCsvFile(const std::string& path, const CsvReadOptions& options, CsvTable& table,
                 std::string& errorMessage) {
    std::string bytes;
    // Short-circuit: when the file cannot be read, the message is readFileBytes' own and nothing
    // is parsed.
    return readFileBytes(path, bytes, errorMessage) &&
           readCsvBytes(bytes, path, options, table, errorMessage);
}

}  // namespace rostrix
