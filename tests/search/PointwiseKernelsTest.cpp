// The pointwise operations of the count by frequencies against plain modular arithmetic, on
// arrays whose length is not a multiple of eight so that the sixteen- and eight-at-a-time code
// and the plain loops for the rest are all checked, for every prime.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "search/counting/ModularArithmetic.h"
#include "search/counting/ModularTransform.h"
#include "search/counting/PointwiseKernels.h"

namespace rostrix {

namespace {

using Values = std::vector<std::uint32_t>;

// 61 values: as three sixteens, one eight and five single values, or seven eights and five single
// values, so every width of loop runs.
constexpr std::size_t kLength = 8 * 7 + 5;

// Montgomery's product a b / 2^32 modulo p, the long way.
struct Reference {
    std::uint64_t p;
    std::uint64_t inverseRadix;  // 1 / 2^32 modulo p

    // Since p is prime, 2^32 mod p raised to p - 2 is its inverse by Fermat's little theorem.
    explicit Reference(std::uint32_t prime)
        : p(prime),
          inverseRadix(power(static_cast<std::uint32_t>((1ULL << 32) % prime), p - 2, prime)) {}
    std::uint32_t multiply(std::uint64_t a, std::uint64_t b) const {
        // Both inputs are below p < 2^32, so a * b fits in 64 bits, and so does the reduced
        // product times inverseRadix.
        return static_cast<std::uint32_t>(a * b % p * inverseRadix % p);
    }
    std::uint32_t add(std::uint64_t a, std::uint64_t b) const {
        return static_cast<std::uint32_t>((a + b) % p);
    }
    std::uint32_t subtract(std::uint64_t a, std::uint64_t b) const {
        // Adding p first keeps the unsigned difference from wrapping when b > a, given b < p.
        return static_cast<std::uint32_t>((a + p - b) % p);
    }
};

Values randomValues(std::mt19937_64& rng, std::size_t size, std::uint32_t below) {
    Values values(size);
    for (std::uint32_t& value : values) {
        value = static_cast<std::uint32_t>(rng() % below);
    }
    return values;
}

TEST(PointwiseKernelsTest, ElementwiseOperationsMatchPlainArithmetic) {
    std::mt19937_64 rng(5150);
    for (const std::uint32_t p : ModularTransform::kPrimes) {
        const Modulus mod = modulusOf(p);
        const Reference plain(p);
        const Values a = randomValues(rng, kLength, p);
        const Values b = randomValues(rng, kLength, p);
        const Values c = randomValues(rng, kLength, p);
        const std::uint32_t factor = static_cast<std::uint32_t>(rng() % p);
        // The Montgomery form of 1, passed to oneMinusScaled as its unit.
        const std::uint32_t one = mod.montgomeryForm(1);
        // run applies a kernel to out in place; expect gives one element from the old out value,
        // x, y, the factor and the unit.
        struct Case {
            const char* name;
            void (*run)(Modulus, Values&, const Values&, const Values&, std::uint32_t,
                        std::uint32_t);
            std::uint32_t (*expect)(const Reference&, std::uint32_t, std::uint32_t, std::uint32_t,
                                    std::uint32_t, std::uint32_t);
        };
        const Case cases[] = {
            {"multiply",
             [](Modulus m, Values& out, const Values& x, const Values& y, std::uint32_t,
                std::uint32_t) { pointwise::multiply(m, out.data(), x.data(), y.data(), kLength); },
             [](const Reference& r, std::uint32_t, std::uint32_t x, std::uint32_t y, std::uint32_t,
                std::uint32_t) { return r.multiply(x, y); }},
            {"multiplyAdd",
             [](Modulus m, Values& out, const Values& x, const Values& y, std::uint32_t,
                std::uint32_t) {
                 pointwise::multiplyAdd(m, out.data(), x.data(), y.data(), kLength);
             },
             [](const Reference& r, std::uint32_t o, std::uint32_t x, std::uint32_t y,
                std::uint32_t, std::uint32_t) { return r.add(o, r.multiply(x, y)); }},
            {"multiplySubtract",
             [](Modulus m, Values& out, const Values& x, const Values& y, std::uint32_t,
                std::uint32_t) {
                 pointwise::multiplySubtract(m, out.data(), x.data(), y.data(), kLength);
             },
             [](const Reference& r, std::uint32_t o, std::uint32_t x, std::uint32_t y,
                std::uint32_t, std::uint32_t) { return r.subtract(o, r.multiply(x, y)); }},
            {"add",
             [](Modulus m, Values& out, const Values& x, const Values&, std::uint32_t,
                std::uint32_t) { pointwise::add(m, out.data(), x.data(), kLength); },
             [](const Reference& r, std::uint32_t o, std::uint32_t x, std::uint32_t, std::uint32_t,
                std::uint32_t) { return r.add(o, x); }},
            {"subtract",
             [](Modulus m, Values& out, const Values& x, const Values&, std::uint32_t,
                std::uint32_t) { pointwise::subtract(m, out.data(), x.data(), kLength); },
             [](const Reference& r, std::uint32_t o, std::uint32_t x, std::uint32_t, std::uint32_t,
                std::uint32_t) { return r.subtract(o, x); }},
            {"scale",
             [](Modulus m, Values& out, const Values& x, const Values&, std::uint32_t f,
                std::uint32_t) { pointwise::scale(m, out.data(), x.data(), f, kLength); },
             [](const Reference& r, std::uint32_t, std::uint32_t x, std::uint32_t, std::uint32_t f,
                std::uint32_t) { return r.multiply(x, f); }},
            {"oneMinusScaled",
             [](Modulus m, Values& out, const Values& x, const Values&, std::uint32_t f,
                std::uint32_t u) {
                 pointwise::oneMinusScaled(m, out.data(), x.data(), f, u, kLength);
             },
             [](const Reference& r, std::uint32_t, std::uint32_t x, std::uint32_t, std::uint32_t f,
                std::uint32_t u) { return r.subtract(u, r.multiply(x, f)); }},
        };
        for (const Case& test : cases) {
            // out starts as a copy of c, so the accumulating kernels have a prior value, and c[i]
            // is passed to expect as that prior value.
            Values out = c;
            test.run(mod, out, a, b, factor, one);
            for (std::size_t i = 0; i < kLength; ++i) {
                ASSERT_EQ(out[i], test.expect(plain, c[i], a[i], b[i], factor, one))
                    << test.name << ", prime " << p << ", value " << i;
            }
        }
    }
}

// Newton's identities in one pass, the closed forms of k! e_k, the terms of a group and the
// products with the cap's sum, with the power sums of shorter transforms read at r >> shift.
TEST(PointwiseKernelsTest, NewtonStepsClosedFormsAndProductsMatchPlainArithmetic) {
    std::mt19937_64 rng(6174);
    for (const std::uint32_t p : ModularTransform::kPrimes) {
        const Modulus mod = modulusOf(p);
        const Reference r(p);
        std::vector<Values> sums;
        for (int t = 0; t < 4; ++t) {
            sums.push_back(randomValues(rng, kLength, p));
        }
        // Power sum t is read at group (i / 8) >> shifts[t - 1], standing for a transform 2^shift
        // times shorter.
        const unsigned shifts[] = {0, 1, 0, 2};
        const std::uint32_t* sumArrays[] = {sums[0].data(), sums[1].data(), sums[2].data(),
                                            sums[3].data()};
        const auto sumAt = [&](unsigned t, std::size_t i) -> std::uint64_t {
            // For i = 20 and t = 2 (shift 1), group 2 >> 1 = 1 gives index 8 + 4 = 12; for t = 4
            // (shift 2), group 0 gives index 4.
            return sums[t - 1][(((i / 8) >> shifts[t - 1]) * 8) + i % 8];
        };
        // A plain product, not Montgomery's: multiplying a Montgomery form by an ordinary integer
        // such as k! keeps it in Montgomery form.
        const auto times = [&](std::uint64_t x, std::uint64_t k) {
            return static_cast<std::uint32_t>(x * k % p);
        };
        // e_1 .. e_4 by Newton's identities, m e_m = sum (-1)^(t-1) e_(m-t) p_t.
        std::vector<Values> elementary(5, Values(kLength));
        for (std::size_t i = 0; i < kLength; ++i) {
            // e_1 equals the first power sum.
            elementary[1][i] = static_cast<std::uint32_t>(sumAt(1, i));
        }
        // lower[j - 1] points at e_j; each new e_m is added after it is checked, so the step for m
        // reads e_1 to e_(m-1).
        const std::uint32_t* lower[4] = {elementary[1].data()};
        for (unsigned m = 2; m <= 4; ++m) {
            const std::uint32_t inverse =
                mod.montgomeryForm(power(m, p - 2, p));  // 1/m in Montgomery's form
            pointwise::newtonStep(mod, elementary[m].data(), lower, sumArrays, shifts, m, inverse,
                                  kLength);
            lower[m - 1] = elementary[m].data();
            for (std::size_t i = 0; i < kLength; ++i) {
                std::uint32_t total = 0;
                for (unsigned t = 1; t <= m; ++t) {
                    // For t = m the term is p_m alone, since e_0 is 1.
                    const std::uint32_t term = t == m
                                                   ? static_cast<std::uint32_t>(sumAt(t, i))
                                                   : r.multiply(elementary[m - t][i], sumAt(t, i));
                    // Odd t add their term and even t subtract it, following the identity's sign
                    // (-1)^(t-1).
                    total = t % 2 == 1 ? r.add(total, term) : r.subtract(total, term);
                }
                ASSERT_EQ(elementary[m][i], r.multiply(total, inverse)) << "e_" << m << ", " << i;
            }
        }
        // k! e_k by the closed forms equals k! times e_k from the identities.
        for (unsigned k = 2; k <= 4; ++k) {
            Values direct(kLength);
            // scaledElementary is checked to give k! e_k from the power sums directly, without the
            // division by m at each step.
            pointwise::scaledElementary(mod, direct.data(), sumArrays, shifts, k, kLength);
            const std::uint32_t factorial = k == 2 ? 2 : k == 3 ? 6 : 24;
            for (std::size_t i = 0; i < kLength; ++i) {
                ASSERT_EQ(direct[i], times(elementary[k][i], factorial)) << k << "! e_" << k;
            }
        }
        // Two terms, ways 3 (in Montgomery's form) and 1: 3 e_2 e_3 + e_4.
        const std::uint32_t one = mod.montgomeryForm(1);
        const std::uint32_t* factors[] = {elementary[2].data(), elementary[3].data(),
                                          elementary[4].data()};
        // Term boundaries in factors: term 0 uses factors 0 and 1 (e_2 e_3), term 1 uses factor 2
        // (e_4).
        const std::size_t firstFactors[] = {0, 2, 3};
        // Weight 3 in Montgomery form, so its Montgomery product with e_2 e_3 is plain 3 times
        // that product, as times(product, 3) computes below.
        const std::uint32_t ways[] = {mod.montgomeryForm(3), one};
        Values terms(kLength);
        pointwise::sumOfProducts(mod, terms.data(), factors, firstFactors, ways, 2, one, kLength);
        Values sums3 = sums[2];
        // Adds the Montgomery product of all three factors, e_2 e_3 e_4, to a copy of the third
        // power sums.
        pointwise::multiplyAddProduct(mod, sums3.data(), factors, 3, kLength);
        for (std::size_t i = 0; i < kLength; ++i) {
            const std::uint32_t product = r.multiply(elementary[2][i], elementary[3][i]);
            ASSERT_EQ(terms[i], r.add(times(product, 3), elementary[4][i]));
            ASSERT_EQ(sums3[i], r.add(sums[2][i], r.multiply(product, elementary[4][i])));
        }
    }
}

// Rows of eight: inverses by the eight chains, one minus a table times each lane's factor, and
// the powers of each candidate's eight values added at their rows.
TEST(PointwiseKernelsTest, RowOperationsMatchPlainArithmetic) {
    std::mt19937_64 rng(2520);
    constexpr std::size_t kRows = 16;
    for (const std::uint32_t p : ModularTransform::kPrimes) {
        const Modulus mod = modulusOf(p);
        const Reference r(p);
        const std::uint32_t one = mod.montgomeryForm(1);
        // Drawn below p - 1 and then raised by one, so each value lies in 1 to p - 1 and has an
        // inverse.
        Values values = randomValues(rng, 8 * kRows, p - 1);
        for (std::uint32_t& value : values) {
            ++value;  // nonzero
        }
        Values inverses(8 * kRows);
        Values prefix(8 * kRows);
        // prefix is a work array of the same length, passed for the kernel's use.
        pointwise::invert(mod, inverses.data(), values.data(), prefix.data(), 8 * kRows);
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Montgomery product with the inverse gives the Montgomery form of 1, so each inverse
            // is taken within Montgomery's form.
            ASSERT_EQ(r.multiply(values[i], inverses[i]), one) << "inverse " << i;
        }
        const Values table = randomValues(rng, kRows, p);
        const Values factors = randomValues(rng, 8, p);
        Values outer(8 * kRows);
        pointwise::oneMinusOuter(mod, outer.data(), table.data(), factors.data(), one, kRows);
        for (std::size_t i = 0; i < outer.size(); ++i) {
            // Element i combines row i / 8 of the table with lane i % 8: for i = 19, table[2] and
            // factors[3].
            ASSERT_EQ(outer[i], r.subtract(one, r.multiply(table[i / 8], factors[i % 8])));
        }
        // Three candidates, powers 1 to 3, rows chosen at random.
        constexpr std::size_t kCandidates = 3;
        const unsigned most = 3;
        // Entry (t - 1) * kCandidates + j is the row where candidate j's t-th power goes.
        std::vector<std::uint32_t> rowsOf(most * kCandidates);
        for (std::uint32_t& row : rowsOf) {
            row = static_cast<std::uint32_t>(rng() % kRows);
        }
        Values bases = randomValues(rng, 8 * kCandidates, p);
        const Values steps = randomValues(rng, kCandidates, p);
        // most blocks of 8 * kRows values, block t - 1 holding the sums of t-th powers.
        Values sums(most * 8 * kRows, 0);
        Values expected = sums;
        for (std::size_t j = 0; j < kCandidates; ++j) {
            for (std::size_t l = 0; l < 8; ++l) {
                std::uint32_t value = bases[8 * j + l];
                for (unsigned t = 1; t <= most; ++t) {
                    std::uint32_t& slot =
                        expected[(t - 1) * 8 * kRows + 8 * rowsOf[(t - 1) * kCandidates + j] + l];
                    slot = r.add(slot, value);
                    // The next power by Montgomery product, matching the Montgomery forms the
                    // kernel works in.
                    value = r.multiply(value, bases[8 * j + l]);
                }
            }
        }
        Values expectedBases = bases;
        for (std::size_t i = 0; i < bases.size(); ++i) {
            // The kernel also multiplies each candidate's eight bases by that candidate's step,
            // steps[i / 8].
            expectedBases[i] = r.multiply(bases[i], steps[i / 8]);
        }
        pointwise::addPowerRows(mod, sums.data(), 8 * kRows, rowsOf.data(), bases.data(),
                                steps.data(), kCandidates, most);
        EXPECT_EQ(sums, expected);
        EXPECT_EQ(bases, expectedBases);
    }
}

}  // namespace

}  // namespace rostrix
