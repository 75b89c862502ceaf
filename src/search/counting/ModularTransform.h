#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rostrix {

// The number-theoretic transform modulo one of three primes below 2^31, for cyclic
// convolutions of counts: exact modulo the prime, without rounding, in 32 bits a value. Counts
// up to the product of several of the primes are put together from their remainders with
// ModularTransform::combine.
class ModularTransform {
public:
    static constexpr std::size_t kPrimeCount = 3;
    static constexpr std::uint32_t kPrimes[kPrimeCount] = {2013265921U, 1811939329U, 469762049U};
    static constexpr unsigned kLargestLogSize = 26;  // every prime has roots of unity this far

    // Which code runs the stages: the fastest the processor has, AVX2 at most (what processors
    // without AVX-512 run), or plain C++ only (what processors without AVX2 run); tests compare
    // them.
    enum class Stages { Fastest, Avx2, Portable };

    // A transform of 2^logSize values modulo kPrimes[prime], 1 <= logSize <= kLargestLogSize.
    ModularTransform(unsigned logSize, std::size_t prime, Stages stages = Stages::Fastest);
    // The same modulo any prime p below 2^31 with 2^logSize dividing p - 1.
    [[nodiscard]] static ModularTransform forPrime(unsigned logSize, std::uint32_t p,
                                                   Stages stages = Stages::Fastest);

    [[nodiscard]] std::size_t size() const { return length; }
    [[nodiscard]] std::uint32_t modulus() const { return p; }

    // Transforms `size()` values below the modulus in place; the result is in an order of its
    // own, only good for multiplyAdd and inverseOfProducts.
    void forward(std::uint32_t* values) const;
    // The forward transforms of eight arrays of `size()` values interleaved (value i of array l
    // at 8 i + l), each in the order forward() gives: every stage is on whole rows of eight, so
    // no value moves across a register.
    void forwardEightfold(std::uint32_t* values) const;
    // sums[i] += x[i] * y[i] for two forward transforms (in a scaled form).
    void multiplyAdd(std::uint32_t* sums, const std::uint32_t* x, const std::uint32_t* y) const;
    // Turns sums of products of forward transforms into the sum of the cyclic convolutions of
    // the transformed values, modulo the modulus.
    void inverseOfProducts(std::uint32_t* sums) const;

    // The number below the product of the first `primes` primes (1 to 3) with the given
    // remainders modulo each.
    [[nodiscard]] static unsigned __int128 combine(const std::uint32_t* remainders,
                                                   std::size_t primes);

private:
    ModularTransform(unsigned logSize, std::uint32_t prime, std::uint32_t generator, Stages stages);

    std::uint32_t p;
    std::uint32_t negInverse;  // -1 / p modulo 2^32
    std::size_t length;
    // twiddles[len + j]: the (2 len)-th root of unity to the power j, for every stage length
    // len, in the form the multiplication takes.
    std::vector<std::uint32_t> twiddles;
    std::uint32_t finalFactor;  // undoes the transform's length and the products' scaling
    bool vectorStages;          // the AVX2 code for the stages of length 4, 2 and 1
    bool wideStages;            // and AVX-512 for the eightfold stages that allow it
};

}  // namespace rostrix
