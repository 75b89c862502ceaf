#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace rostrix {

// Arithmetic modulo an odd prime below 2^31 in Montgomery's form, branch-free so that loops
// over arrays vectorise. A value x is held as x * 2^32 modulo p where products are taken.
struct Modulus {
    std::uint32_t p;
    std::uint32_t negInverse;  // -1 / p modulo 2^32

    // t / 2^32 modulo p, for t < p * 2^32.
    std::uint32_t reduce(std::uint64_t t) const {
        const std::uint32_t m = static_cast<std::uint32_t>(t) * negInverse;
        const auto u = static_cast<std::uint32_t>((t + static_cast<std::uint64_t>(m) * p) >> 32);
        return std::min(u, u - p);
    }
    std::uint32_t multiply(std::uint32_t a, std::uint32_t b) const {
        return reduce(static_cast<std::uint64_t>(a) * b);
    }
    std::uint32_t add(std::uint32_t a, std::uint32_t b) const {
        const std::uint32_t s = a + b;
        return std::min(s, s - p);
    }
    std::uint32_t subtract(std::uint32_t a, std::uint32_t b) const {
        const std::uint32_t d = a - b;
        return std::min(d, d + p);
    }
    // a * 2^32 modulo p: the form in which multiply() takes a factor to give a * b.
    std::uint32_t montgomeryForm(std::uint32_t a) const {
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(a) << 32) % p);
    }
    // The plain value of a number held in Montgomery's form.
    std::uint32_t plainForm(std::uint32_t a) const { return reduce(a); }
};

// -1 / p modulo 2^32, by Newton's iteration.
inline std::uint32_t negatedInverse(std::uint32_t p) {
    std::uint32_t inverse = p;
    for (int i = 0; i < 5; ++i) {
        inverse *= 2 - p * inverse;
    }
    return 0U - inverse;
}

inline Modulus modulusOf(std::uint32_t p) {
    return Modulus{p, negatedInverse(p)};
}

// base^exponent modulo p (plain values), by squaring.
inline std::uint32_t power(std::uint32_t base, std::uint64_t exponent, std::uint32_t p) {
    std::uint64_t result = 1;
    std::uint64_t factor = base % p;
    while (exponent > 0) {
        if (exponent & 1) {
            result = result * factor % p;
        }
        factor = factor * factor % p;
        exponent >>= 1;
    }
    return static_cast<std::uint32_t>(result);
}

// Whether n is prime: Miller-Rabin with the bases 2, 7 and 61, which decide every n < 2^32.
bool isPrime(std::uint32_t n);

// A generator of the multiplicative group modulo the prime p.
std::uint32_t primitiveRoot(std::uint32_t p);

// The number below the product of the moduli (distinct primes, at most three) with the given
// remainders modulo each.
unsigned __int128 combineRemainders(const std::uint32_t* remainders, const std::uint32_t* moduli,
                                    std::size_t count);

}  // namespace rostrix
