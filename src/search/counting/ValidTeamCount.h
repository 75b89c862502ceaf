#pragma once

#include "search/CancelFlag.h"
#include "search/ExactCount.h"
#include "search/engine/CapTest.h"
#include "search/engine/SearchEngines.h"
#include "search/engine/SearchProblem.h"
#include "search/engine/SumAccuracy.h"
#include "search/engine/WorkProgress.h"

namespace rostrix {

// Counts the teams whose cost, added in the search's own order, is within the cap, when some
// teams are and some are not. The methods are tried in this order; each gives up when it does
// not suit the costs or would take too long or too much memory, and the next one is tried.
// A step is the greatest common divisor of the costs above each position's cheapest candidate
// (25,000 for salaries like 1,225,000 and 475,000; 1 for whole dollars). Figures for the
// season pool (250/350/250/50 players picking 2/4/3/1, 2.46e21 teams) unless said otherwise.
//
// 1. By cost in steps, with tables (counting/StepTableCount.h): whole costs with exact sums;
//    each position's index sets are tabulated by cost in steps and the tables combined up to
//    the cap. Time grows with positions x candidates x picks x steps to the cap plus the
//    table combinations (at most 4e8), not with the number of teams: 0.065 s, 14.2 MiB.
//    Memory: at most maxCostTableEntries counts of 16 bytes (32 MiB).
// 2. A few costs off the others' steps set apart (counting/OffStepCount.h): whole costs of
//    which at most 16 candidates (salaries a dollar off, or a few odd dollars among steps of
//    25,000) keep the step too fine for the tables; those off their position's common residue
//    are set apart, the others tabulated once in their coarser step for every number of
//    picks, and every way of taking the few reads the same tables: 0.2 s of processor time
//    with ten odd-dollar costs.
// 3. By frequencies (counting/FrequencyCount.h) or by cost with transforms
//    (counting/TransformCount.h), whichever has less work, when that is below the work of 4
//    (a comparison of 4 takes about as long as 8 butterflies of a transform): whole costs
//    however fine the step.
//    By frequencies: the teams' generating polynomial at the N-th roots of unity, N above the
//    dearest team's cost in steps, eight blocks of 512 roots at a time; each position's power
//    sums from one short transform of its costs each, its elementary symmetric value by
//    Newton's identities, times the sum of z^-s up to the cap; modulo two primes with a
//    bracket from coarse counts (or three). Time grows with the dearest team's cost in steps
//    times the picks added up, not with the cap: 2.5 s on two cores (5 s of processor time) in whole
//    dollars (92 million steps), a few MiB.
//    By cost with transforms: the positions in three groups; two convolved by
//    number-theoretic transforms in blocks of 2^20 steps, the blocks of one group transformed
//    once and kept a chunk at a time, those of the other once per chunk, on two threads; the
//    third tallied window by window. Time grows with the steps from the cheapest team to the
//    cap times the chunks: about 9 s of processor time in whole dollars (30 million to the
//    cap), most of it tallying the 6e8 sets of the position picking 4; it wins when the cap is
//    near the cheapest team. Memory: at most 160 MiB a thread (about 400 MiB peak).
// 4. Sorted sums of one group (counting/SortedSumCounter.h): any finite costs. The positions
//    in two groups; the cost sums of one are sorted (at most maxGroupSize, 20 bytes each:
//    40 MiB) and every team of the other counts its partners by binary search. Sums so near
//    the cap that the order of addition decides are settled team by team, or, beyond
//    maxUnclearCosts of them, by following that order for all teams at once
//    (counting/RunningCostCount.h, at most maxRunningCosts running costs). Time grows with
//    the number of teams: about 5 s for 1.08e13 teams in cents (8.4 MiB), a minute at 1e14.
//
// With people listed at several positions (SearchProblem::people) a team holding one twice is
// not valid. When costs are whole, or every team is within the cap, the people are sorted into
// classes by the positions they are listed at and each way of taking from the classes is
// counted as above as a problem without shared people (counting/PeopleClassCount.h): at most
// (picks + 1)^2 problems for two positions, 15 for centres picking 2 and wingers 4; with costs
// too fine for the tables all of them at once by frequencies, when cheaper than 4. Otherwise,
// or when a person costs differently at two positions or is listed twice at one, the sorted
// sums of 4 count them with each group of positions sharing people on one side.
//
// The count is meaningless once a cancel was requested. The long methods (3 and 4) tell
// `progress` how far they have come.
[[nodiscard]] ExactCount countValidTeams(const SearchProblem& problem, const CapTest& cap,
                                         const SumAccuracy& costs, const FastSearchOptions& options,
                                         const CancelFlag* cancel,
                                         WorkProgress* progress = nullptr);

}  // namespace rostrix
