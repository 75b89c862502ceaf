#pragma once

#include <cstdint>
#include <random>

#include "SearchProblem.h"

// Random search problems of a few thousand teams at most, built to hit the corners of the
// search: many equal values, duplicate candidates, sums whose rounding depends on the order of
// addition, caps at exact team sums, negative values and caps that no team meets.
SearchProblem randomProblem(std::mt19937_64& rng, std::uint64_t maxTeams);
