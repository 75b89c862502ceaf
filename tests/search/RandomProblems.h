#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "search/engine/SearchProblem.h"

namespace rostrix {

// Random search problems of a few thousand teams at most, built to hit the corners of the
// search: many equal values, duplicate candidates, sums whose rounding depends on the order of
// addition, caps at exact team sums, negative values and caps that no team meets.
SearchProblem randomProblem(std::mt19937_64& rng, std::uint64_t maxTeams);

// A random problem of the given shape with realistic whole costs, or with costs in tenths, and
// fractional points; its cap is the cost of a random team.
SearchProblem randomProblemOfShape(std::mt19937_64& rng, const std::vector<unsigned>& picks,
                                   const std::vector<unsigned>& counts, bool tenths);

// Costs drawn uniformly from the whole numbers cheapest..dearest, every point 1, no cap set: for
// the counting methods, which the points do not concern.
SearchProblem randomWholeCosts(std::mt19937_64& rng, const std::vector<unsigned>& picks,
                               const std::vector<unsigned>& counts, int cheapest, int dearest);

// Makes some candidates the same person as a candidate at another position (at two or three
// positions), with the same cost and points as a person has wherever he is listed, or now and
// then a different cost; sometimes one person is listed twice at one position.
void shareRandomPeople(std::mt19937_64& rng, SearchProblem& problem);

}  // namespace rostrix
