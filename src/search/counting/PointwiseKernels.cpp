/*
 * Pointwise arithmetic modulo a prime on arrays of 32-bit residues, as used between transforms by
 * a count by frequencies: products, sums, scaling, batch inversion, power sums, Newton's
 * identities and sums of products. Each public function in `pointwise` checks the CPU once per
 * call, lets an AVX2 helper (and for some an AVX-512 helper first) handle whole blocks, and
 * finishes the tail with a plain loop on `Modulus`. Each helper returns the index where it
 * stopped, so the next level starts there. Several arrays are laid out in rows of eight lanes, and
 * power-sum arrays may keep only every 2^shift-th row, read through rowOf.
 */
#include "search/counting/PointwiseKernels.h"

#include "search/counting/ModularVectors.h"

namespace rostrix {

namespace pointwise {

namespace {

// Lanes per row. invert() keeps eight independent running products, one per lane, so that a row
// fills one AVX2 register. invert, oneMinusOuter and addPowerRows therefore work on whole rows of
// eight.
constexpr std::size_t kChains = 8;

// Where value i of a row-of-eight array is kept when the array holds only every 2^shift-th row
// (row r at row r >> shift): the power sums of shorter transforms.
inline std::size_t rowOf(std::size_t i, unsigned shift) {
    // Keeps the lane and divides the row by 2^shift. For example i = 27 (row 3, lane 3) with shift
    // 1 gives row 1, index 11; rows 2 and 3 both read row 1.
    return (((i >> 3) >> shift) << 3) | (i & 7);
}

#if defined(__x86_64__)
__attribute__((target("avx2"))) inline __m256i load(const std::uint32_t* a) {
    // Unaligned load, so the arrays need no 32-byte alignment.
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a));
}

__attribute__((target("avx2"))) inline void store(std::uint32_t* a, __m256i v) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(a), v);
}

// The operations eight values a step with AVX2, up to the last multiple of 8; the rest is left
// to the plain loops.
__attribute__((target("avx2"))) std::size_t multiplyAvx2(Modulus scalar, std::uint32_t* out,
                                                         const std::uint32_t* a,
                                                         const std::uint32_t* b, std::size_t n) {
    // The modulus constants are put into register form once, outside the loop.
    const VectorModulus mod = vectorModulusOf(scalar);
    std::size_t i = 0;
    // Stops before a partial block. With n = 21 it handles 0..15 and returns 16, and the caller's
    // plain loop does 16..20.
    for (; i + 8 <= n; i += 8) {
        store(out + i, vectorMultiply(mod, load(a + i), load(b + i)));
    }
    return i;
}

__attribute__((target("avx2"))) std::size_t multiplyAddAvx2(Modulus scalar, std::uint32_t* out,
                                                            const std::uint32_t* a,
                                                            const std::uint32_t* b, std::size_t n,
                                                            bool negate) {
    const VectorModulus mod = vectorModulusOf(scalar);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i product = vectorMultiply(mod, load(a + i), load(b + i));
        // `negate` is fixed for the whole call, so this one helper serves both multiplyAdd (false)
        // and multiplySubtract (true).
        store(out + i, negate ? vectorSubtract(mod, load(out + i), product)
                              : vectorAdd(mod, load(out + i), product));
    }
    return i;
}

__attribute__((target("avx2"))) std::size_t addAvx2(Modulus scalar, std::uint32_t* out,
                                                    const std::uint32_t* a, std::size_t n,
                                                    bool negate) {
    const VectorModulus mod = vectorModulusOf(scalar);
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        // Shared by add and subtract in the same way as multiplyAddAvx2.
        store(out + i, negate ? vectorSubtract(mod, load(out + i), load(a + i))
                              : vectorAdd(mod, load(out + i), load(a + i)));
    }
    return i;
}

__attribute__((target("avx2"))) std::size_t oneMinusScaledAvx2(Modulus scalar, std::uint32_t* out,
                                                               const std::uint32_t* a,
                                                               std::uint32_t factor,
                                                               std::uint32_t one, std::size_t n) {
    const VectorModulus mod = vectorModulusOf(scalar);
    // The cast to int only suits the intrinsic's parameter type; the 32-bit pattern is kept.
    const __m256i by = _mm256_set1_epi32(static_cast<int>(factor));
    // `one` comes from the caller, so the kernel makes no assumption about how 1 is represented in
    // the residue form.
    const __m256i ones = _mm256_set1_epi32(static_cast<int>(one));
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        store(out + i, vectorSubtract(mod, ones, vectorMultiply(mod, load(a + i), by)));
    }
    return i;
}

__attribute__((target("avx2"))) std::size_t scaleAvx2(Modulus scalar, std::uint32_t* out,
                                                      const std::uint32_t* a, std::uint32_t factor,
                                                      std::size_t n) {
    const VectorModulus mod = vectorModulusOf(scalar);
    const __m256i by = _mm256_set1_epi32(static_cast<int>(factor));
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        store(out + i, vectorMultiply(mod, load(a + i), by));
    }
    return i;
}

// The chains of invert(), a row of eight in one register.
__attribute__((target("avx2"))) void chainProductsAvx2(Modulus scalar, std::uint32_t* prefix,
                                                       const std::uint32_t* a, std::size_t n) {
    // Row 0 of prefix is a's row 0. Each later row is the lane-wise product of all of a's rows up
    // to and including it, so the last row holds each lane's full product.
    const VectorModulus mod = vectorModulusOf(scalar);
    __m256i running = load(a);
    store(prefix, running);
    // Assumes n is a multiple of 8, like the unwinding that follows.
    for (std::size_t row = kChains; row < n; row += kChains) {
        running = vectorMultiply(mod, running, load(a + row));
        store(prefix + row, running);
    }
}

__attribute__((target("avx2"))) void unwindChainsAvx2(Modulus scalar, std::uint32_t* out,
                                                      const std::uint32_t* a,
                                                      const std::uint32_t* prefix,
                                                      const std::uint32_t* inverses,
                                                      std::size_t n) {
    const VectorModulus mod = vectorModulusOf(scalar);
    // `inverses` holds, per lane, the inverse of the full product. Each step turns the inverse of
    // the prefix up to `row` into that of the prefix one row lower.
    __m256i running = load(inverses);
    for (std::size_t row = n - kChains; row >= kChains; row -= kChains) {
        // 1/P(row) times P(row-1) is 1/a[row]. This must use `running` before it is multiplied by
        // a[row] on the next line; in the other order it would give the inverse of
        // P(row-1)·a[row]·... instead.
        const __m256i inverse = vectorMultiply(mod, running, load(prefix + row - kChains));
        running = vectorMultiply(mod, running, load(a + row));
        store(out + row, inverse);
    }
    // After the loop, `running` is the inverse of row 0's own values.
    store(out, running);
}

__attribute__((target("avx2"))) void oneMinusOuterAvx2(Modulus scalar, std::uint32_t* out,
                                                       const std::uint32_t* table,
                                                       const std::uint32_t* factors,
                                                       std::uint32_t one, std::size_t rows) {
    // Output row r, lane l is one − table[r]·factors[l]. factors holds exactly eight values, one
    // per lane, and each table entry is broadcast across the row.
    const VectorModulus mod = vectorModulusOf(scalar);
    const __m256i by = load(factors);
    const __m256i ones = _mm256_set1_epi32(static_cast<int>(one));
    for (std::size_t r = 0; r < rows; ++r) {
        const __m256i value = _mm256_set1_epi32(static_cast<int>(table[r]));
        store(out + 8 * r, vectorSubtract(mod, ones, vectorMultiply(mod, value, by)));
    }
}

// For each candidate j, adds base^1 … base^most of its eight lanes into power-sum arrays 1 … most,
// which are stored arrayLength apart. rowsOf gives the target row per power and candidate, laid
// out as (t−1)·candidates + j. The base is then multiplied by steps[j], ready for the next call.
// With most = 3 and base b, it adds b, b², b³.
__attribute__((target("avx2"))) void addPowerRowsAvx2(
    Modulus scalar, std::uint32_t* sums, std::size_t arrayLength, const std::uint32_t* rowsOf,
    std::uint32_t* bases, const std::uint32_t* steps, std::size_t candidates, unsigned most) {
    const VectorModulus mod = vectorModulusOf(scalar);
    for (std::size_t j = 0; j < candidates; ++j) {
        const __m256i base = load(bases + 8 * j);
        __m256i value = base;
        for (unsigned t = 1; t <= most; ++t) {
            std::uint32_t* row =
                sums + (t - 1) * arrayLength + 8 * rowsOf[(t - 1) * candidates + j];
            store(row, vectorAdd(mod, load(row), value));
            // Skips the power that would never be added.
            if (t < most) {
                value = vectorMultiply(mod, value, base);
            }
        }
        store(bases + 8 * j,
              vectorMultiply(mod, base, _mm256_set1_epi32(static_cast<int>(steps[j]))));
    }
}

// Newton's identity: with e_0 = 1, m·e_m = Σ_{t=1..m} (−1)^{t−1} e_{m−t} p_t. lower[k−1] holds e_k
// per index and sums[t−1] holds p_t, read through rowOf. The sum is multiplied by `inverse`, so
// when inverse is 1/m the output is e_m. For m = 2 this gives (e1·p1 − p2)/2.
__attribute__((target("avx2"))) std::size_t newtonStepAvx2(Modulus scalar, std::uint32_t* out,
                                                           const std::uint32_t* const* lower,
                                                           const std::uint32_t* const* sums,
                                                           const unsigned* shifts, unsigned m,
                                                           std::uint32_t inverse, std::size_t start,
                                                           std::size_t n) {
    const VectorModulus mod = vectorModulusOf(scalar);
    const __m256i by = _mm256_set1_epi32(static_cast<int>(inverse));
    std::size_t i = start;
    for (; i + 8 <= n; i += 8) {
        // The t = m term, whose e_0 = 1. Its sign is (−1)^{m−1}, hence the negation for even m.
        __m256i total = load(sums[m - 1] + rowOf(i, shifts[m - 1]));
        if (m % 2 == 0) {
            total = vectorSubtract(mod, _mm256_setzero_si256(), total);
        }
        for (unsigned t = 1; t < m; ++t) {
            const __m256i term = vectorMultiply(mod, load(lower[m - t - 1] + i),
                                                load(sums[t - 1] + rowOf(i, shifts[t - 1])));
            // Odd t adds and even t subtracts, following (−1)^{t−1}.
            total = t % 2 == 1 ? vectorAdd(mod, total, term) : vectorSubtract(mod, total, term);
        }
        store(out + i, vectorMultiply(mod, total, by));
    }
    return i;
}

// Computes k!·e_k from the power sums without dividing. k = 2 gives p1² − p2 = 2e2, k = 3 gives
// 6e3, and any k other than 2 and 3 gets the fourth-degree formula, 24e4.
__attribute__((target("avx2"))) std::size_t scaledElementaryAvx2(Modulus scalar, std::uint32_t* out,
                                                                 const std::uint32_t* const* sums,
                                                                 const unsigned* shifts, unsigned k,
                                                                 std::size_t start, std::size_t n) {
    const VectorModulus mod = vectorModulusOf(scalar);
    std::size_t i = start;
    for (; i + 8 <= n; i += 8) {
        const __m256i p1 = load(sums[0] + rowOf(i, shifts[0]));
        const __m256i p2 = load(sums[1] + rowOf(i, shifts[1]));
        const __m256i square = vectorMultiply(mod, p1, p1);
        __m256i result;
        if (k == 2) {
            result = vectorSubtract(mod, square, p2);
        } else {
            const __m256i twoP2 = vectorAdd(mod, p2, p2);
            const __m256i threeP2 = vectorAdd(mod, twoP2, p2);
            const __m256i p3 = load(sums[2] + rowOf(i, shifts[2]));
            if (k == 3) {
                // p1 (p1^2 - 3 p2) + 2 p3
                result =
                    vectorAdd(mod, vectorMultiply(mod, p1, vectorSubtract(mod, square, threeP2)),
                              vectorAdd(mod, p3, p3));
            } else {
                // p1^2 (p1^2 - 6 p2) + 3 (p2^2 - 2 p4) + 8 p1 p3
                const __m256i p4 = load(sums[3] + rowOf(i, shifts[3]));
                // p1⁴ − 6p1²p2. 6p2 is built by additions, so no small integer has to be converted
                // into the modulus's form.
                result = vectorMultiply(
                    mod, square, vectorSubtract(mod, square, vectorAdd(mod, threeP2, threeP2)));
                const __m256i d =
                    vectorSubtract(mod, vectorMultiply(mod, p2, p2), vectorAdd(mod, p4, p4));
                // Adds 3(p2² − 2p4) = 3p2² − 6p4, by adding d three times.
                result = vectorAdd(mod, result, vectorAdd(mod, vectorAdd(mod, d, d), d));
                __m256i e = vectorMultiply(mod, p1, p3);
                e = vectorAdd(mod, e, e);
                e = vectorAdd(mod, e, e);
                // e is doubled three times, so this adds 8·p1·p3.
                result = vectorAdd(mod, result, vectorAdd(mod, e, e));
            }
        }
        store(out + i, result);
    }
    return i;
}

// out[i] = Σ_t ways[t] · Π factors[f][i] over f in [firstFactors[t], firstFactors[t+1]).
// firstFactors has terms + 1 entries, and every term needs at least one factor. For example
// firstFactors {0, 2, 3} gives ways[0]·f0·f1 + ways[1]·f2.
__attribute__((target("avx2"))) std::size_t sumOfProductsAvx2(Modulus scalar, std::uint32_t* out,
                                                              const std::uint32_t* const* factors,
                                                              const std::size_t* firstFactors,
                                                              const std::uint32_t* ways,
                                                              std::size_t terms, std::uint32_t one,
                                                              std::size_t start, std::size_t n) {
    const VectorModulus mod = vectorModulusOf(scalar);
    std::size_t i = start;
    for (; i + 8 <= n; i += 8) {
        __m256i total = _mm256_setzero_si256();
        for (std::size_t t = 0; t < terms; ++t) {
            __m256i product = load(factors[firstFactors[t]] + i);
            for (std::size_t f = firstFactors[t] + 1; f < firstFactors[t + 1]; ++f) {
                product = vectorMultiply(mod, product, load(factors[f] + i));
            }
            // A term whose ways equal `one` skips the multiplication.
            if (ways[t] != one) {
                product =
                    vectorMultiply(mod, product, _mm256_set1_epi32(static_cast<int>(ways[t])));
            }
            total = vectorAdd(mod, total, product);
        }
        store(out + i, total);
    }
    return i;
}

// Adds the product of `count` arrays into out; count must be at least 1, since factors[0] is
// always read.
__attribute__((target("avx2"))) std::size_t multiplyAddProductAvx2(
    Modulus scalar, std::uint32_t* out, const std::uint32_t* const* factors, std::size_t count,
    std::size_t start, std::size_t n) {
    const VectorModulus mod = vectorModulusOf(scalar);
    std::size_t i = start;
    for (; i + 8 <= n; i += 8) {
        __m256i product = load(factors[0] + i);
        for (std::size_t f = 1; f < count; ++f) {
            product = vectorMultiply(mod, product, load(factors[f] + i));
        }
        store(out + i, vectorAdd(mod, load(out + i), product));
    }
    return i;
}

// The operations between the transforms sixteen values (two rows) a step with AVX-512, up to
// the last multiple of 16; the AVX2 code takes the rest.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"  // see ModularVectors.h

__attribute__((target("avx512f"))) inline __m512i wideLoad(const std::uint32_t* a) {
    return _mm512_loadu_si512(a);
}

// Rows r and r + 1 (r even) of an array holding every 2^shift-th row: both at row r >> shift
// when shift > 0.
__attribute__((target("avx512f"))) inline __m512i wideLoadRows(const std::uint32_t* a,
                                                               std::size_t i, unsigned shift) {
    // Without subsampling the two rows are simply sixteen consecutive values.
    if (shift == 0) {
        return wideLoad(a + i);
    }
    // With shift ≥ 1 and i a multiple of 16, rows r and r + 1 map to the same stored row. For
    // example i = 16 (row 2) with shift 1 reads row 1, and that one 256-bit load fills both
    // halves.
    return _mm512_broadcast_i64x4(
        _mm256_loadu_si256(reinterpret_cast<const __m256i*>(a + rowOf(i, shift))));
}

__attribute__((target("avx512f"))) std::size_t scaledElementaryAvx512(
    Modulus scalar, std::uint32_t* out, const std::uint32_t* const* sums, const unsigned* shifts,
    unsigned k, std::size_t n) {
    const WideModulus mod = wideModulusOf(scalar);
    std::size_t i = 0;
    // Steps of 16 keep i on an even row, which is what wideLoadRows needs. The AVX2 helper then
    // takes up at most one remaining row of eight.
    for (; i + 16 <= n; i += 16) {
        const __m512i p1 = wideLoadRows(sums[0], i, shifts[0]);
        const __m512i p2 = wideLoadRows(sums[1], i, shifts[1]);
        const __m512i square = wideMultiply(mod, p1, p1);
        __m512i result;
        if (k == 2) {
            result = wideSubtract(mod, square, p2);
        } else {
            const __m512i threeP2 = wideAdd(mod, wideAdd(mod, p2, p2), p2);
            const __m512i p3 = wideLoadRows(sums[2], i, shifts[2]);
            if (k == 3) {
                result = wideAdd(mod, wideMultiply(mod, p1, wideSubtract(mod, square, threeP2)),
                                 wideAdd(mod, p3, p3));
            } else {
                const __m512i p4 = wideLoadRows(sums[3], i, shifts[3]);
                result = wideMultiply(mod, square,
                                      wideSubtract(mod, square, wideAdd(mod, threeP2, threeP2)));
                const __m512i d =
                    wideSubtract(mod, wideMultiply(mod, p2, p2), wideAdd(mod, p4, p4));
                result = wideAdd(mod, result, wideAdd(mod, wideAdd(mod, d, d), d));
                __m512i e = wideMultiply(mod, p1, p3);
                e = wideAdd(mod, e, e);
                e = wideAdd(mod, e, e);
                result = wideAdd(mod, result, wideAdd(mod, e, e));
            }
        }
        _mm512_storeu_si512(out + i, result);
    }
    return i;
}

__attribute__((target("avx512f"))) std::size_t newtonStepAvx512(Modulus scalar, std::uint32_t* out,
                                                                const std::uint32_t* const* lower,
                                                                const std::uint32_t* const* sums,
                                                                const unsigned* shifts, unsigned m,
                                                                std::uint32_t inverse,
                                                                std::size_t n) {
    const WideModulus mod = wideModulusOf(scalar);
    const __m512i by = _mm512_set1_epi32(static_cast<int>(inverse));
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        __m512i total = wideLoadRows(sums[m - 1], i, shifts[m - 1]);
        if (m % 2 == 0) {
            total = wideSubtract(mod, _mm512_setzero_si512(), total);
        }
        for (unsigned t = 1; t < m; ++t) {
            const __m512i term = wideMultiply(mod, wideLoad(lower[m - t - 1] + i),
                                              wideLoadRows(sums[t - 1], i, shifts[t - 1]));
            total = t % 2 == 1 ? wideAdd(mod, total, term) : wideSubtract(mod, total, term);
        }
        _mm512_storeu_si512(out + i, wideMultiply(mod, total, by));
    }
    return i;
}

__attribute__((target("avx512f"))) std::size_t sumOfProductsAvx512(
    Modulus scalar, std::uint32_t* out, const std::uint32_t* const* factors,
    const std::size_t* firstFactors, const std::uint32_t* ways, std::size_t terms,
    std::uint32_t one, std::size_t n) {
    const WideModulus mod = wideModulusOf(scalar);
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        __m512i total = _mm512_setzero_si512();
        for (std::size_t t = 0; t < terms; ++t) {
            __m512i product = wideLoad(factors[firstFactors[t]] + i);
            for (std::size_t f = firstFactors[t] + 1; f < firstFactors[t + 1]; ++f) {
                product = wideMultiply(mod, product, wideLoad(factors[f] + i));
            }
            if (ways[t] != one) {
                product = wideMultiply(mod, product, _mm512_set1_epi32(static_cast<int>(ways[t])));
            }
            total = wideAdd(mod, total, product);
        }
        _mm512_storeu_si512(out + i, total);
    }
    return i;
}

__attribute__((target("avx512f"))) std::size_t multiplyAddProductAvx512(
    Modulus scalar, std::uint32_t* out, const std::uint32_t* const* factors, std::size_t count,
    std::size_t n) {
    const WideModulus mod = wideModulusOf(scalar);
    std::size_t i = 0;
    for (; i + 16 <= n; i += 16) {
        __m512i product = wideLoad(factors[0] + i);
        for (std::size_t f = 1; f < count; ++f) {
            product = wideMultiply(mod, product, wideLoad(factors[f] + i));
        }
        _mm512_storeu_si512(out + i, wideAdd(mod, wideLoad(out + i), product));
    }
    return i;
}

#pragma GCC diagnostic pop
#endif

}  // namespace

// Dispatch pattern shared by every function below: a vector helper returns how far it got and the
// plain loop completes the rest, so every n, including n = 0, is covered. out and the inputs hold
// n residues each.
void multiply(Modulus mod, std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b,
              std::size_t n) {
    std::size_t i = 0;
#if defined(__x86_64__)
    if (hasAvx2()) {
        i = multiplyAvx2(mod, out, a, b, n);
    }
#endif
    for (; i < n; ++i) {
        out[i] = mod.multiply(a[i], b[i]);
    }
}

void multiplyAdd(Modulus mod, std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b,
                 std::size_t n) {
    std::size_t i = 0;
#if defined(__x86_64__)
    if (hasAvx2()) {
        i = multiplyAddAvx2(mod, out, a, b, n, false);
    }
#endif
    for (; i < n; ++i) {
        out[i] = mod.add(out[i], mod.multiply(a[i], b[i]));
    }
}

void multiplySubtract(Modulus mod, std::uint32_t* out, const std::uint32_t* a,
                      const std::uint32_t* b, std::size_t n) {
    std::size_t i = 0;
#if defined(__x86_64__)
    if (hasAvx2()) {
        i = multiplyAddAvx2(mod, out, a, b, n, true);
    }
#endif
    for (; i < n; ++i) {
        out[i] = mod.subtract(out[i], mod.multiply(a[i], b[i]));
    }
}

void add(Modulus mod, std::uint32_t* out, const std::uint32_t* a, std::size_t n) {
    std::size_t i = 0;
#if defined(__x86_64__)
    if (hasAvx2()) {
        i = addAvx2(mod, out, a, n, false);
    }
#endif
    for (; i < n; ++i) {
        out[i] = mod.add(out[i], a[i]);
    }
}

void subtract(Modulus mod, std::uint32_t* out, const std::uint32_t* a, std::size_t n) {
    std::size_t i = 0;
#if defined(__x86_64__)
    if (hasAvx2()) {
        i = addAvx2(mod, out, a, n, true);
    }
#endif
    for (; i < n; ++i) {
        out[i] = mod.subtract(out[i], a[i]);
    }
}

void scale(Modulus mod, std::uint32_t* out, const std::uint32_t* a, std::uint32_t factor,
           std::size_t n) {
    std::size_t i = 0;
#if defined(__x86_64__)
    if (hasAvx2()) {
        i = scaleAvx2(mod, out, a, factor, n);
    }
#endif
    for (; i < n; ++i) {
        out[i] = mod.multiply(a[i], factor);
    }
}

void oneMinusScaled(Modulus mod, std::uint32_t* out, const std::uint32_t* a, std::uint32_t factor,
                    std::uint32_t one, std::size_t n) {
    std::size_t i = 0;
#if defined(__x86_64__)
    if (hasAvx2()) {
        i = oneMinusScaledAvx2(mod, out, a, factor, one, n);
    }
#endif
    for (; i < n; ++i) {
        out[i] = mod.subtract(one, mod.multiply(a[i], factor));
    }
}

void invert(Modulus mod, std::uint32_t* out, const std::uint32_t* a, std::uint32_t* prefix,
            std::size_t n) {
#if defined(__x86_64__)
    // The CPU is checked once, and the same choice is used for both the chain products and their
    // unwinding.
    const bool vector = hasAvx2();
    if (vector) {
        chainProductsAvx2(mod, prefix, a, n);
    }
#else
    const bool vector = false;
#endif
    if (!vector) {
        // Plain chain products, lane by lane, as in chainProductsAvx2.
        for (std::size_t l = 0; l < kChains; ++l) {
            prefix[l] = a[l];
        }
        for (std::size_t row = kChains; row < n; row += kChains) {
            for (std::size_t l = 0; l < kChains; ++l) {
                prefix[row + l] = mod.multiply(prefix[row - kChains + l], a[row + l]);
            }
        }
    }
    // Needs n ≥ 8 and a multiple of 8, since the last row starts at n − 8. Only these eight
    // inversions are exponentiations, whatever n is; each value then costs about three products. A
    // zero anywhere in a lane makes its product zero, montgomeryInverse then returns zero, and
    // every output of that lane becomes zero.
    std::uint32_t running[kChains];
    for (std::size_t l = 0; l < kChains; ++l) {
        running[l] = montgomeryInverse(mod, prefix[n - kChains + l]);
    }
#if defined(__x86_64__)
    if (vector) {
        unwindChainsAvx2(mod, out, a, prefix, running, n);
        return;
    }
#endif
    // Example for one lane with x0, x1, x2: running = 1/(x0x1x2). Row 2 yields 1/x2 and running
    // becomes 1/(x0x1); row 1 yields 1/x1 and running becomes 1/x0. With the loop on size_t, it
    // ends when row drops from 8 to 0.
    for (std::size_t row = n - kChains; row >= kChains; row -= kChains) {
        for (std::size_t l = 0; l < kChains; ++l) {
            const std::uint32_t inverse = mod.multiply(running[l], prefix[row - kChains + l]);
            running[l] = mod.multiply(running[l], a[row + l]);
            out[row + l] = inverse;
        }
    }
    // What remains in `running` is the inverse of row 0.
    for (std::size_t l = 0; l < kChains; ++l) {
        out[l] = running[l];
    }
}

void oneMinusOuter(Modulus mod, std::uint32_t* out, const std::uint32_t* table,
                   const std::uint32_t* factors, std::uint32_t one, std::size_t rows) {
#if defined(__x86_64__)
    if (hasAvx2()) {
        oneMinusOuterAvx2(mod, out, table, factors, one, rows);
        return;
    }
#endif
    // table has `rows` entries and out has 8·rows.
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t l = 0; l < kChains; ++l) {
            out[8 * r + l] = mod.subtract(one, mod.multiply(table[r], factors[l]));
        }
    }
}

void addPowerRows(Modulus mod, std::uint32_t* sums, std::size_t arrayLength,
                  const std::uint32_t* rowsOf, std::uint32_t* bases, const std::uint32_t* steps,
                  std::size_t candidates, unsigned most) {
#if defined(__x86_64__)
    if (hasAvx2()) {
        addPowerRowsAvx2(mod, sums, arrayLength, rowsOf, bases, steps, candidates, most);
        return;
    }
#endif
    for (std::size_t j = 0; j < candidates; ++j) {
        for (std::size_t l = 0; l < kChains; ++l) {
            const std::uint32_t base = bases[8 * j + l];
            std::uint32_t value = base;
            // Powers are built by repeated products, base, base², …, and added at the row chosen
            // for each power.
            for (unsigned t = 1; t <= most; ++t) {
                std::uint32_t& slot =
                    sums[(t - 1) * arrayLength + 8 * rowsOf[(t - 1) * candidates + j] + l];
                slot = mod.add(slot, value);
                value = mod.multiply(value, base);
            }
            // Moves the candidate's base on by its step for the next call, for example from w^k to
            // w^(k+s).
            bases[8 * j + l] = mod.multiply(base, steps[j]);
        }
    }
}

void newtonStep(Modulus mod, std::uint32_t* out, const std::uint32_t* const* lower,
                const std::uint32_t* const* sums, const unsigned* shifts, unsigned m,
                std::uint32_t inverse, std::size_t n) {
    std::size_t i = 0;
#if defined(__x86_64__)
    if (hasAvx2()) {
        // AVX-512 takes blocks of 16 from index 0; AVX2 resumes at the returned index for a last
        // block of 8, and the plain loop finishes. With n = 43: 0..31, then 32..39, then 40..42.
        if (hasAvx512()) {
            i = newtonStepAvx512(mod, out, lower, sums, shifts, m, inverse, n);
        }
        i = newtonStepAvx2(mod, out, lower, sums, shifts, m, inverse, i, n);
    }
#endif
    for (; i < n; ++i) {
        // Same sum as newtonStepAvx2, one index at a time.
        const std::uint32_t last = sums[m - 1][rowOf(i, shifts[m - 1])];
        std::uint32_t total = m % 2 == 0 ? mod.subtract(0, last) : last;
        for (unsigned t = 1; t < m; ++t) {
            const std::uint32_t term =
                mod.multiply(lower[m - t - 1][i], sums[t - 1][rowOf(i, shifts[t - 1])]);
            total = t % 2 == 1 ? mod.add(total, term) : mod.subtract(total, term);
        }
        out[i] = mod.multiply(total, inverse);
    }
}

void scaledElementary(Modulus mod, std::uint32_t* out, const std::uint32_t* const* sums,
                      const unsigned* shifts, unsigned k, std::size_t n) {
    std::size_t i = 0;
#if defined(__x86_64__)
    if (hasAvx2()) {
        if (hasAvx512()) {
            i = scaledElementaryAvx512(mod, out, sums, shifts, k, n);
        }
        i = scaledElementaryAvx2(mod, out, sums, shifts, k, i, n);
    }
#endif
    const auto at = [&](unsigned t, std::size_t index) {
        return sums[t - 1][rowOf(index, shifts[t - 1])];
    };
    // Multiplies by a small integer through repeated addition, so the coefficient need not be
    // converted into the modulus's form.
    const auto times = [&](std::uint32_t a, unsigned by) {
        std::uint32_t result = a;
        for (unsigned j = 1; j < by; ++j) {
            result = mod.add(result, a);
        }
        return result;
    };
    for (; i < n; ++i) {
        const std::uint32_t p1 = at(1, i);
        const std::uint32_t p2 = at(2, i);
        const std::uint32_t square = mod.multiply(p1, p1);
        if (k == 2) {
            out[i] = mod.subtract(square, p2);
        } else if (k == 3) {
            out[i] =
                mod.add(mod.multiply(p1, mod.subtract(square, times(p2, 3))), times(at(3, i), 2));
        } else {
            std::uint32_t result = mod.multiply(square, mod.subtract(square, times(p2, 6)));
            result = mod.add(result, times(mod.multiply(p2, p2), 3));
            result = mod.add(result, times(mod.multiply(p1, at(3, i)), 8));
            // −6p4 is subtracted last, matching the vector code's 3(p2² − 2p4).
            out[i] = mod.subtract(result, times(at(4, i), 6));
        }
    }
}

void sumOfProducts(Modulus mod, std::uint32_t* out, const std::uint32_t* const* factors,
                   const std::size_t* firstFactors, const std::uint32_t* ways, std::size_t terms,
                   std::uint32_t one, std::size_t n) {
    std::size_t i = 0;
#if defined(__x86_64__)
    if (hasAvx2()) {
        if (hasAvx512()) {
            i = sumOfProductsAvx512(mod, out, factors, firstFactors, ways, terms, one, n);
        }
        i = sumOfProductsAvx2(mod, out, factors, firstFactors, ways, terms, one, i, n);
    }
#endif
    for (; i < n; ++i) {
        // terms = 0 leaves zero in out.
        std::uint32_t total = 0;
        for (std::size_t t = 0; t < terms; ++t) {
            std::uint32_t product = factors[firstFactors[t]][i];
            for (std::size_t f = firstFactors[t] + 1; f < firstFactors[t + 1]; ++f) {
                product = mod.multiply(product, factors[f][i]);
            }
            if (ways[t] != one) {
                product = mod.multiply(product, ways[t]);
            }
            total = mod.add(total, product);
        }
        out[i] = total;
    }
}

void multiplyAddProduct(Modulus mod, std::uint32_t* out, const std::uint32_t* const* factors,
                        std::size_t count, std::size_t n) {
    std::size_t i = 0;
#if defined(__x86_64__)
    if (hasAvx2()) {
        if (hasAvx512()) {
            i = multiplyAddProductAvx512(mod, out, factors, count, n);
        }
        i = multiplyAddProductAvx2(mod, out, factors, count, i, n);
    }
#endif
    for (; i < n; ++i) {
        // Reads factors[0] unconditionally, so count must be at least 1.
        std::uint32_t product = factors[0][i];
        for (std::size_t f = 1; f < count; ++f) {
            product = mod.multiply(product, factors[f][i]);
        }
        out[i] = mod.add(out[i], product);
    }
}

}  // namespace pointwise

// Needs p prime, by Fermat's little theorem. For a = 0 the first set bit of p − 2 makes the result
// 0, and it stays 0.
std::uint32_t montgomeryInverse(Modulus mod, std::uint32_t a) {
    // x^(p - 2) = 1 / x, by products in Montgomery's form (a holds x 2^32): a few times
    // cheaper than power(), which divides; every batch of a count by frequencies takes eight.
    std::uint32_t result = mod.montgomeryForm(1);
    // Square-and-multiply over the exponent's bits from the lowest. For exponent 5 (binary 101):
    // result = a, a becomes a², then a⁴, and result = a·a⁴ = a⁵.
    for (std::uint32_t exponent = mod.p - 2; exponent > 0; exponent >>= 1) {
        if (exponent & 1) {
            result = mod.multiply(result, a);
        }
        // After k steps `a` holds the original value to the power 2^k, the factor for the next
        // bit.
        a = mod.multiply(a, a);
    }
    return result;
}

}  // namespace rostrix
