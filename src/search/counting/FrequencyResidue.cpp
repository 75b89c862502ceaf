#include "search/counting/FrequencyResidue.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <thread>
#include <vector>

#include "search/counting/ModularArithmetic.h"
#include "search/counting/ModularTransform.h"
#include "search/counting/PointwiseKernels.h"

namespace rostrix {

namespace {

using Word = std::uint32_t;

// A class's costs as the blocks use them: the power sums up to `most` are needed. At the roots
// z = w^k1 v^k2, z^(t cost) = w^(k1 t cost) u^(k2 t' cost) with t = 2^a t', t' odd, and u = v^(2^a)
// a root of unity of order blockLength / 2^a: so p_t is a transform of that length, of the
// values w^(k1 t cost) at slots t' cost modulo the length, its values repeated 2^a times.
struct ClassPlan {
    const std::vector<std::int64_t>* costs = nullptr;
    unsigned most = 0;
    std::vector<std::uint32_t> slots;  // [(t - 1) x candidates + j]
    // Only e_most is wanted (a position of its own) and most <= 4: most! e_most by a closed
    // form, the factor most! taken out of the count at the end.
    bool direct = false;
};

// The a of t = 2^a t', at most such that the transform keeps 2 roots.
unsigned halvings(unsigned t, unsigned logBlock) {
    return std::min(static_cast<unsigned>(std::countr_zero(t)), logBlock - 1);
}

// What every worker reads: the prime, the transform, the roots the cap's sum needs, the
// classes' slots and the terms' ways.
struct Shared {
    const FrequencyProblem& problem;
    const FrequencyLayout& layout;
    Modulus mod;
    // transforms[a]: of blockLength / 2^a roots, for the power sums p_t with 2^a dividing t.
    std::vector<ModularTransform> transforms;
    Word one;
    std::vector<ClassPlan> classes;
    std::vector<Word> inverses;           // 1/m in Montgomery's form, m up to the most taken
    std::vector<std::vector<Word>> ways;  // per group and term, in Montgomery's form
    std::vector<Word> inverseRoots;       // per slot, v^-k2
    std::vector<Word> capRoots;           // per slot, v^(-k2 (cap + 1))
};

Word montgomeryPower(const Modulus& mod, std::uint32_t base, std::uint64_t exponent) {
    return mod.montgomeryForm(power(base, exponent, mod.p));
}

// base^exponent with base and result in Montgomery's form: its products are a few times
// cheaper than those of power(), which divide.
Word powerInForm(const Modulus& mod, Word base, std::uint64_t exponent, Word one) {
    Word result = one;
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1) {
            result = mod.multiply(result, base);
        }
        base = mod.multiply(base, base);
    }
    return result;
}

// The transform of one value `one` at `slot`: the block's roots v^(slot k2) in its order.
std::vector<Word> rootsAtSlot(const Shared& shared, std::size_t slot) {
    std::vector<Word> values(shared.layout.blockLength, 0);
    values[slot] = shared.one;
    shared.transforms.front().forward(values.data());
    return values;
}

constexpr std::size_t kLanes = 8;

// Batches a thread takes at once: moving the running powers to the first of them costs about a
// tenth of a batch.
constexpr std::size_t kRunBatches = 32;

// One worker's arrays and its running powers. A batch is eight blocks k1 = 8 b + l side by
// side, value k2 of block l at 8 k2 + l, so that the transforms and products work on rows of
// eight.
class BatchWorker {
public:
    explicit BatchWorker(const Shared& shared)
        : s(shared), mod(shared.mod), rows(shared.layout.blockLength), length(kLanes * rows) {
        const std::uint64_t n = s.layout.length;
        const std::uint32_t root = s.layout.root;
        for (const ClassPlan& plan : s.classes) {
            powers.emplace_back(plan.most * length);
            elementary.emplace_back(plan.most > 1 ? (plan.most - 1) * length : 0);
            std::vector<Word> costRoot;
            std::vector<Word> step;
            for (const std::int64_t cost : *plan.costs) {
                costRoot.push_back(
                    montgomeryPower(mod, root, static_cast<std::uint64_t>(cost) % n));
                step.push_back(powerInForm(mod, costRoot.back(), kLanes, s.one));
            }
            bases.emplace_back(kLanes * step.size());
            costRoots.push_back(std::move(costRoot));
            steps.push_back(std::move(step));
        }
        inverseRoot = power(root, n - 1, mod.p);
        const std::uint64_t capShift = (static_cast<std::uint64_t>(s.problem.cap) + 1) % n;
        capRoot = power(inverseRoot, capShift, mod.p);
        groupValues.resize(s.problem.groups.size());
        for (std::vector<Word>* array : {&denominators, &numerators, &prefix, &sums}) {
            array->assign(length, 0);
        }
    }

    // Sets the running powers to batch b: w^(cost k1) and w^-k1, w^(-k1 (cap + 1)) for its
    // blocks k1 = 8 b + l; countBatch() then moves them on one batch at a time.
    void seek(std::size_t batch) {
        const std::uint64_t first = kLanes * batch;
        for (std::size_t c = 0; c < s.classes.size(); ++c) {
            std::vector<Word>& base = bases[c];
            for (std::size_t j = 0; j < costRoots[c].size(); ++j) {
                Word value = powerInForm(mod, costRoots[c][j], first, s.one);
                const Word laneStep = costRoots[c][j];
                for (std::size_t l = 0; l < kLanes; ++l) {
                    base[kLanes * j + l] = value;
                    value = mod.multiply(value, laneStep);
                }
            }
        }
        for (std::size_t l = 0; l < kLanes; ++l) {
            blockRoots[l] = montgomeryPower(mod, inverseRoot, first + l);
            blockCapRoots[l] = montgomeryPower(mod, capRoot, first + l);
        }
        blockRootStep = montgomeryPower(mod, inverseRoot, kLanes);
        blockCapRootStep = montgomeryPower(mod, capRoot, kLanes);
    }

    // Adds the share of batch `batch` of the count to the sums and moves on to the next batch;
    // only the first `blocks` of its eight blocks count (the last batch may have fewer).
    void countBatch(std::size_t batch, std::size_t blocks) {
        fillPowerSums();
        for (std::size_t c = 0; c < s.classes.size(); ++c) {
            newtonIdentities(c);
        }
        std::vector<const Word*> factors;
        for (std::size_t g = 0; g < s.problem.groups.size(); ++g) {
            if (const Word* factor = groupFactor(g, factors.size())) {
                factors.push_back(factor);
            }
        }
        // (1 - z^-(cap + 1)) / (1 - z^-1), the sum of z^-s for s = 0 to cap; at z = 1 (k1 = 0
        // and v^k2 = 1) it is cap + 1.
        pointwise::oneMinusOuter(mod, denominators.data(), s.inverseRoots.data(), blockRoots, s.one,
                                 rows);
        pointwise::oneMinusOuter(mod, numerators.data(), s.capRoots.data(), blockCapRoots, s.one,
                                 rows);
        // z = 1 is in lane 0 of batch 0 (k1 = 0). Lanes past the last block may have a z = 1
        // too; each lane is a chain of the inversion of its own, and they do not count.
        std::size_t unity = length;
        for (std::size_t r = 0; batch == 0 && r < rows; ++r) {
            if (denominators[kLanes * r] == 0) {
                unity = kLanes * r;
                denominators[unity] = s.one;
            }
        }
        pointwise::invert(mod, denominators.data(), denominators.data(), prefix.data(), length);
        if (unity < length) {
            const auto terms = static_cast<std::uint64_t>(s.problem.cap) + 1;
            numerators[unity] = mod.montgomeryForm(static_cast<Word>(terms % mod.p));
            denominators[unity] = s.one;
        }
        for (std::size_t r = 0; blocks < kLanes && r < rows; ++r) {
            std::fill(numerators.begin() + static_cast<std::ptrdiff_t>(kLanes * r + blocks),
                      numerators.begin() + static_cast<std::ptrdiff_t>(kLanes * (r + 1)), 0);
        }
        factors.push_back(numerators.data());
        factors.push_back(denominators.data());
        pointwise::multiplyAddProduct(mod, sums.data(), factors.data(), factors.size(), length);
        for (std::size_t l = 0; l < kLanes; ++l) {
            blockRoots[l] = mod.multiply(blockRoots[l], blockRootStep);
            blockCapRoots[l] = mod.multiply(blockCapRoots[l], blockCapRootStep);
        }
    }

    // The sum of the batch sums so far, in Montgomery's form.
    [[nodiscard]] Word total() const {
        Word result = 0;
        for (const Word value : sums) {
            result = mod.add(result, value);
        }
        return result;
    }

private:
    // The t-th power sum at the batch's roots: w^(t cost k1) at the cost's row, transformed.
    void fillPowerSums() {
        for (std::size_t c = 0; c < s.classes.size(); ++c) {
            const ClassPlan& plan = s.classes[c];
            if (plan.most == 0) {
                continue;
            }
            std::vector<Word>& sumsOfClass = powers[c];
            for (unsigned t = 1; t <= plan.most; ++t) {
                // Only the rows of its transform: p_t for even t is shorter.
                Word* sum = sumsOfClass.data() + (t - 1) * length;
                std::fill(sum, sum + (length >> halvings(t, s.layout.logBlock)), 0);
            }
            pointwise::addPowerRows(mod, sumsOfClass.data(), length, plan.slots.data(),
                                    bases[c].data(), steps[c].data(), plan.costs->size(),
                                    plan.most);
            for (unsigned t = 1; t <= plan.most; ++t) {
                s.transforms[halvings(t, s.layout.logBlock)].forwardEightfold(sumsOfClass.data() +
                                                                              (t - 1) * length);
            }
        }
    }

    const Word* powerSum(std::size_t c, unsigned t) const {
        return powers[c].data() + (t - 1) * length;
    }
    // e_m of class c, m >= 1 (e_1 is the first power sum).
    const Word* elementaryValues(std::size_t c, unsigned m) const {
        return m == 1 ? powerSum(c, 1) : elementary[c].data() + (m - 2) * length;
    }

    // m e_m = sum over t = 1..m of (-1)^(t-1) e_(m-t) p_t, with e_0 = 1.
    void newtonIdentities(std::size_t c) {
        const unsigned most = s.classes[c].most;
        std::vector<const Word*> lower;
        std::vector<const Word*> sumsOfClass;
        // Row r of the forward order holds the value at root index bit-reversed r, whose
        // remainder modulo the length of a transform 2^a times shorter is at its row r >> a.
        std::vector<unsigned> shifts;
        for (unsigned m = 1; m <= most; ++m) {
            sumsOfClass.push_back(powerSum(c, m));
            shifts.push_back(halvings(m, s.layout.logBlock));
        }
        if (s.classes[c].direct) {
            pointwise::scaledElementary(mod, elementary[c].data() + (most - 2) * length,
                                        sumsOfClass.data(), shifts.data(), most, length);
            return;
        }
        for (unsigned m = 1; m <= most; ++m) {
            if (m >= 2) {
                pointwise::newtonStep(mod, elementary[c].data() + (m - 2) * length, lower.data(),
                                      sumsOfClass.data(), shifts.data(), m, s.inverses[m], length);
            }
            lower.push_back(elementaryValues(c, m));
        }
    }

    // The group's values at the batch's roots: sum over terms of ways x prod e_taken; nullptr
    // for a group that takes no one.
    const Word* groupFactor(std::size_t g, std::size_t buffer) {
        const FrequencyProblem::Group& group = s.problem.groups[g];
        const std::vector<Word>& ways = s.ways[g];
        std::vector<const Word*> factors;
        std::vector<std::size_t> firstFactors;
        for (std::size_t t = 0; t < group.terms.size(); ++t) {
            firstFactors.push_back(factors.size());
            for (std::size_t c = 0; c < group.classes.size(); ++c) {
                if (group.terms[t].taken[c] > 0) {
                    factors.push_back(elementaryValues(group.classes[c], group.terms[t].taken[c]));
                }
            }
            if (factors.size() == firstFactors.back()) {
                return nullptr;  // the group takes no one
            }
        }
        firstFactors.push_back(factors.size());
        if (group.terms.size() == 1 && factors.size() == 1 && ways.front() == s.one) {
            return factors.front();
        }
        std::vector<Word>& values = groupValues[buffer];
        values.resize(length);
        pointwise::sumOfProducts(mod, values.data(), factors.data(), firstFactors.data(),
                                 ways.data(), group.terms.size(), s.one, length);
        return values.data();
    }

    const Shared& s;
    Modulus mod;
    std::size_t rows;                           // roots of one block
    std::size_t length;                         // values of one array: eight blocks
    std::vector<std::vector<Word>> powers;      // per class, its power sums one after the other
    std::vector<std::vector<Word>> elementary;  // per class, e_2 to e_most
    std::vector<std::vector<Word>> bases;       // per class, candidate and lane, w^(cost k1)
    std::vector<std::vector<Word>> costRoots;   // per class and candidate, w^cost
    std::vector<std::vector<Word>> steps;       // w^(8 cost), to the next batch
    std::uint32_t inverseRoot = 0;              // w^-1 and w^-(cap + 1), plain
    std::uint32_t capRoot = 0;
    Word blockRoots[kLanes] = {};  // per lane, w^-k1
    Word blockRootStep = 0;
    Word blockCapRoots[kLanes] = {};  // w^(-k1 (cap + 1))
    Word blockCapRootStep = 0;
    std::vector<std::vector<Word>> groupValues;  // per group needing its own, its values
    std::vector<Word> denominators;
    std::vector<Word> numerators;
    std::vector<Word> prefix;
    std::vector<Word> sums;
};

// The highest power sum each class needs: the most any term takes from it.
std::vector<ClassPlan> planClasses(const FrequencyProblem& problem, const FrequencyLayout& layout) {
    std::vector<ClassPlan> plans(problem.classes.size());
    for (std::size_t c = 0; c < problem.classes.size(); ++c) {
        plans[c].costs = &problem.classes[c];
    }
    for (const FrequencyProblem::Group& group : problem.groups) {
        for (const FrequencyProblem::Term& term : group.terms) {
            for (std::size_t c = 0; c < group.classes.size(); ++c) {
                ClassPlan& plan = plans[group.classes[c]];
                plan.most = std::max(plan.most, term.taken[c]);
            }
        }
    }
    for (const FrequencyProblem::Group& group : problem.groups) {
        if (group.classes.size() == 1 && group.terms.size() == 1 && group.terms[0].ways == 1) {
            ClassPlan& plan = plans[group.classes[0]];
            plan.direct = plan.most >= 2 && plan.most <= 4;
        }
    }
    for (ClassPlan& plan : plans) {
        for (unsigned t = 1; t <= plan.most; ++t) {
            const unsigned a = halvings(t, layout.logBlock);
            const std::uint64_t roots = layout.blockLength >> a;
            for (const std::int64_t cost : *plan.costs) {
                const std::uint64_t at = (t >> a) * static_cast<std::uint64_t>(cost) % roots;
                plan.slots.push_back(static_cast<std::uint32_t>(at));
            }
        }
    }
    return plans;
}

}  // namespace

std::optional<std::uint32_t> frequencyResidue(const FrequencyProblem& problem,
                                              const FrequencyLayout& layout, unsigned workers,
                                              const CancelFlag* cancel,
                                              const std::function<void(double)>& report) {
    const Modulus mod = modulusOf(layout.p);
    Shared shared{problem, layout, mod, {}, mod.montgomeryForm(1), planClasses(problem, layout),
                  {},      {},     {},  {}};
    unsigned most = 1;
    for (const ClassPlan& plan : shared.classes) {
        most = std::max(most, plan.most);
    }
    for (unsigned a = 0; a <= halvings(std::bit_floor(most), layout.logBlock); ++a) {
        shared.transforms.push_back(ModularTransform::forPrime(layout.logBlock - a, layout.p));
    }
    shared.inverses.assign(most + 1, 0);
    for (unsigned m = 1; m <= most; ++m) {
        shared.inverses[m] = montgomeryPower(mod, m, layout.p - 2);
    }
    for (const FrequencyProblem::Group& group : problem.groups) {
        std::vector<Word> ways;
        for (const FrequencyProblem::Term& term : group.terms) {
            ways.push_back(mod.montgomeryForm(static_cast<Word>(term.ways % layout.p)));
        }
        shared.ways.push_back(std::move(ways));
    }
    const std::size_t length = layout.blockLength;
    const std::uint64_t capShift = (static_cast<std::uint64_t>(problem.cap) + 1) % length;
    shared.inverseRoots = rootsAtSlot(shared, length - 1);
    shared.capRoots = rootsAtSlot(shared, static_cast<std::size_t>((length - capShift) % length));

    const std::size_t batches = (layout.blocks + kLanes - 1) / kLanes;
    workers = static_cast<unsigned>(std::clamp<std::size_t>(workers, 1, batches));
    std::atomic<std::size_t> done{0};
    std::atomic<bool> stop{false};
    std::vector<Word> totals(workers, 0);
    // Runs of consecutive batches, each taken by whichever thread is free: a thread slowed by
    // other work on its core takes fewer.
    std::atomic<std::size_t> nextRun{0};
    const auto work = [&](unsigned worker) {
        BatchWorker batch(shared);
        for (std::size_t run = nextRun++; run * kRunBatches < batches; run = nextRun++) {
            const std::size_t first = run * kRunBatches;
            batch.seek(first);
            for (std::size_t b = first; b < std::min(first + kRunBatches, batches); ++b) {
                if (stop.load(std::memory_order_relaxed) || isRequested(cancel)) {
                    stop = true;
                    return;
                }
                batch.countBatch(b, std::min(kLanes, layout.blocks - kLanes * b));
                const std::size_t finished = ++done;
                if (worker == 0 && report) {
                    report(static_cast<double>(finished) / static_cast<double>(batches));
                }
            }
        }
        totals[worker] = batch.total();
    };
    std::vector<std::thread> others;
    for (unsigned worker = 1; worker < workers; ++worker) {
        others.emplace_back(work, worker);
    }
    work(0);
    for (std::thread& other : others) {
        other.join();
    }
    if (stop) {
        return std::nullopt;
    }
    Word sum = 0;
    for (const Word total : totals) {
        sum = mod.add(sum, total);
    }
    for (const ClassPlan& plan : shared.classes) {
        for (unsigned m = 2; plan.direct && m <= plan.most; ++m) {
            sum = mod.multiply(sum, shared.inverses[m]);
        }
    }
    const Word inverseLength =
        montgomeryPower(mod, static_cast<Word>(layout.length % layout.p), layout.p - 2);
    return mod.plainForm(mod.multiply(sum, inverseLength));
}

}  // namespace rostrix
