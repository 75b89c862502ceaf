#pragma once

#include <optional>
#include <string>
#include <vector>

namespace rostrix {

// One record of a CSV file and the line of the file on which it begins (from 1).
struct CsvRecord {
    unsigned line = 0;
    std::vector<std::string> fields;
};

// The records of a CSV file (RFC 4180: quoted fields may hold separators, doubled quotes and
// line breaks). Records whose fields are all empty, such as the blank rows a spreadsheet
// leaves at the end, are dropped.
struct CsvTable {
    std::string fileName;  // as named in messages
    std::vector<CsvRecord> records;
    char separator = ',';
    std::string encoding = "UTF-8";
    std::vector<std::string> notes;  // how the file was read, when it was guessed
};

// Fields and physical lines longer than this are refused: no table a person keeps has them,
// and reading them would take memory without bound.
constexpr size_t kMaxCsvFieldLength = size_t{1} << 20;

// How to read a source file: the separator and the encoding are found from the file unless
// given.
struct CsvReadOptions {
    std::optional<char> separator;
    std::string encoding;  // a name ICU knows, or empty
};

// The separator a text uses: of tab, ';' and ',', the one found most often outside quotes in
// its first lines (a comma on a tie, as CSV means).
char detectSeparator(const std::string& text);

// Parses `text`, UTF-8 with or without a byte order mark, lines ended by LF, CR LF or CR.
// `separator` is ',', ';' or '\t'. On failure returns false with `errorMessage` naming the
// file and line ("players.csv line 3: ...").
bool parseCsvText(const std::string& text, const std::string& fileName, char separator,
                  CsvTable& table, std::string& errorMessage);

// Reads, decodes (SourceText) and parses a file; the message names the file as `path` was
// given.
bool readCsvFile(const std::string& path, const CsvReadOptions& options, CsvTable& table,
                 std::string& errorMessage);
// The same from bytes already read, as a window that was handed a file or pasted text has them.
bool readCsvBytes(const std::string& bytes, const std::string& fileName,
                  const CsvReadOptions& options, CsvTable& table, std::string& errorMessage);

// Where a message names a file, it names it as the user typed it.
std::string lineReference(const std::string& fileName, unsigned line);

}  // namespace rostrix
