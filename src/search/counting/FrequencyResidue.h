#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "search/CancelFlag.h"
#include "search/counting/FrequencyLayout.h"
#include "search/counting/FrequencyProblem.h"

namespace rostrix {

// The number of teams of `problem` within its cap, modulo the layout's prime, from the values
// of the teams' generating polynomial F(x) = prod over groups of (sum over terms of ways x prod
// over classes of e_taken(x^cost : the class's costs)) at every N-th root of unity z:
//   count = (1/N) sum_z F(z) (1 + z^-1 + ... + z^-cap),
// true while no team costs N or more. Nothing of length N is held: the roots are taken a block
// at a time (z = w^k1 v^k2 for one k1 and every k2, w a primitive N-th root and v the
// blockLength-th root of ModularTransform), each class's power sums at the block's roots come
// from one transform each of the few costs (the six-step split: the cost n adds w^(n k1) at
// n modulo blockLength), and the elementary symmetric values from Newton's identities. Eight
// blocks are taken side by side, so that every step works on whole AVX2 registers; the batches
// of eight are shared out to `workers` threads, each holding about (2 x power sums + 5) x 8 x
// blockLength values.
//
// `report` is told the share of the blocks done, from the calling thread. nullopt once a
// cancel was requested.
[[nodiscard]] std::optional<std::uint32_t> frequencyResidue(
    const FrequencyProblem& problem, const FrequencyLayout& layout, unsigned workers,
    const CancelFlag* cancel, const std::function<void(double)>& report);

}  // namespace rostrix
