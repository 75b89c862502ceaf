#pragma once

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
};

// Parses `text`, UTF-8 with or without a byte order mark, lines ended by LF, CR LF or CR.
// `separator` is ',', ';' or '\t'. On failure returns false with `errorMessage` naming the
// file and line ("players.csv line 3: ...").
bool parseCsvText(const std::string& text, const std::string& fileName, char separator,
                  CsvTable& table, std::string& errorMessage);

// Reads and parses a file; the message names the file as `path` was given.
bool readCsvFile(const std::string& path, char separator, CsvTable& table,
                 std::string& errorMessage);

// Where a message names a file, it names it as the user typed it.
std::string lineReference(const std::string& fileName, unsigned line);

}  // namespace rostrix
