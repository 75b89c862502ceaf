#pragma once

#include <string>

namespace rostrix {

// A source file's bytes turned into UTF-8 text, and how they were read.
struct SourceText {
    std::string text;      // UTF-8, without a byte order mark
    std::string encoding;  // "UTF-8", "UTF-16LE", "UTF-16BE", "windows-1252" or the name given
    std::string note;      // one line for the user when the encoding was guessed, else empty
};

// Reads `bytes` as `encoding` when one is named (any name ICU knows), else by its byte order
// mark (UTF-8, UTF-16 LE or BE), else as UTF-8 when it is valid UTF-8, else as Windows-1252 (what
// spreadsheets on Windows save as "CSV") with a note. Fails with a message naming `fileName`
// when the encoding is unknown or the bytes cannot be read in it.
bool decodeSourceText(const std::string& bytes, const std::string& fileName,
                      const std::string& encoding, SourceText& result, std::string& errorMessage);

// The whole file as bytes; false with "<path>: the file cannot be opened".
bool readFileBytes(const std::string& path, std::string& bytes, std::string& errorMessage);

}  // namespace rostrix
