/*
 * Holds the prime test, the primitive root search and Garner's reconstruction from remainders, all
 * working through power() on plain values.
 */
#include "search/counting/ModularArithmetic.h"

#include <vector>

namespace rostrix {

bool isPrime(std::uint32_t n) {
    if (n < 2) {
        return false;
    }
    // Dividing by a small prime either settles n or rules out n equal to a base below.
    for (const std::uint32_t small : {2U, 3U, 5U, 7U, 61U}) {
        if (n % small == 0) {
            return n == small;
        }
    }
    // Writes n - 1 as odd * 2^twos.
    std::uint32_t odd = n - 1;
    unsigned twos = 0;
    while (odd % 2 == 0) {
        odd /= 2;
        ++twos;
    }
    for (const std::uint32_t base : {2U, 7U, 61U}) {
        std::uint64_t x = power(base, odd, n);
        if (x == 1 || x == n - 1) {
            continue;
        }
        bool composite = true;
        // x stays below 2^32, so x * x fits in 64 bits.
        for (unsigned i = 1; i < twos && composite; ++i) {
            x = x * x % n;
            composite = x != n - 1;
        }
        if (composite) {
            return false;
        }
    }
    return true;
}

std::uint32_t primitiveRoot(std::uint32_t p) {
    // Only the distinct prime factors of p - 1 are kept.
    std::vector<std::uint32_t> factors;
    std::uint32_t rest = p - 1;
    for (std::uint32_t f = 2; f * f <= rest; ++f) {
        if (rest % f == 0) {
            factors.push_back(f);
            while (rest % f == 0) {
                rest /= f;
            }
        }
    }
    if (rest > 1) {
        factors.push_back(rest);
    }
    // g generates the group when g^((p - 1) / f) != 1 for every prime factor f. For p = 7, the
    // factors are {2, 3}: 2^3 = 1 fails, while 3^3 = 6 and 3^2 = 2 make 3 the answer.
    for (std::uint32_t g = 2;; ++g) {
        if (std::all_of(factors.begin(), factors.end(),
                        [&](std::uint32_t f) { return power(g, (p - 1) / f, p) != 1; })) {
            return g;
        }
    }
}

// Garner's mixed radix: value = r_0 + p_0 (d_1 + p_1 d_2), each digit below its prime.
unsigned __int128 combineRemainders(const std::uint32_t* remainders, const std::uint32_t* moduli,
                                    std::size_t count) {
    using Wide = unsigned __int128;
    Wide value = remainders[0];
    Wide radix = moduli[0];
    for (std::size_t k = 1; k < count; ++k) {
        const std::uint64_t pk = moduli[k];
        // (r_k - value) / radix modulo p_k.
        const std::uint64_t inverseRadix =
            power(static_cast<std::uint32_t>(radix % pk), pk - 2, moduli[k]);
        const std::uint64_t difference =
            (remainders[k] + pk - static_cast<std::uint64_t>(value % pk)) % pk;
        // For remainders {2, 3} and moduli {5, 7}, the inverse of 5 is 3, the difference is 1, and
        // value becomes 2 + 5 * 3 = 17.
        value += radix * (difference * inverseRadix % pk);
        radix *= pk;
    }
    return value;
}

}  // namespace rostrix
