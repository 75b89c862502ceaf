/*
 * Turns a source file's raw bytes into UTF-8 text for the importer. readFileBytes supplies the
 * bytes unchanged; decodeSourceText picks the encoding from the caller's name, a byte order mark,
 * a UTF-8 validity test or the Windows-1252 fallback, in that order, and passes the text through
 * ICU only when it is not already valid UTF-8.
 */
#include "import/SourceText.h"

#include <unicode/ucnv.h>
#include <unicode/utf8.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace rostrix {

namespace {

// U8_NEXT advances i over one character and sets c negative for an ill-formed or truncated
// sequence, so the first bad byte ends the scan; an empty text counts as valid.
bool isValidUtf8(const std::string& text) {
    int32_t i = 0;
    const auto length = static_cast<int32_t>(text.size());
    const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
    while (i < length) {
        UChar32 c = 0;
        U8_NEXT(bytes, i, length, c);
        if (c < 0) {
            return false;
        }
    }
    return true;
}

bool startsWith(const std::string& text, const char* prefix, size_t length) {
    return text.size() >= length && text.compare(0, length, prefix, length) == 0;
}

// Converts with ICU; stops at the first byte sequence the encoding does not define, rather
// than letting a substitution character into a name.
bool convertToUtf8(const std::string& bytes, const char* encoding, std::string& utf8,
                   std::string& problem) {
    UErrorCode status = U_ZERO_ERROR;
    // Both converters are closed by their unique_ptr deleters on every return path below.
    std::unique_ptr<UConverter, void (*)(UConverter*)> from(ucnv_open(encoding, &status),
                                                            ucnv_close);
    if (U_FAILURE(status)) {
        problem = "unknown";
        return false;
    }
    ucnv_setToUCallBack(from.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
    std::unique_ptr<UConverter, void (*)(UConverter*)> to(ucnv_open("UTF-8", &status), ucnv_close);
    if (U_FAILURE(status)) {
        problem = "unknown";
        return false;
    }
    // Room for three UTF-8 bytes per input byte plus some slack; the string is cut back to the
    // bytes actually written once conversion ends.
    utf8.assign(bytes.size() * 3 + 16, '\0');
    char* target = utf8.data();
    const char* source = bytes.data();
    // One call with reset and flush set converts the whole input; the null pivot arguments let ICU
    // use its own pivot buffer.
    ucnv_convertEx(to.get(), from.get(), &target, utf8.data() + utf8.size(), &source,
                   bytes.data() + bytes.size(), nullptr, nullptr, nullptr, nullptr, true, true,
                   &status);
    if (U_FAILURE(status)) {
        problem = "invalid";
        return false;
    }
    utf8.resize(static_cast<size_t>(target - utf8.data()));
    return true;
}

}  // namespace

bool decodeSourceText(const std::string& bytes, const std::string& fileName,
                      const std::string& encoding, SourceText& result, std::string& errorMessage) {
    result = SourceText{};
    std::string body = bytes;
    const char* from = nullptr;
    // A named encoding skips the byte order mark tests, so a mark it carries is converted with the
    // text and removed after conversion.
    if (!encoding.empty()) {
        from = encoding.c_str();
    } else if (startsWith(bytes, "\xEF\xBB\xBF", 3)) {
        body.erase(0, 3);
        from = "UTF-8";
    } else if (startsWith(bytes, "\xFF\xFE", 2)) {
        body.erase(0, 2);
        from = "UTF-16LE";
    } else if (startsWith(bytes, "\xFE\xFF", 2)) {
        body.erase(0, 2);
        from = "UTF-16BE";
    } else if (isValidUtf8(bytes)) {
        from = "UTF-8";
    } else {
        from = "windows-1252";
        result.note = fileName +
                      ": the text is not UTF-8; read as Windows-1252 (name another encoding with "
                      "--encoding)";
    }
    result.encoding = from;
    // Text that is already valid UTF-8 is moved in without conversion; a UTF-8 mark followed by
    // invalid bytes falls through to ICU, which stops and yields the "not valid UTF-8" message.
    if (result.encoding == "UTF-8" && isValidUtf8(body)) {
        result.text = std::move(body);
        return true;
    }
    std::string problem;
    if (!convertToUtf8(body, from, result.text, problem)) {
        // A converter that cannot be opened is blamed on the --encoding name; a failed conversion
        // names the file and, when the encoding was guessed, asks for --encoding.
        errorMessage = problem == "unknown"
                           ? "--encoding " + encoding + ": no such encoding"
                           : fileName + ": the text is not valid " + result.encoding +
                                 (encoding.empty() ? " (name its encoding with --encoding)" : "");
        return false;
    }
    // A byte order mark kept by a named encoding is not part of the first header.
    if (result.text.rfind("\xEF\xBB\xBF", 0) == 0) {
        result.text.erase(0, 3);
    }
    return true;
}

bool readFileBytes(const std::string& path, std::string& bytes, std::string& errorMessage) {
    // Binary mode keeps the bytes as stored, CR LF and byte order marks included; an empty file
    // gives empty bytes and true.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errorMessage = path + ": the file cannot be opened";
        return false;
    }
    std::ostringstream content;
    content << in.rdbuf();
    bytes = content.str();
    return true;
}

}  // namespace rostrix
