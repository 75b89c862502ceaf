#pragma once

#include <cstdint>

#include "search/counting/ModularArithmetic.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace rostrix {

// Whether the processor runs AVX2 code.
inline bool hasAvx2() {
#if defined(__x86_64__)
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
#else
    return false;
#endif
}

// Whether the processor runs AVX-512 (foundation) code.
inline bool hasAvx512() {
#if defined(__x86_64__)
    static const bool has = __builtin_cpu_supports("avx512f");
    return has;
#else
    return false;
#endif
}

#if defined(__x86_64__)
// Montgomery arithmetic on eight values at once with AVX2: the compiler's own vectorisation of
// the 64-bit products takes twice the instructions, most of them shuffles.
struct VectorModulus {
    __m256i p;
    __m256i negInverse;
};

__attribute__((target("avx2"))) inline __m256i vectorMultiply(VectorModulus mod, __m256i a,
                                                              __m256i b) {
    const __m256i evenProducts = _mm256_mul_epu32(a, b);
    const __m256i oddProducts =
        _mm256_mul_epu32(_mm256_srli_epi64(a, 32), _mm256_srli_epi64(b, 32));
    const __m256i evenSums = _mm256_add_epi64(
        evenProducts, _mm256_mul_epu32(_mm256_mul_epu32(evenProducts, mod.negInverse), mod.p));
    const __m256i oddSums = _mm256_add_epi64(
        oddProducts, _mm256_mul_epu32(_mm256_mul_epu32(oddProducts, mod.negInverse), mod.p));
    const __m256i u = _mm256_blend_epi32(_mm256_srli_epi64(evenSums, 32), oddSums, 0xAA);
    return _mm256_min_epu32(u, _mm256_sub_epi32(u, mod.p));
}

__attribute__((target("avx2"))) inline __m256i vectorAdd(VectorModulus mod, __m256i a, __m256i b) {
    const __m256i s = _mm256_add_epi32(a, b);
    return _mm256_min_epu32(s, _mm256_sub_epi32(s, mod.p));
}

__attribute__((target("avx2"))) inline __m256i vectorSubtract(VectorModulus mod, __m256i a,
                                                              __m256i b) {
    const __m256i d = _mm256_sub_epi32(a, b);
    return _mm256_min_epu32(d, _mm256_add_epi32(d, mod.p));
}

__attribute__((target("avx2"))) inline VectorModulus vectorModulusOf(Modulus scalar) {
    return {_mm256_set1_epi32(static_cast<int>(scalar.p)),
            _mm256_set1_epi32(static_cast<int>(scalar.negInverse))};
}

// The same on sixteen values with AVX-512: two rows of eight at once. Measured on the season
// pool in whole dollars: the count by frequencies a fifth faster than with AVX2 alone. GCC 12
// takes the unset lanes its AVX-512 intrinsics pass for masked-off results as values read
// before they are set: the files that inline these turn that warning off around their code.
struct WideModulus {
    __m512i p;
    __m512i negInverse;
};

__attribute__((target("avx512f"))) inline __m512i wideMultiply(WideModulus mod, __m512i a,
                                                               __m512i b) {
    const __m512i evenProducts = _mm512_mul_epu32(a, b);
    const __m512i oddProducts =
        _mm512_mul_epu32(_mm512_srli_epi64(a, 32), _mm512_srli_epi64(b, 32));
    const __m512i evenSums = _mm512_add_epi64(
        evenProducts, _mm512_mul_epu32(_mm512_mul_epu32(evenProducts, mod.negInverse), mod.p));
    const __m512i oddSums = _mm512_add_epi64(
        oddProducts, _mm512_mul_epu32(_mm512_mul_epu32(oddProducts, mod.negInverse), mod.p));
    const __m512i u = _mm512_mask_blend_epi32(0xAAAA, _mm512_srli_epi64(evenSums, 32), oddSums);
    return _mm512_min_epu32(u, _mm512_sub_epi32(u, mod.p));
}

__attribute__((target("avx512f"))) inline __m512i wideAdd(WideModulus mod, __m512i a, __m512i b) {
    const __m512i s = _mm512_add_epi32(a, b);
    return _mm512_min_epu32(s, _mm512_sub_epi32(s, mod.p));
}

__attribute__((target("avx512f"))) inline __m512i wideSubtract(WideModulus mod, __m512i a,
                                                               __m512i b) {
    const __m512i d = _mm512_sub_epi32(a, b);
    return _mm512_min_epu32(d, _mm512_add_epi32(d, mod.p));
}

__attribute__((target("avx512f"))) inline WideModulus wideModulusOf(Modulus scalar) {
    return {_mm512_set1_epi32(static_cast<int>(scalar.p)),
            _mm512_set1_epi32(static_cast<int>(scalar.negInverse))};
}
#endif

}  // namespace rostrix
