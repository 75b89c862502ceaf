#include "ModularTransform.h"

#include <algorithm>
#include <cassert>

namespace rostrix {

namespace {

using Word = std::uint32_t;
using Double = std::uint64_t;

constexpr Word kGenerators[ModularTransform::kPrimeCount] = {31, 13, 3};

// Arithmetic modulo an odd prime below 2^31 in Montgomery's form, branch-free so that the
// stage loops vectorise.
struct Modulus {
    Word p;
    Word negInverse;

    // t / 2^32 modulo p, for t < p * 2^32.
    Word reduce(Double t) const {
        const Word m = static_cast<Word>(t) * negInverse;
        const Word u = static_cast<Word>((t + static_cast<Double>(m) * p) >> 32);
        return std::min(u, u - p);
    }
    Word multiply(Word a, Word b) const { return reduce(static_cast<Double>(a) * b); }
    Word add(Word a, Word b) const {
        const Word s = a + b;
        return std::min(s, s - p);
    }
    Word subtract(Word a, Word b) const {
        const Word d = a - b;
        return std::min(d, d + p);
    }
    Word power(Word base, std::uint64_t exponent) const {
        Double result = 1;
        Double factor = base;
        while (exponent > 0) {
            if (exponent & 1) {
                result = result * factor % p;
            }
            factor = factor * factor % p;
            exponent >>= 1;
        }
        return static_cast<Word>(result);
    }
    // a * 2^32 modulo p: the form in which multiply() takes a factor to give a * b.
    Word montgomeryForm(Word a) const {
        return static_cast<Word>((static_cast<Double>(a) << 32) % p);
    }
};

// -1 / p modulo 2^32, by Newton's iteration.
Word negatedInverse(Word p) {
    Word inverse = p;
    for (int i = 0; i < 5; ++i) {
        inverse *= 2 - p * inverse;
    }
    return 0U - inverse;
}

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

__attribute__((target_clones("avx512f", "avx2", "default"))) void multiplyAddValues(
    Modulus mod, Word* sums, const Word* x, const Word* y, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) {
        sums[i] = mod.add(sums[i], mod.multiply(x[i], y[i]));
    }
}

}  // namespace

ModularTransform::ModularTransform(unsigned logSize, std::size_t prime)
    : p(kPrimes[prime]), negInverse(negatedInverse(p)), length(std::size_t{1} << logSize) {
    assert(logSize >= 1 && logSize <= kLargestLogSize && prime < kPrimeCount);
    const Modulus mod{p, negInverse};
    twiddles.assign(length, 0);
    for (std::size_t len = 1; len < length; len <<= 1) {
        const Word root = mod.montgomeryForm(mod.power(kGenerators[prime], (p - 1) / (2 * len)));
        Word current = mod.montgomeryForm(1);
        for (std::size_t j = 0; j < len; ++j) {
            twiddles[len + j] = current;
            current = mod.multiply(current, root);
        }
    }
    // Each product carries a factor 2^-32 and the inverse a factor of the length: undo both.
    const Word inverseLength = mod.power(static_cast<Word>(length % p), p - 2);
    finalFactor = mod.montgomeryForm(mod.montgomeryForm(inverseLength));
}

void ModularTransform::forward(std::uint32_t* values) const {
    const Modulus mod{p, negInverse};
    std::size_t len = length / 2;
    for (; len >= 8; len >>= 1) {
        frequencyStage(mod, values, length, len, twiddles.data() + len);
    }
    if (length >= 8) {
        frequencyLastStages(mod, values, length, twiddles.data() + 4, twiddles.data() + 2);
        return;
    }
    for (; len >= 1; len >>= 1) {
        frequencyStage(mod, values, length, len, twiddles.data() + len);
    }
}

void ModularTransform::multiplyAdd(std::uint32_t* sums, const std::uint32_t* x,
                                   const std::uint32_t* y) const {
    multiplyAddValues(Modulus{p, negInverse}, sums, x, y, length);
}

// Decimation in time with the forward roots gives the forward transform of the products,
// which is the convolution times the length at the negated indices: reverse them after.
void ModularTransform::inverseOfProducts(std::uint32_t* sums) const {
    const Modulus mod{p, negInverse};
    std::size_t len = 1;
    if (length >= 8) {
        timeFirstStages(mod, sums, length, twiddles.data() + 4, twiddles.data() + 2);
        len = 8;
    }
    for (; len < length; len <<= 1) {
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
    using Wide = unsigned __int128;
    Wide value = remainders[0];
    Wide radix = kPrimes[0];
    for (std::size_t k = 1; k < primes; ++k) {
        const Double pk = kPrimes[k];
        // (r_k - value) / radix modulo p_k.
        const Double inverseRadix =
            Modulus{kPrimes[k], 0}.power(static_cast<Word>(radix % pk), pk - 2);
        const Double difference = (remainders[k] + pk - static_cast<Double>(value % pk)) % pk;
        value += radix * (difference * inverseRadix % pk);
        radix *= pk;
    }
    return value;
}

}  // namespace rostrix
