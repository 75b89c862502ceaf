#include "ModularTransform.h"

#include <algorithm>
#include <cassert>

namespace rostrix {

namespace {

using Word = std::uint32_t;
using Double = std::uint64_t;

constexpr Word kP = ModularTransform::kModulus;
constexpr Word kGenerator = 31;  // generates the multiplicative group modulo kP

// -1 / kP modulo 2^32, by Newton's iteration.
constexpr Word negatedInverse() {
    Word inverse = kP;
    for (int i = 0; i < 5; ++i) {
        inverse *= 2 - kP * inverse;
    }
    return 0U - inverse;
}
constexpr Word kNegInverse = negatedInverse();

// Montgomery's reduction: t / 2^32 modulo kP, for t < kP * 2^32. Branch-free so that the
// stage loops vectorise.
inline Word reduce(Double t) {
    const Word m = static_cast<Word>(t) * kNegInverse;
    const Word u = static_cast<Word>((t + static_cast<Double>(m) * kP) >> 32);
    return std::min(u, u - kP);
}
inline Word multiply(Word a, Word b) {
    return reduce(static_cast<Double>(a) * b);
}
inline Word add(Word a, Word b) {
    const Word s = a + b;
    return std::min(s, s - kP);
}
inline Word subtract(Word a, Word b) {
    const Word d = a - b;
    return std::min(d, d + kP);
}

Word power(Word base, std::uint64_t exponent) {
    Double result = 1;
    Double factor = base;
    while (exponent > 0) {
        if (exponent & 1) {
            result = result * factor % kP;
        }
        factor = factor * factor % kP;
        exponent >>= 1;
    }
    return static_cast<Word>(result);
}

// a * 2^32 modulo kP: the form in which multiply() takes a factor to give a * b.
Word montgomeryForm(Word a) {
    return static_cast<Word>((static_cast<Double>(a) << 32) % kP);
}

// One stage of decimation in frequency: (x, y) -> (x + y, (x - y) w) for every pair len
// apart. Compiled for AVX2 as well where the processor has it.
__attribute__((target_clones("avx2", "default"))) void frequencyStage(Word* values, std::size_t n,
                                                                      std::size_t len,
                                                                      const Word* w) {
    for (std::size_t i = 0; i < n; i += 2 * len) {
        Word* x = values + i;
        Word* y = x + len;
        for (std::size_t j = 0; j < len; ++j) {
            const Word u = x[j];
            const Word v = y[j];
            x[j] = add(u, v);
            y[j] = multiply(subtract(u, v), w[j]);
        }
    }
}

// One stage of decimation in time: (x, y) -> (x + y w, x - y w).
__attribute__((target_clones("avx2", "default"))) void timeStage(Word* values, std::size_t n,
                                                                 std::size_t len, const Word* w) {
    for (std::size_t i = 0; i < n; i += 2 * len) {
        Word* x = values + i;
        Word* y = x + len;
        for (std::size_t j = 0; j < len; ++j) {
            const Word u = x[j];
            const Word v = multiply(y[j], w[j]);
            x[j] = add(u, v);
            y[j] = subtract(u, v);
        }
    }
}

// The three stages of length 4, 2 and 1 together on each block of 8, whose inner loops are
// too short for the stage loop to vectorise.
__attribute__((target_clones("avx2", "default"))) void frequencyLastStages(Word* values,
                                                                           std::size_t n,
                                                                           const Word* w4,
                                                                           const Word* w2) {
    for (std::size_t i = 0; i < n; i += 8) {
        Word* x = values + i;
        Word a[8];
        for (int j = 0; j < 4; ++j) {
            a[j] = add(x[j], x[j + 4]);
            a[j + 4] = multiply(subtract(x[j], x[j + 4]), w4[j]);
        }
        Word b[8];
        for (int h = 0; h < 8; h += 4) {
            for (int j = 0; j < 2; ++j) {
                b[h + j] = add(a[h + j], a[h + j + 2]);
                b[h + j + 2] = multiply(subtract(a[h + j], a[h + j + 2]), w2[j]);
            }
        }
        for (int h = 0; h < 8; h += 2) {
            x[h] = add(b[h], b[h + 1]);
            x[h + 1] = subtract(b[h], b[h + 1]);
        }
    }
}

__attribute__((target_clones("avx2", "default"))) void timeFirstStages(Word* values, std::size_t n,
                                                                       const Word* w4,
                                                                       const Word* w2) {
    for (std::size_t i = 0; i < n; i += 8) {
        Word* x = values + i;
        Word a[8];
        for (int h = 0; h < 8; h += 2) {
            a[h] = add(x[h], x[h + 1]);
            a[h + 1] = subtract(x[h], x[h + 1]);
        }
        Word b[8];
        for (int h = 0; h < 8; h += 4) {
            for (int j = 0; j < 2; ++j) {
                const Word v = multiply(a[h + j + 2], w2[j]);
                b[h + j] = add(a[h + j], v);
                b[h + j + 2] = subtract(a[h + j], v);
            }
        }
        for (int j = 0; j < 4; ++j) {
            const Word v = multiply(b[j + 4], w4[j]);
            x[j] = add(b[j], v);
            x[j + 4] = subtract(b[j], v);
        }
    }
}

__attribute__((target_clones("avx2", "default"))) void multiplyAddValues(Word* sums, const Word* x,
                                                                         const Word* y,
                                                                         std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        sums[i] = add(sums[i], multiply(x[i], y[i]));
    }
}

}  // namespace

ModularTransform::ModularTransform(unsigned logSize) : length(std::size_t{1} << logSize) {
    assert(logSize >= 1 && logSize <= kLargestLogSize);
    twiddles.assign(length, 0);
    for (std::size_t len = 1; len < length; len <<= 1) {
        const Word root = montgomeryForm(power(kGenerator, (kP - 1) / (2 * len)));
        Word current = montgomeryForm(1);
        for (std::size_t j = 0; j < len; ++j) {
            twiddles[len + j] = current;
            current = multiply(current, root);
        }
    }
    // Each product carries a factor 2^-32 and the inverse a factor of the length: undo both.
    const Word inverseLength = power(static_cast<Word>(length % kP), kP - 2);
    finalFactor = montgomeryForm(montgomeryForm(inverseLength));
}

void ModularTransform::forward(std::uint32_t* values) const {
    std::size_t len = length / 2;
    for (; len >= 8; len >>= 1) {
        frequencyStage(values, length, len, twiddles.data() + len);
    }
    if (length >= 8) {
        frequencyLastStages(values, length, twiddles.data() + 4, twiddles.data() + 2);
        return;
    }
    for (; len >= 1; len >>= 1) {
        frequencyStage(values, length, len, twiddles.data() + len);
    }
}

void ModularTransform::multiplyAdd(std::uint32_t* sums, const std::uint32_t* x,
                                   const std::uint32_t* y) const {
    multiplyAddValues(sums, x, y, length);
}

// Decimation in time with the forward roots gives the forward transform of the products,
// which is the convolution times the length at the negated indices: reverse them after.
void ModularTransform::inverseOfProducts(std::uint32_t* sums) const {
    std::size_t len = 1;
    if (length >= 8) {
        timeFirstStages(sums, length, twiddles.data() + 4, twiddles.data() + 2);
        len = 8;
    }
    for (; len < length; len <<= 1) {
        timeStage(sums, length, len, twiddles.data() + len);
    }
    std::reverse(sums + 1, sums + length);
    for (std::size_t i = 0; i < length; ++i) {
        sums[i] = multiply(sums[i], finalFactor);
    }
}

}  // namespace rostrix
