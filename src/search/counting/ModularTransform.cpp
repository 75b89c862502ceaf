#include "search/counting/ModularTransform.h"

#include <algorithm>
#include <cassert>

#include "search/counting/ModularArithmetic.h"
#include "search/counting/ModularVectors.h"
#include "search/counting/PointwiseKernels.h"

namespace rostrix {

namespace {

using Word = std::uint32_t;
using Double = std::uint64_t;

constexpr Word kGenerators[ModularTransform::kPrimeCount] = {31, 13, 3};

// One stage of decimation in frequency: (x, y) -> (x + y, (x - y) w) for every pair len
// apart. Compiled for AVX-512 and AVX2 as well, taken where the processor has them.
__attribute__((target_clones("avx512f", "avx2", "default"))) void frequencyStage(
    Modulus mod, Word* values, std::size_t n, std::size_t len, const Word* w) {
    for (std::size_t i = 0; i < n; i += 2 * len) {
        Word* x = values + i;
        Word* y = x + len;
        for (std::size_t j = 0; j < len; ++j) {
            const Word u = x[j];
            const Word v = y[j];
            x[j] = mod.add(u, v);
            y[j] = mod.multiply(mod.subtract(u, v), w[j]);
        }
    }
}

// One stage of decimation in time: (x, y) -> (x + y w, x - y w).
__attribute__((target_clones("avx512f", "avx2", "default"))) void timeStage(
    Modulus mod, Word* values, std::size_t n, std::size_t len, const Word* w) {
    for (std::size_t i = 0; i < n; i += 2 * len) {
        Word* x = values + i;
        Word* y = x + len;
        for (std::size_t j = 0; j < len; ++j) {
            const Word u = x[j];
            const Word v = mod.multiply(y[j], w[j]);
            x[j] = mod.add(u, v);
            y[j] = mod.subtract(u, v);
        }
    }
}

// The three stages of length 4, 2 and 1 together on each block of 8, whose inner loops are
// too short for the stage loop to vectorise.
void frequencyLastStages(Modulus mod, Word* values, std::size_t n, const Word* w4, const Word* w2) {
    for (std::size_t i = 0; i < n; i += 8) {
        Word* x = values + i;
        Word a[8];
        for (int j = 0; j < 4; ++j) {
            a[j] = mod.add(x[j], x[j + 4]);
            a[j + 4] = mod.multiply(mod.subtract(x[j], x[j + 4]), w4[j]);
        }
        Word b[8];
        for (int h = 0; h < 8; h += 4) {
            for (int j = 0; j < 2; ++j) {
                b[h + j] = mod.add(a[h + j], a[h + j + 2]);
                b[h + j + 2] = mod.multiply(mod.subtract(a[h + j], a[h + j + 2]), w2[j]);
            }
        }
        for (int h = 0; h < 8; h += 2) {
            x[h] = mod.add(b[h], b[h + 1]);
            x[h + 1] = mod.subtract(b[h], b[h + 1]);
        }
    }
}

void timeFirstStages(Modulus mod, Word* values, std::size_t n, const Word* w4, const Word* w2) {
    for (std::size_t i = 0; i < n; i += 8) {
        Word* x = values + i;
        Word a[8];
        for (int h = 0; h < 8; h += 2) {
            a[h] = mod.add(x[h], x[h + 1]);
            a[h + 1] = mod.subtract(x[h], x[h + 1]);
        }
        Word b[8];
        for (int h = 0; h < 8; h += 4) {
            for (int j = 0; j < 2; ++j) {
                const Word v = mod.multiply(a[h + j + 2], w2[j]);
                b[h + j] = mod.add(a[h + j], v);
                b[h + j + 2] = mod.subtract(a[h + j], v);
            }
        }
        for (int j = 0; j < 4; ++j) {
            const Word v = mod.multiply(b[j + 4], w4[j]);
            x[j] = mod.add(b[j], v);
            x[j + 4] = mod.subtract(b[j], v);
        }
    }
}

#if defined(__x86_64__)
// The last and first four stages with AVX2: the pairs 8 apart in two registers, those 4, 2 and
// 1 apart brought together by shuffles in one. The short stages took a third of a transform's
// time in the stage loop and the scalar code.
__attribute__((target("avx2"))) inline __m256i rootsOf(const Word* w, int count) {
    alignas(32) Word lanes[8];
    for (int i = 0; i < 8; ++i) {
        lanes[i] = w[i % count];
    }
    return _mm256_load_si256(reinterpret_cast<const __m256i*>(lanes));
}

// Stages of length 4, 2 and 1 of decimation in frequency on one block of 8.
__attribute__((target("avx2"))) inline __m256i frequencyInRegister(VectorModulus mod, __m256i v,
                                                                   __m256i roots4, __m256i roots2) {
    // Length 4: lanes j and j + 4.
    __m256i u = _mm256_permute2x128_si256(v, v, 0x00);
    __m256i w = _mm256_permute2x128_si256(v, v, 0x11);
    v = _mm256_blend_epi32(vectorAdd(mod, u, w),
                           vectorMultiply(mod, vectorSubtract(mod, u, w), roots4), 0xF0);
    // Length 2: lanes j and j + 2 of each half.
    u = _mm256_shuffle_epi32(v, 0x44);
    w = _mm256_shuffle_epi32(v, 0xEE);
    v = _mm256_blend_epi32(vectorAdd(mod, u, w),
                           vectorMultiply(mod, vectorSubtract(mod, u, w), roots2), 0xCC);
    // Length 1: neighbouring lanes, whose root is 1.
    u = _mm256_shuffle_epi32(v, 0xA0);
    w = _mm256_shuffle_epi32(v, 0xF5);
    return _mm256_blend_epi32(vectorAdd(mod, u, w), vectorSubtract(mod, u, w), 0xAA);
}

// Stages of length 1, 2 and 4 of decimation in time on one block of 8.
__attribute__((target("avx2"))) inline __m256i timeInRegister(VectorModulus mod, __m256i v,
                                                              __m256i roots4, __m256i roots2) {
    __m256i u = _mm256_shuffle_epi32(v, 0xA0);
    __m256i w = _mm256_shuffle_epi32(v, 0xF5);
    v = _mm256_blend_epi32(vectorAdd(mod, u, w), vectorSubtract(mod, u, w), 0xAA);
    u = _mm256_shuffle_epi32(v, 0x44);
    w = vectorMultiply(mod, _mm256_shuffle_epi32(v, 0xEE), roots2);
    v = _mm256_blend_epi32(vectorAdd(mod, u, w), vectorSubtract(mod, u, w), 0xCC);
    u = _mm256_permute2x128_si256(v, v, 0x00);
    w = vectorMultiply(mod, _mm256_permute2x128_si256(v, v, 0x11), roots4);
    return _mm256_blend_epi32(vectorAdd(mod, u, w), vectorSubtract(mod, u, w), 0xF0);
}

// One stage of either kind on pairs at least 8 apart, eight pairs a step.
__attribute__((target("avx2"))) void frequencyStageAvx2(Modulus scalar, Word* values, std::size_t n,
                                                        std::size_t len, const Word* w) {
    const VectorModulus mod = vectorModulusOf(scalar);
    for (std::size_t i = 0; i < n; i += 2 * len) {
        Word* x = values + i;
        Word* y = x + len;
        for (std::size_t j = 0; j < len; j += 8) {
            auto* xj = reinterpret_cast<__m256i*>(x + j);
            auto* yj = reinterpret_cast<__m256i*>(y + j);
            const __m256i u = _mm256_loadu_si256(xj);
            const __m256i v = _mm256_loadu_si256(yj);
            const __m256i root = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + j));
            _mm256_storeu_si256(xj, vectorAdd(mod, u, v));
            _mm256_storeu_si256(yj, vectorMultiply(mod, vectorSubtract(mod, u, v), root));
        }
    }
}

__attribute__((target("avx2"))) void timeStageAvx2(Modulus scalar, Word* values, std::size_t n,
                                                   std::size_t len, const Word* w) {
    const VectorModulus mod = vectorModulusOf(scalar);
    for (std::size_t i = 0; i < n; i += 2 * len) {
        Word* x = values + i;
        Word* y = x + len;
        for (std::size_t j = 0; j < len; j += 8) {
            auto* xj = reinterpret_cast<__m256i*>(x + j);
            auto* yj = reinterpret_cast<__m256i*>(y + j);
            const __m256i u = _mm256_loadu_si256(xj);
            const __m256i root = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(w + j));
            const __m256i v = vectorMultiply(mod, _mm256_loadu_si256(yj), root);
            _mm256_storeu_si256(xj, vectorAdd(mod, u, v));
            _mm256_storeu_si256(yj, vectorSubtract(mod, u, v));
        }
    }
}

// Two stages of decimation in frequency (lengths len and len / 2) on four rows j, j + len / 2,
// j + len and j + 3 len / 2 of a block, in registers: half the loads and stores of one stage
// at a time. The roots of j = 0 in both stages are 1, and are not multiplied.
__attribute__((target("avx2"))) inline void rowPairOfStages(VectorModulus mod, Word* first,
                                                            std::size_t half, __m256i outerLow,
                                                            __m256i outerHigh, __m256i inner,
                                                            bool unitRoots) {
    auto* r0 = reinterpret_cast<__m256i*>(first);
    auto* r1 = reinterpret_cast<__m256i*>(first + 8 * half);
    auto* r2 = reinterpret_cast<__m256i*>(first + 16 * half);
    auto* r3 = reinterpret_cast<__m256i*>(first + 24 * half);
    const __m256i a0 = _mm256_loadu_si256(r0);
    const __m256i a1 = _mm256_loadu_si256(r1);
    const __m256i a2 = _mm256_loadu_si256(r2);
    const __m256i a3 = _mm256_loadu_si256(r3);
    const __m256i b0 = vectorAdd(mod, a0, a2);
    const __m256i b1 = vectorAdd(mod, a1, a3);
    __m256i b2 = vectorSubtract(mod, a0, a2);
    const __m256i b3 = vectorMultiply(mod, vectorSubtract(mod, a1, a3), outerHigh);
    if (!unitRoots) {
        b2 = vectorMultiply(mod, b2, outerLow);
    }
    __m256i c1 = vectorSubtract(mod, b0, b1);
    __m256i c3 = vectorSubtract(mod, b2, b3);
    if (!unitRoots) {
        c1 = vectorMultiply(mod, c1, inner);
        c3 = vectorMultiply(mod, c3, inner);
    }
    _mm256_storeu_si256(r0, vectorAdd(mod, b0, b1));
    _mm256_storeu_si256(r1, c1);
    _mm256_storeu_si256(r2, vectorAdd(mod, b2, b3));
    _mm256_storeu_si256(r3, c3);
}

// GCC 12 warns of the unset lanes of its AVX-512 intrinsics (see ModularVectors.h).
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

// The roots of rows j and j + 1, each across its row's eight lanes.
__attribute__((target("avx512f"))) inline __m512i rootsOfTwoRows(const Word* w) {
    return _mm512_mask_blend_epi32(0xFF00, _mm512_set1_epi32(static_cast<int>(w[0])),
                                   _mm512_set1_epi32(static_cast<int>(w[1])));
}

// rowPairOfStages on rows j and j + 1 at once.
__attribute__((target("avx512f"))) inline void twoRowPairsOfStages(WideModulus mod, Word* first,
                                                                   std::size_t half,
                                                                   __m512i outerLow,
                                                                   __m512i outerHigh,
                                                                   __m512i inner) {
    Word* r0 = first;
    Word* r1 = first + 8 * half;
    Word* r2 = first + 16 * half;
    Word* r3 = first + 24 * half;
    const __m512i a0 = _mm512_loadu_si512(r0);
    const __m512i a1 = _mm512_loadu_si512(r1);
    const __m512i a2 = _mm512_loadu_si512(r2);
    const __m512i a3 = _mm512_loadu_si512(r3);
    const __m512i b0 = wideAdd(mod, a0, a2);
    const __m512i b1 = wideAdd(mod, a1, a3);
    const __m512i b2 = wideMultiply(mod, wideSubtract(mod, a0, a2), outerLow);
    const __m512i b3 = wideMultiply(mod, wideSubtract(mod, a1, a3), outerHigh);
    _mm512_storeu_si512(r0, wideAdd(mod, b0, b1));
    _mm512_storeu_si512(r1, wideMultiply(mod, wideSubtract(mod, b0, b1), inner));
    _mm512_storeu_si512(r2, wideAdd(mod, b2, b3));
    _mm512_storeu_si512(r3, wideMultiply(mod, wideSubtract(mod, b2, b3), inner));
}

// The pairs of stages whose inner loops hold two rows or more, two rows a register; returns
// the length of the first stage left.
__attribute__((target("avx512f"))) std::size_t wideRowStages(Modulus scalar, Word* values,
                                                             std::size_t n, const Word* twiddles) {
    const WideModulus wide = wideModulusOf(scalar);
    std::size_t len = n / 2;
    for (; len >= 4; len >>= 2) {
        const std::size_t half = len / 2;
        for (std::size_t i = 0; i < n; i += 2 * len) {
            for (std::size_t j = 0; j < half; j += 2) {
                twoRowPairsOfStages(
                    wide, values + 8 * (i + j), half, rootsOfTwoRows(twiddles + len + j),
                    rootsOfTwoRows(twiddles + len + half + j), rootsOfTwoRows(twiddles + half + j));
            }
        }
    }
    return len;
}

#pragma GCC diagnostic pop

// Every stage of decimation in frequency on rows of eight interleaved arrays, two at a time;
// with `wide`, those of two rows or more by AVX-512 first.
__attribute__((target("avx2"))) void frequencyRowStagesAvx2(Modulus scalar, Word* values,
                                                            std::size_t n, const Word* twiddles,
                                                            bool wide) {
    const VectorModulus mod = vectorModulusOf(scalar);
    std::size_t len = wide ? wideRowStages(scalar, values, n, twiddles) : n / 2;
    for (; len >= 2; len >>= 2) {
        const std::size_t half = len / 2;
        for (std::size_t i = 0; i < n; i += 2 * len) {
            for (std::size_t j = 0; j < half; ++j) {
                rowPairOfStages(mod, values + 8 * (i + j), half,
                                _mm256_set1_epi32(static_cast<int>(twiddles[len + j])),
                                _mm256_set1_epi32(static_cast<int>(twiddles[len + half + j])),
                                _mm256_set1_epi32(static_cast<int>(twiddles[half + j])), j == 0);
            }
        }
    }
    if (len == 1) {  // the last stage, whose root is 1
        for (std::size_t i = 0; i < n; i += 2) {
            auto* x = reinterpret_cast<__m256i*>(values + 8 * i);
            auto* y = reinterpret_cast<__m256i*>(values + 8 * (i + 1));
            const __m256i u = _mm256_loadu_si256(x);
            const __m256i v = _mm256_loadu_si256(y);
            _mm256_storeu_si256(x, vectorAdd(mod, u, v));
            _mm256_storeu_si256(y, vectorSubtract(mod, u, v));
        }
    }
}

// The modulus and the roots of the four shortest stages, in registers.
struct ShortStages {
    VectorModulus mod;
    __m256i roots8;
    __m256i roots4;
    __m256i roots2;

    __attribute__((target("avx2"))) ShortStages(Modulus scalar, const Word* twiddles)
        : mod{_mm256_set1_epi32(static_cast<int>(scalar.p)),
              _mm256_set1_epi32(static_cast<int>(scalar.negInverse))},
          roots8(rootsOf(twiddles + 8, 8)),
          roots4(rootsOf(twiddles + 4, 4)),
          roots2(rootsOf(twiddles + 2, 2)) {}
};

// The last four stages (length 8 to 1) on each block of 16.
__attribute__((target("avx2"))) void frequencyLastStagesAvx2(Modulus scalar, Word* values,
                                                             std::size_t n, const Word* twiddles) {
    const ShortStages stages(scalar, twiddles);
    const VectorModulus& mod = stages.mod;
    for (std::size_t i = 0; i < n; i += 16) {
        auto* low = reinterpret_cast<__m256i*>(values + i);
        auto* high = reinterpret_cast<__m256i*>(values + i + 8);
        const __m256i x = _mm256_loadu_si256(low);
        const __m256i y = _mm256_loadu_si256(high);
        const __m256i sum = vectorAdd(mod, x, y);
        const __m256i difference = vectorMultiply(mod, vectorSubtract(mod, x, y), stages.roots8);
        _mm256_storeu_si256(low, frequencyInRegister(mod, sum, stages.roots4, stages.roots2));
        _mm256_storeu_si256(high,
                            frequencyInRegister(mod, difference, stages.roots4, stages.roots2));
    }
}

// The first four stages (length 1 to 8) on each block of 16.
__attribute__((target("avx2"))) void timeFirstStagesAvx2(Modulus scalar, Word* values,
                                                         std::size_t n, const Word* twiddles) {
    const ShortStages stages(scalar, twiddles);
    const VectorModulus& mod = stages.mod;
    for (std::size_t i = 0; i < n; i += 16) {
        auto* low = reinterpret_cast<__m256i*>(values + i);
        auto* high = reinterpret_cast<__m256i*>(values + i + 8);
        const __m256i x =
            timeInRegister(mod, _mm256_loadu_si256(low), stages.roots4, stages.roots2);
        const __m256i y = vectorMultiply(
            mod, timeInRegister(mod, _mm256_loadu_si256(high), stages.roots4, stages.roots2),
            stages.roots8);
        _mm256_storeu_si256(low, vectorAdd(mod, x, y));
        _mm256_storeu_si256(high, vectorSubtract(mod, x, y));
    }
}

#endif

}  // namespace

ModularTransform::ModularTransform(unsigned logSize, std::size_t prime, Stages stages)
    : ModularTransform(logSize, kPrimes[prime], kGenerators[prime], stages) {
    assert(logSize <= kLargestLogSize && prime < kPrimeCount);
}

ModularTransform ModularTransform::forPrime(unsigned logSize, std::uint32_t prime, Stages stages) {
    return ModularTransform(logSize, prime, primitiveRoot(prime), stages);
}

ModularTransform::ModularTransform(unsigned logSize, std::uint32_t prime, std::uint32_t generator,
                                   Stages stages)
    : p(prime),
      negInverse(negatedInverse(p)),
      length(std::size_t{1} << logSize),
      vectorStages(stages != Stages::Portable && hasAvx2()),
      wideStages(stages == Stages::Fastest && hasAvx512()) {
    assert(logSize >= 1 && (p - 1) % length == 0);
    const Modulus mod{p, negInverse};
    twiddles.assign(length, 0);
    for (std::size_t len = 1; len < length; len <<= 1) {
        const Word root = mod.montgomeryForm(power(generator, (p - 1) / (2 * len), p));
        Word current = mod.montgomeryForm(1);
        for (std::size_t j = 0; j < len; ++j) {
            twiddles[len + j] = current;
            current = mod.multiply(current, root);
        }
    }
    // Each product carries a factor 2^-32 and the inverse a factor of the length: undo both.
    const Word inverseLength = power(static_cast<Word>(length % p), p - 2, p);
    finalFactor = mod.montgomeryForm(mod.montgomeryForm(inverseLength));
}

void ModularTransform::forward(std::uint32_t* values) const {
    const Modulus mod{p, negInverse};
    const bool vector = vectorStages && length >= 16;
    std::size_t len = length / 2;
    for (; len >= (vector ? 16 : 8); len >>= 1) {
#if defined(__x86_64__)
        if (vector) {
            frequencyStageAvx2(mod, values, length, len, twiddles.data() + len);
            continue;
        }
#endif
        frequencyStage(mod, values, length, len, twiddles.data() + len);
    }
#if defined(__x86_64__)
    if (vector) {
        frequencyLastStagesAvx2(mod, values, length, twiddles.data());
        return;
    }
#endif
    if (length >= 8) {
        frequencyLastStages(mod, values, length, twiddles.data() + 4, twiddles.data() + 2);
        return;
    }
    for (; len >= 1; len >>= 1) {
        frequencyStage(mod, values, length, len, twiddles.data() + len);
    }
}

void ModularTransform::forwardEightfold(std::uint32_t* values) const {
    const Modulus mod{p, negInverse};
#if defined(__x86_64__)
    if (vectorStages) {
        frequencyRowStagesAvx2(mod, values, length, twiddles.data(), wideStages);
        return;
    }
#endif
    for (std::size_t len = length / 2; len >= 1; len >>= 1) {
        const Word* w = twiddles.data() + len;
        for (std::size_t i = 0; i < length; i += 2 * len) {
            for (std::size_t j = 0; j < len; ++j) {
                Word* x = values + 8 * (i + j);
                Word* y = values + 8 * (i + j + len);
                for (std::size_t lane = 0; lane < 8; ++lane) {
                    const Word u = x[lane];
                    const Word v = y[lane];
                    x[lane] = mod.add(u, v);
                    y[lane] = mod.multiply(mod.subtract(u, v), w[j]);
                }
            }
        }
    }
}

void ModularTransform::multiplyAdd(std::uint32_t* sums, const std::uint32_t* x,
                                   const std::uint32_t* y) const {
    pointwise::multiplyAdd(Modulus{p, negInverse}, sums, x, y, length);
}

// Decimation in time with the forward roots gives the forward transform of the products,
// which is the convolution times the length at the negated indices: reverse them after.
void ModularTransform::inverseOfProducts(std::uint32_t* sums) const {
    const Modulus mod{p, negInverse};
    std::size_t len = 1;
#if defined(__x86_64__)
    if (vectorStages && length >= 16) {
        timeFirstStagesAvx2(mod, sums, length, twiddles.data());
        len = 16;
    }
#endif
    if (len == 1 && length >= 8) {
        timeFirstStages(mod, sums, length, twiddles.data() + 4, twiddles.data() + 2);
        len = 8;
    }
    for (; len < length; len <<= 1) {
#if defined(__x86_64__)
        if (vectorStages && len >= 16) {
            timeStageAvx2(mod, sums, length, len, twiddles.data() + len);
            continue;
        }
#endif
        timeStage(mod, sums, length, len, twiddles.data() + len);
    }
    std::reverse(sums + 1, sums + length);
    for (std::size_t i = 0; i < length; ++i) {
        sums[i] = mod.multiply(sums[i], finalFactor);
    }
}

// Garner's mixed-radix reconstruction: x = r0 + p0 (c1 + p1 c2).
unsigned __int128 ModularTransform::combine(const std::uint32_t* remainders, std::size_t primes) {
    assert(primes >= 1 && primes <= kPrimeCount);
    return combineRemainders(remainders, kPrimes, primes);
}

}  // namespace rostrix
