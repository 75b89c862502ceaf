// The modular transform's convolutions against a direct one, for each prime, every size from
// 2 to 4096 (the sizes below 8 take the general stages only) and both kinds of stage code, and
// counts put together from their remainders; eight arrays transformed at once.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "search/ExactCount.h"
#include "search/counting/ModularTransform.h"

namespace rostrix {

namespace {

using Values = std::vector<std::uint32_t>;

// The cyclic convolution modulo p, one product at a time.
Values directConvolution(const Values& x, const Values& y, std::uint64_t p) {
    Values result(x.size(), 0);
    for (std::size_t i = 0; i < x.size(); ++i) {
        for (std::size_t j = 0; j < y.size(); ++j) {
            const std::size_t k = (i + j) % x.size();
            result[k] = static_cast<std::uint32_t>((result[k] + x[i] * std::uint64_t{y[j]}) % p);
        }
    }
    return result;
}

Values randomValues(std::mt19937_64& rng, std::size_t size, std::uint32_t below) {
    Values values(size);
    for (std::uint32_t& value : values) {
        value = static_cast<std::uint32_t>(rng() % below);
    }
    return values;
}

// Two pairs convolved and added in the transformed form, as the blocks of one cost are.
TEST(ModularTransformTest, SumsOfProductsGiveTheSumOfCyclicConvolutions) {
    std::mt19937_64 rng(11);
    for (std::size_t prime = 0; prime < ModularTransform::kPrimeCount; ++prime) {
        const std::uint32_t p = ModularTransform::kPrimes[prime];
        for (unsigned logSize = 1; logSize <= 12; ++logSize) {
            const auto stages = logSize % 3 == 0 ? ModularTransform::Stages::Portable
                                                 : ModularTransform::Stages::Fastest;
            const ModularTransform transform(logSize, prime, stages);
            const std::size_t n = transform.size();
            // Small counts as the blocks hold, and any values below the prime.
            const std::uint32_t below = logSize % 2 == 0 ? 50 : p;
            const Values x1 = randomValues(rng, n, below);
            const Values y1 = randomValues(rng, n, below);
            const Values x2 = randomValues(rng, n, below);
            const Values y2 = randomValues(rng, n, below);
            Values expected = directConvolution(x1, y1, p);
            const Values second = directConvolution(x2, y2, p);
            for (std::size_t i = 0; i < n; ++i) {
                expected[i] =
                    static_cast<std::uint32_t>((std::uint64_t{expected[i]} + second[i]) % p);
            }
            Values sums(n, 0);
            for (const auto& [x, y] : {std::pair{x1, y1}, std::pair{x2, y2}}) {
                Values tx = x;
                Values ty = y;
                transform.forward(tx.data());
                transform.forward(ty.data());
                transform.multiplyAdd(sums.data(), tx.data(), ty.data());
            }
            transform.inverseOfProducts(sums.data());
            ASSERT_EQ(sums, expected) << "prime " << p << ", size " << n;
        }
    }
}

// Eight interleaved arrays at once give each array's own forward transform, in the same order,
// with each kind of stage code: the frequencies' blocks are transformed this way and read
// against single transforms.
TEST(ModularTransformTest, EightfoldForwardTransformsEachArrayAsForwardDoes) {
    std::mt19937_64 rng(88);
    for (std::size_t prime = 0; prime < ModularTransform::kPrimeCount; ++prime) {
        const std::uint32_t p = ModularTransform::kPrimes[prime];
        for (unsigned logSize = 1; logSize <= 10; ++logSize) {
            for (const auto stages :
                 {ModularTransform::Stages::Fastest, ModularTransform::Stages::Avx2,
                  ModularTransform::Stages::Portable}) {
                const ModularTransform transform(logSize, prime, stages);
                const std::size_t n = transform.size();
                Values interleaved = randomValues(rng, 8 * n, p);
                Values expected(8 * n);
                for (std::size_t lane = 0; lane < 8; ++lane) {
                    Values single(n);
                    for (std::size_t i = 0; i < n; ++i) {
                        single[i] = interleaved[8 * i + lane];
                    }
                    transform.forward(single.data());
                    for (std::size_t i = 0; i < n; ++i) {
                        expected[8 * i + lane] = single[i];
                    }
                }
                transform.forwardEightfold(interleaved.data());
                ASSERT_EQ(interleaved, expected) << "prime " << p << ", size " << n;
            }
        }
    }
}

TEST(ModularTransformTest, CountsComeBackFromTheirRemainders) {
    const std::uint64_t p0 = ModularTransform::kPrimes[0];
    const std::uint64_t p1 = ModularTransform::kPrimes[1];
    const std::uint64_t p2 = ModularTransform::kPrimes[2];
    const ExactCount p01 = ExactCount{p0} * p1;
    const struct {
        ExactCount value;
        std::size_t primes;
    } cases[] = {
        {0, 1},
        {p0 - 1, 1},
        {p0, 2},
        {p01 - 1, 2},
        {(ExactCount{1} << 61) + 12345, 2},
        {p01, 3},
        {p01 * p2 - 1, 3},
        {(ExactCount{1} << 90) + 987654321, 3},
    };
    for (const auto& [value, primes] : cases) {
        std::uint32_t remainders[ModularTransform::kPrimeCount];
        for (std::size_t r = 0; r < primes; ++r) {
            remainders[r] = static_cast<std::uint32_t>(value % ModularTransform::kPrimes[r]);
        }
        EXPECT_EQ(decimalText(ModularTransform::combine(remainders, primes)), decimalText(value))
            << primes << " primes";
    }
}

}  // namespace

}  // namespace rostrix
