#include "import/NameFolding.h"

#include <unicode/translit.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace rostrix {

namespace {

// Accents come off letters (NFD, marks removed), other Latin letters become their ASCII
// spelling (ø to o, ß to ss), and everything is lower-cased.
const icu::Transliterator* asciiFolder() {
    static const std::unique_ptr<icu::Transliterator> folder = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Transliterator> made(icu::Transliterator::createInstance(
            "NFD; [:Nonspacing Mark:] Remove; NFC; Any-Latin; Latin-ASCII; Lower", UTRANS_FORWARD,
            status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return folder.get();
}

std::string toAsciiLower(const std::string& text) {
    // Most names are plain ASCII, where the transliteration is lower-casing; it is skipped there,
    // as it costs microseconds a name and league tables have many thousand rows.
    if (std::all_of(text.begin(), text.end(),
                    [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        std::string lower = text;
        for (char& c : lower) {
            c = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
        return lower;
    }
    icu::UnicodeString unicode = icu::UnicodeString::fromUTF8(text);
    if (const icu::Transliterator* folder = asciiFolder()) {
        folder->transliterate(unicode);
    } else {
        unicode.toLower();
    }
    std::string result;
    unicode.toUTF8String(result);
    return result;
}

// "Last, First" (one comma) becomes "First Last"; other names stay as they are.
std::string firstNameFirst(const std::string& name) {
    const size_t comma = name.find(',');
    if (comma == std::string::npos || name.find(',', comma + 1) != std::string::npos) {
        return name;
    }
    return name.substr(comma + 1) + " " + name.substr(0, comma);
}

}  // namespace

std::string foldName(const std::string& name) {
    const std::string lower = toAsciiLower(firstNameFirst(name));
    std::string key;
    bool pendingBlank = false;
    for (char c : lower) {
        const bool letterOrDigit = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        if (letterOrDigit) {
            if (pendingBlank && !key.empty()) {
                key += ' ';
            }
            pendingBlank = false;
            key += c;
        } else if (c != '\'' && c != '.') {
            pendingBlank = true;
        }
    }
    return key;
}

std::string withoutGenerationalSuffix(const std::string& key) {
    static const char* const kSuffixes[] = {" jr", " sr", " ii", " iii", " iv"};
    for (const char* suffix : kSuffixes) {
        const std::string ending(suffix);
        if (key.size() > ending.size() &&
            key.compare(key.size() - ending.size(), ending.size(), ending) == 0) {
            return key.substr(0, key.size() - ending.size());
        }
    }
    return key;
}

size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<size_t> previous(b.size() + 1);
    std::vector<size_t> current(b.size() + 1);
    for (size_t j = 0; j <= b.size(); ++j) {
        previous[j] = j;
    }
    for (size_t i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (size_t j = 1; j <= b.size(); ++j) {
            const size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution});
        }
        std::swap(previous, current);
    }
    return previous[b.size()];
}

}  // namespace rostrix
