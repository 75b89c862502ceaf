/*
 * Compares two engine runs field by field. runEngine gives each engine a fresh stream set to fixed
 * notation with precision 0. It records the text written and the float field and precision the
 * stream has after the run. expectSameRun then requires the same counts, cancellation, text,
 * stream state and kept teams, with costs and points equal bit for bit.
 */
#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <sstream>
#include <string>

#include "search/ExactCount.h"
#include "search/engine/SearchProblem.h"

namespace rostrix {

// One engine run: its outcome, the text it printed and the stream state it left.
struct EngineRun {
    SearchOutcome outcome;
    std::string text;
    std::ios_base::fmtflags floatField{};
    std::streamsize precision = 0;
};

template <class Engine>
EngineRun runEngine(const SearchProblem& problem, Engine engine) {
    std::ostringstream out;
    out << std::fixed;
    out.precision(0);
    EngineRun run;
    run.outcome = engine(problem, out);
    run.text = out.str();
    // Only the float field bits are kept, so other format flags do not take part in the
    // comparison.
    run.floatField = out.flags() & std::ios_base::floatfield;
    run.precision = out.precision();
    return run;
}

// Comparing bit patterns tells 0.0 from -0.0 and gives no tolerance for rounding differences
// between engines.
inline std::uint64_t bitsOf(double value) {
    return std::bit_cast<std::uint64_t>(value);
}

// Field by field, totals bit for bit.
inline void expectSameRun(const EngineRun& expected, const EngineRun& actual) {
    // Counts are compared as decimal text, so a failure prints all their digits.
    EXPECT_EQ(decimalText(expected.outcome.tried), decimalText(actual.outcome.tried));
    EXPECT_EQ(decimalText(expected.outcome.valid), decimalText(actual.outcome.valid));
    EXPECT_EQ(expected.outcome.cancelled, actual.outcome.cancelled);
    EXPECT_EQ(expected.text, actual.text);
    EXPECT_EQ(expected.floatField, actual.floatField);
    EXPECT_EQ(expected.precision, actual.precision);
    // ASSERT stops here on a size mismatch, so the loop below never reads past the shorter list.
    ASSERT_EQ(expected.outcome.teams.size(), actual.outcome.teams.size());
    for (std::size_t t = 0; t < expected.outcome.teams.size(); ++t) {
        const KeptTeam& want = expected.outcome.teams[t];
        const KeptTeam& got = actual.outcome.teams[t];
        EXPECT_EQ(want.selection, got.selection) << "team " << t;
        EXPECT_EQ(bitsOf(want.totalCost), bitsOf(got.totalCost)) << "team " << t;
        EXPECT_EQ(bitsOf(want.totalPoints), bitsOf(got.totalPoints)) << "team " << t;
    }
}

}  // namespace rostrix
