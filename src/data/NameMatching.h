#pragma once

namespace rostrix {

// How the roster entries of one name share the entries of that name in a weekly file.
enum class NameMatching {
    // Every roster entry of the name takes the file's first entry of it (player info).
    FirstEntry,
    // Within a position, the n-th roster entry of the name takes the file's n-th entry of it;
    // an entry is used once (statistics).
    OneEntryEach,
};

}  // namespace rostrix
