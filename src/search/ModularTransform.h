#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rostrix {

// The number-theoretic transform modulo the prime 15 * 2^27 + 1, for cyclic convolutions of
// counts that are exact as long as every convolved value stays below the modulus. Values are
// held in 32 bits, half the memory of a floating-point transform and without rounding.
class ModularTransform {
public:
    static constexpr std::uint32_t kModulus = 2013265921U;
    static constexpr unsigned kLargestLogSize = 27;

    // A transform of 2^logSize values, 1 <= logSize <= kLargestLogSize.
    explicit ModularTransform(unsigned logSize);

    [[nodiscard]] std::size_t size() const { return length; }

    // Transforms `size()` values below the modulus in place; the result is in an order of its
    // own, only good for multiplyAdd and inverseOfProducts.
    void forward(std::uint32_t* values) const;
    // sums[i] += x[i] * y[i] for two forward transforms (in a scaled form).
    void multiplyAdd(std::uint32_t* sums, const std::uint32_t* x, const std::uint32_t* y) const;
    // Turns sums of products of forward transforms into the sum of the cyclic convolutions of
    // the transformed values, modulo the modulus.
    void inverseOfProducts(std::uint32_t* sums) const;

private:
    std::size_t length;
    // twiddles[len + j]: the (2 len)-th root of unity to the power j, for every stage length
    // len, in the form the multiplication takes.
    std::vector<std::uint32_t> twiddles;
    std::uint32_t finalFactor;  // undoes the transform's length and the products' scaling
};

}  // namespace rostrix
