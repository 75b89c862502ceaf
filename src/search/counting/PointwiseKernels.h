#pragma once

#include <cstddef>
#include <cstdint>

#include "search/counting/ModularArithmetic.h"

namespace rostrix {

// Operations on arrays of values in Montgomery's form, element by element, eight at a time with
// AVX2 where the processor has it: the work of a count by frequencies between its transforms.
// `out` may be one of the inputs.
namespace pointwise {

// out = a * b
void multiply(Modulus mod, std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b,
              std::size_t n);
// out += a * b, or out -= a * b
void multiplyAdd(Modulus mod, std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b,
                 std::size_t n);
void multiplySubtract(Modulus mod, std::uint32_t* out, const std::uint32_t* a,
                      const std::uint32_t* b, std::size_t n);
// out += a, or out -= a
void add(Modulus mod, std::uint32_t* out, const std::uint32_t* a, std::size_t n);
void subtract(Modulus mod, std::uint32_t* out, const std::uint32_t* a, std::size_t n);
// out = a * factor
void scale(Modulus mod, std::uint32_t* out, const std::uint32_t* a, std::uint32_t factor,
           std::size_t n);
// out = one - a * factor: 1 - z for the z = a * factor.
void oneMinusScaled(Modulus mod, std::uint32_t* out, const std::uint32_t* a, std::uint32_t factor,
                    std::uint32_t one, std::size_t n);
// out = 1 / a for n a multiple of 8 and every a nonzero, with three multiplications a value
// and eight inversions (Montgomery's trick in eight interleaved chains); `prefix` is n values
// of room.
void invert(Modulus mod, std::uint32_t* out, const std::uint32_t* a, std::uint32_t* prefix,
            std::size_t n);

// Newton's identity for e_m from e_1 .. e_(m-1) (lower[i] = e_(i+1)) and the power sums p_1 ..
// p_m (sums[t - 1] = p_t): out = inverse x sum over t of (-1)^(t-1) e_(m-t) p_t, e_0 = 1, in one
// pass; `inverse` is 1/m. Arrays of rows of eight; p_t holds row r at row r >> shifts[t - 1].
void newtonStep(Modulus mod, std::uint32_t* out, const std::uint32_t* const* lower,
                const std::uint32_t* const* sums, const unsigned* shifts, unsigned m,
                std::uint32_t inverse, std::size_t n);
// k! e_k from the power sums p_1 .. p_k (sums[t - 1] = p_t), k from 2 to 4, by the closed forms
// of Newton's identities: p1^2 - p2, p1 (p1^2 - 3 p2) + 2 p3 and
// p1^2 (p1^2 - 6 p2) + 3 p2^2 + 8 p1 p3 - 6 p4. Half the products of newtonStep up to e_4.
void scaledElementary(Modulus mod, std::uint32_t* out, const std::uint32_t* const* sums,
                      const unsigned* shifts, unsigned k, std::size_t n);
// out = the sum over `terms` terms of ways[t] times the product of the arrays
// factors[firstFactors[t]] to factors[firstFactors[t + 1] - 1] (at least one), in one pass; ways
// equal to `one` are not multiplied.
void sumOfProducts(Modulus mod, std::uint32_t* out, const std::uint32_t* const* factors,
                   const std::size_t* firstFactors, const std::uint32_t* ways, std::size_t terms,
                   std::uint32_t one, std::size_t n);
// out += the product of `count` arrays (at least one), in one pass.
void multiplyAddProduct(Modulus mod, std::uint32_t* out, const std::uint32_t* const* factors,
                        std::size_t count, std::size_t n);

// Rows of eight: arrays of `rows` x 8 values, value l of row r at 8 r + l.
// out[r][l] = one - table[r] * factors[l].
void oneMinusOuter(Modulus mod, std::uint32_t* out, const std::uint32_t* table,
                   const std::uint32_t* factors, std::uint32_t one, std::size_t rows);
// For each of `candidates` with eight values b (bases[8 j .. 8 j + 7]): adds b^t to row
// rowsOf[(t - 1) candidates + j] of array t - 1 (arrays `arrayLength` values apart), t = 1 to
// `most`, then multiplies b by steps[j].
void addPowerRows(Modulus mod, std::uint32_t* sums, std::size_t arrayLength,
                  const std::uint32_t* rowsOf, std::uint32_t* bases, const std::uint32_t* steps,
                  std::size_t candidates, unsigned most);

}  // namespace pointwise

// The inverse of a value in Montgomery's form, in that form; 0 for 0.
[[nodiscard]] std::uint32_t montgomeryInverse(Modulus mod, std::uint32_t a);

}  // namespace rostrix
