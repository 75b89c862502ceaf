#pragma once

#include <string>

namespace rostrix {

// The weekly files <stem>1.txt, <stem>2.txt, ... of a pool, read in order. The series ends at
// the first file that is not a regular file that can be read, and in any case after
// kMaxWeeklyFiles files, so that a damaged pool folder can never make a load run without end.
class WeeklyFileSeries {
public:
    // More weeks than any season has; the files past it are not read.
    static constexpr unsigned kMaxWeeklyFiles = 1000;

    WeeklyFileSeries(std::string directory, const char* stem);

    // The whole content of the next file; false when the series has ended.
    bool next(std::string& content);

    // How many files next() will still give, as far as they are there now.
    unsigned filesAhead() const;

    // The console line (with its LF) that tells where the series ended, for an operation whose
    // message for a missing file is `complaint` ("loadTeams: Couldn't open "): the complaint
    // and the path of the first missing file, which is part of every normal load.
    std::string endLine(const std::string& complaint) const;

private:
    std::string directory;
    const char* stem;
    unsigned number = 0;  // of the file read last
};

}  // namespace rostrix
