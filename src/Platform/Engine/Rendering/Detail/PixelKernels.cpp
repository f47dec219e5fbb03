/*
 * Blends rows of premultiplied 32-bit pixels and samples them bilinearly, in three interchangeable
 * forms: scalar, SSE2 and AVX2. Each form is a table of six functions, and callers reach the
 * active table through Kernels(), which picks the widest set the processor runs on first use and
 * keeps it in an atomic pointer. Within a row, control falls from wide to narrow: the AVX2 loop
 * hands its remainder to the SSE2 function, which hands its own to the scalar one. All forms must
 * give identical words, so a change to rounding or clamping in one has to be made in the others
 * too.
 */
#include "Platform/Engine/Rendering/Detail/PixelKernels.h"

#include "Platform/Core/Assert.h"
#include "Platform/Engine/Rendering/Detail/Premultiplied.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
// SSE2 belongs to the x86-64 baseline, so only the AVX2 functions need a processor check at run
// time. On other targets the macro stays undefined, `#if` reads it as 0 and the scalar table alone
// is built.
#define DRAPO_KERNELS_X86 1
#endif

// Every kernel below computes, pixel for pixel, what its scalar form computes: x × y / 255 as
// (t + (t >> 8)) >> 8 with t = x·y + 128, and a lerp as (a·(256 − w) + b·w + 128) >> 8, both of
// which fit in 16-bit lanes. A pixel whose alpha is 255 or 0 needs no shortcut: the full formula
// gives the same word (source over anything is the source at alpha 255, the destination at 0).

namespace Platform::Engine::Detail
{

namespace
{

// --- Scalar ---------------------------------------------------------------------------------

std::uint32_t BilinearAt(const std::uint32_t* below, const std::uint32_t* above, std::int32_t u, int x0,
                         int x1, std::uint32_t fy)
{
    // `u` is 16.16 fixed point with a bias of one: whole part n blends texel n − 1 with texel n.
    // For u = 0x28000 (2.5), ix is 1 and fx is 128, an even mix of texels 1 and 2.
    const int ix = (u >> 16) - 1;
    const std::uint32_t fx = static_cast<std::uint32_t>(u >> 8) & 0xFF;
    // Both ends are inclusive, and each neighbour is clamped on its own. With x0 = 4 and u at
    // 4.25, ix is 3, so both neighbours become texel 4 and the lerp returns the edge texel
    // unchanged whatever the weight.
    const int xa = std::clamp(ix, x0, x1);
    const int xb = std::clamp(ix + 1, x0, x1);
    // Horizontal first, then vertical, with rounding after each step. The vector forms keep this
    // order, and it is also what lets BlendRows on two already resampled rows give the same words.
    return LerpPixel(LerpPixel(below[xa], below[xb], fx), LerpPixel(above[xa], above[xb], fx), fy);
}

// Also finishes the last pixels of the vector forms, so `count` may be 0, which writes nothing.
void OverScalar(std::uint32_t* dst, const std::uint32_t* src, int count)
{
    for (int i = 0; i < count; ++i)
        dst[i] = OverPixel(src[i], dst[i]);
}

// The zero test only saves work: a clear source word stays zero under any tint and would leave the
// destination as it was.
void OverTintedScalar(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t tint)
{
    for (int i = 0; i < count; ++i)
        if (src[i] != 0)
            dst[i] = OverPixel(MultiplyPixel(src[i], tint), dst[i]);
}

// Coverage scales the whole premultiplied colour, alpha included, so the result is premultiplied
// again and can go straight into OverPixel. Coverage 255 gives the colour itself.
void OverCoverageScalar(std::uint32_t* dst, const std::uint8_t* coverage, int count, std::uint32_t colour)
{
    for (int i = 0; i < count; ++i)
        if (coverage[i] != 0)
            dst[i] = OverPixel(ScalePixel(colour, coverage[i]), dst[i]);
}

// One colour serves the whole row, so its alpha is tested once: opaque becomes a plain fill that
// never reads the destination, clear writes nothing.
void OverSolidScalar(std::uint32_t* dst, int count, std::uint32_t colour)
{
    if (colour >> 24 == 255)
        std::fill(dst, dst + count, colour);
    else if (colour >> 24 != 0)
        for (int i = 0; i < count; ++i)
            dst[i] = OverPixel(colour, dst[i]);
}

// `below` and `above` are indexed by absolute texel column taken from `u`, not by `i`; only `out`
// runs with the pixel count.
void BilinearRowScalar(std::uint32_t* out, const std::uint32_t* below, const std::uint32_t* above, int count,
                       std::int32_t u, std::int32_t du, int x0, int x1, std::uint32_t fy)
{
    for (int i = 0; i < count; ++i, u += du)
        out[i] = BilinearAt(below, above, u, x0, x1, fy);
}

// Here the rows are already resampled horizontally, one word per output pixel, so only the
// vertical lerp is left. Weight 0 returns `below` exactly, since (a·256 + 128) >> 8 is a.
void BlendRowsScalar(std::uint32_t* out, const std::uint32_t* below, const std::uint32_t* above, int count,
                     std::uint32_t fy)
{
    for (int i = 0; i < count; ++i)
        out[i] = LerpPixel(below[i], above[i], fy);
}

// The initialisers are positional: all three tables list their functions in the same order, which
// has to follow the members of PixelKernels.
constexpr PixelKernels ScalarKernels{OverScalar, OverTintedScalar, OverCoverageScalar, OverSolidScalar,
                                     BilinearRowScalar, BlendRowsScalar};

#if DRAPO_KERNELS_X86

// --- SSE2: four pixels at a time --------------------------------------------------------------

inline __m128i MulDiv255x8(__m128i x, __m128i y)
{
    // The largest sum is 255·255 + 128 + 254 = 65407, which fits an unsigned word but not a signed
    // one, so the shifts must be logical. For 200 × 100: t = 20128, t >> 8 = 78, and 20206 >> 8 =
    // 78, the rounded value of 78.43.
    __m128i t = _mm_add_epi16(_mm_mullo_epi16(x, y), _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
}

// Each pixel's alpha word spread over its four channel words (pixels unpacked to 16 bits).
inline __m128i AlphaWords(__m128i unpacked)
{
    // Alpha is the top byte of a pixel, hence word 3 of each group of four. The two shuffles treat
    // the low and the high 64 bits separately, one pixel each.
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(unpacked, _MM_SHUFFLE(3, 3, 3, 3)),
                               _MM_SHUFFLE(3, 3, 3, 3));
}

// Source (unpacked halves, packed word) over the destination.
inline __m128i OverUnpacked(__m128i sl, __m128i sh, __m128i s, __m128i d)
{
    // `sl` and `sh` supply only the alphas; the colour added comes from the packed `s`. The byte
    // add cannot wrap while no source channel exceeds its alpha: with alpha 128, a channel of 128
    // over 255 gives 128 + 127 = 255.
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi16(255);
    const __m128i dl = MulDiv255x8(_mm_unpacklo_epi8(d, zero), _mm_sub_epi16(full, AlphaWords(sl)));
    const __m128i dh = MulDiv255x8(_mm_unpackhi_epi8(d, zero), _mm_sub_epi16(full, AlphaWords(sh)));
    return _mm_add_epi8(s, _mm_packus_epi16(dl, dh));
}

// Stores `s` over the four pixels at `dst`: copied where all four are opaque, skipped where all
// four are clear.
inline void StoreOver(std::uint32_t* dst, __m128i sl, __m128i sh, __m128i s)
{
    // The skip for clear pixels relies on premultiplied input, where alpha 0 means the other
    // channels are 0 as well. Tinting or scaling by coverage keeps this, because the rounded
    // product never makes a smaller channel larger than its alpha. A group with mixed alphas takes
    // the full formula for all four.
    const __m128i alpha = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    const __m128i a = _mm_and_si128(s, alpha);
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alpha)) == 0xFFFF)
    {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), s);
        return;
    }
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, _mm_setzero_si128())) == 0xFFFF)
        return;
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), OverUnpacked(sl, sh, s, d));
}

// Loads and stores are the unaligned kind, so rows may start at any pixel. Ten pixels make two
// groups of four here and leave two for the scalar loop.
void OverSse2(std::uint32_t* dst, const std::uint32_t* src, int count)
{
    const __m128i zero = _mm_setzero_si128();
    int i = 0;
    for (; i + 4 <= count; i += 4)
    {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        StoreOver(dst + i, _mm_unpacklo_epi8(s, zero), _mm_unpackhi_epi8(s, zero), s);
    }
    OverScalar(dst + i, src + i, count - i);
}

void OverTintedSse2(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t tint)
{
    const __m128i zero = _mm_setzero_si128();
    // Every pixel has the same tint, so one unpacked half serves both the low and the high pair.
    const __m128i t = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
    int i = 0;
    for (; i + 4 <= count; i += 4)
    {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i sl = MulDiv255x8(_mm_unpacklo_epi8(s, zero), t);
        const __m128i sh = MulDiv255x8(_mm_unpackhi_epi8(s, zero), t);
        StoreOver(dst + i, sl, sh, _mm_packus_epi16(sl, sh));
    }
    OverTintedScalar(dst + i, src + i, count - i, tint);
}

void OverCoverageSse2(std::uint32_t* dst, const std::uint8_t* coverage, int count, std::uint32_t colour)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i c = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
    int i = 0;
    for (; i + 4 <= count; i += 4)
    {
        // Copying through memcpy reads four coverage bytes at any alignment, and the single
        // integer then tests all four for zero at once, which passes quickly over the empty parts
        // of a text row.
        std::int32_t four;
        std::memcpy(&four, coverage + i, 4);
        if (four == 0)
            continue;
        // [c0 c1 c2 c3] as words, each repeated for the four channels of its pixel.
        const __m128i words = _mm_unpacklo_epi8(_mm_cvtsi32_si128(four), zero);
        // Doubling twice: c0 c1 c2 c3 becomes c0 c0 c1 c1 c2 c2 c3 c3, and the 32-bit unpacks
        // below then give c0 four times and c1 four times in the low half, c2 and c3 in the high
        // one.
        const __m128i pairs = _mm_unpacklo_epi16(words, words);
        const __m128i sl = MulDiv255x8(c, _mm_unpacklo_epi32(pairs, pairs));
        const __m128i sh = MulDiv255x8(c, _mm_unpackhi_epi32(pairs, pairs));
        StoreOver(dst + i, sl, sh, _mm_packus_epi16(sl, sh));
    }
    OverCoverageScalar(dst + i, coverage + i, count - i, colour);
}

void OverSolidSse2(std::uint32_t* dst, int count, std::uint32_t colour)
{
    // With the two extreme alphas sent to the scalar form, the loop below needs no test per group
    // and calls OverUnpacked directly, passing `sl` twice because both halves are the same.
    if (colour >> 24 == 255 || colour >> 24 == 0)
    {
        OverSolidScalar(dst, count, colour);
        return;
    }
    const __m128i zero = _mm_setzero_si128();
    const __m128i s = _mm_set1_epi32(static_cast<int>(colour));
    const __m128i sl = _mm_unpacklo_epi8(s, zero);
    int i = 0;
    for (; i + 4 <= count; i += 4)
    {
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), OverUnpacked(sl, sl, s, d));
    }
    OverSolidScalar(dst + i, count - i, colour);
}

// (a·(256 − w) + b·w + 128) >> 8 in 16-bit lanes; w holds each pixel's weight in its four words.
inline __m128i Lerp8(__m128i a, __m128i b, __m128i w)
{
    // Weights run from 0 to 255, so the sum is at most 255·256 + 128 = 65408 and stays within an
    // unsigned word. For a = 10, b = 20, w = 64: 1920 + 1280 + 128 = 3328, and 3328 >> 8 = 13.
    const __m128i v = _mm_sub_epi16(_mm_set1_epi16(256), w);
    const __m128i sum =
        _mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(a, v), _mm_mullo_epi16(b, w)), _mm_set1_epi16(128));
    return _mm_srli_epi16(sum, 8);
}

// Four bilinear samples from the texels at xa (left) and xb (right) of both rows, `fx` the four
// pixels' horizontal weights (one per 32-bit lane), `fy` the vertical weight in every word.
inline __m128i Bilinear4(__m128i belowA, __m128i belowB, __m128i aboveA, __m128i aboveB, __m128i fx,
                         __m128i fy)
{
    const __m128i zero = _mm_setzero_si128();
    // Copies each weight into the upper word of its 32-bit lane; the unpacks then double the lane,
    // so a weight of 128 ends up in all four channel words of its pixel.
    const __m128i w = _mm_or_si128(fx, _mm_slli_epi32(fx, 16));
    const __m128i wl = _mm_unpacklo_epi32(w, w);
    const __m128i wh = _mm_unpackhi_epi32(w, w);
    const __m128i bl = Lerp8(_mm_unpacklo_epi8(belowA, zero), _mm_unpacklo_epi8(belowB, zero), wl);
    const __m128i bh = Lerp8(_mm_unpackhi_epi8(belowA, zero), _mm_unpackhi_epi8(belowB, zero), wh);
    const __m128i tl = Lerp8(_mm_unpacklo_epi8(aboveA, zero), _mm_unpacklo_epi8(aboveB, zero), wl);
    const __m128i th = Lerp8(_mm_unpackhi_epi8(aboveA, zero), _mm_unpackhi_epi8(aboveB, zero), wh);
    return _mm_packus_epi16(Lerp8(bl, tl, fy), Lerp8(bh, th, fy));
}

void BilinearRowSse2(std::uint32_t* out, const std::uint32_t* below, const std::uint32_t* above, int count,
                     std::int32_t u, std::int32_t du, int x0, int x1, std::uint32_t fy)
{
    const __m128i wy = _mm_set1_epi16(static_cast<short>(fy));
    int i = 0;
    // 65536 is one whole texel in 16.16, so stepping never changes the fraction of `u` and the
    // weight taken from the first pixel holds for the row.
    if (du == 65536)
    {
        // A texel apart: one weight for the row, and the texels side by side in memory once the
        // clamped ends are done one by one.
        const __m128i fx = _mm_set1_epi32(static_cast<int>((static_cast<std::uint32_t>(u) >> 8) & 0xFF));
        // Runs until the left neighbour is inside the range, because the wide loads below do not
        // clamp.
        for (; i < count && (u >> 16) - 1 < x0; ++i, u += du)
            out[i] = BilinearAt(below, above, u, x0, x1, fy);
        // The second load of each row reaches texel xa + 4, which must not pass x1. With x1 = 9,
        // xa = 5 reads texels 5 to 9 and is taken; xa = 6 would read texel 10, so those pixels go
        // to the clamping scalar tail.
        for (; i + 4 <= count && (u >> 16) - 1 + 4 <= x1; i += 4, u += 4 * du)
        {
            const int xa = (u >> 16) - 1;
            const __m128i ba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + xa));
            const __m128i bb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + xa + 1));
            const __m128i aa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + xa));
            const __m128i ab = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + xa + 1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), Bilinear4(ba, bb, aa, ab, fx, wy));
        }
    }
    else
        for (; i + 4 <= count; i += 4)
        {
            // At any other step the neighbours may repeat, skip texels or run backwards, so each
            // is clamped and fetched singly into small arrays before the four are blended
            // together.
            std::uint32_t ba[4], bb[4], aa[4], ab[4], fx[4];
            for (int k = 0; k < 4; ++k, u += du)
            {
                const int ix = (u >> 16) - 1;
                const int xa = std::clamp(ix, x0, x1);
                const int xb = std::clamp(ix + 1, x0, x1);
                fx[k] = static_cast<std::uint32_t>(u >> 8) & 0xFF;
                ba[k] = below[xa];
                bb[k] = below[xb];
                aa[k] = above[xa];
                ab[k] = above[xb];
            }
            auto load = [](const std::uint32_t* p)
            { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                             Bilinear4(load(ba), load(bb), load(aa), load(ab), load(fx), wy));
        }
    // `u` has moved on together with `i`, so it is passed as it stands, and `below` and `above`
    // are not offset: they are indexed by texel, not by pixel.
    BilinearRowScalar(out + i, below, above, count - i, u, du, x0, x1, fy);
}

void BlendRowsSse2(std::uint32_t* out, const std::uint32_t* below, const std::uint32_t* above, int count,
                   std::uint32_t fy)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i wy = _mm_set1_epi16(static_cast<short>(fy));
    int i = 0;
    for (; i + 4 <= count; i += 4)
    {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(below + i));
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(above + i));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                         _mm_packus_epi16(Lerp8(_mm_unpacklo_epi8(b, zero), _mm_unpacklo_epi8(a, zero), wy),
                                          Lerp8(_mm_unpackhi_epi8(b, zero), _mm_unpackhi_epi8(a, zero), wy)));
    }
    // Unlike in the bilinear tail, the source rows hold one word per output pixel, so they advance
    // with `out`.
    BlendRowsScalar(out + i, below + i, above + i, count - i, fy);
}

constexpr PixelKernels Sse2Kernels{OverSse2, OverTintedSse2, OverCoverageSse2, OverSolidSse2,
                                   BilinearRowSse2, BlendRowsSse2};

// --- AVX2: eight pixels at a time -------------------------------------------------------------

#define DRAPO_AVX2 __attribute__((target("avx2")))

// The target attribute lets this function use AVX2 while the rest of the file is built for the
// baseline. Functions marked so must run only where IsSupported(KernelSet::Avx2) holds, or the
// processor meets an illegal instruction.
DRAPO_AVX2 inline __m256i MulDiv255x16(__m256i x, __m256i y)
{
    __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(x, y), _mm256_set1_epi16(128));
    return _mm256_srli_epi16(_mm256_add_epi16(t, _mm256_srli_epi16(t, 8)), 8);
}

DRAPO_AVX2 inline __m256i AlphaWords16(__m256i unpacked)
{
    return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(unpacked, _MM_SHUFFLE(3, 3, 3, 3)),
                                  _MM_SHUFFLE(3, 3, 3, 3));
}

// The 256-bit unpacks and packs work inside each 128-bit lane: the low halves hold pixels 0, 1, 4
// and 5, the high ones 2, 3, 6 and 7. Packing the two again restores the order, so no permute is
// needed.
DRAPO_AVX2 inline __m256i OverUnpacked16(__m256i sl, __m256i sh, __m256i s, __m256i d)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i full = _mm256_set1_epi16(255);
    const __m256i dl = MulDiv255x16(_mm256_unpacklo_epi8(d, zero), _mm256_sub_epi16(full, AlphaWords16(sl)));
    const __m256i dh = MulDiv255x16(_mm256_unpackhi_epi8(d, zero), _mm256_sub_epi16(full, AlphaWords16(sh)));
    return _mm256_add_epi8(s, _mm256_packus_epi16(dl, dh));
}

DRAPO_AVX2 inline void StoreOver16(std::uint32_t* dst, __m256i sl, __m256i sh, __m256i s)
{
    const __m256i alpha = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
    const __m256i a = _mm256_and_si256(s, alpha);
    // The mask has one bit for each of 32 bytes, and all of them set reads as −1 in a signed int.
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alpha)) == -1)
    {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), s);
        return;
    }
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(a, _mm256_setzero_si256())) == -1)
        return;
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), OverUnpacked16(sl, sh, s, d));
}

// Fifteen pixels are drawn as one group of eight here, one of four in the SSE2 form and three in
// the scalar one.
DRAPO_AVX2 void OverAvx2(std::uint32_t* dst, const std::uint32_t* src, int count)
{
    const __m256i zero = _mm256_setzero_si256();
    int i = 0;
    for (; i + 8 <= count; i += 8)
    {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        StoreOver16(dst + i, _mm256_unpacklo_epi8(s, zero), _mm256_unpackhi_epi8(s, zero), s);
    }
    // The 128-bit code after this must not run with the upper halves in use.
    _mm256_zeroupper();
    OverSse2(dst + i, src + i, count - i);
}

DRAPO_AVX2 void OverTintedAvx2(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t tint)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i t = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(tint)), zero);
    int i = 0;
    for (; i + 8 <= count; i += 8)
    {
        const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        const __m256i sl = MulDiv255x16(_mm256_unpacklo_epi8(s, zero), t);
        const __m256i sh = MulDiv255x16(_mm256_unpackhi_epi8(s, zero), t);
        StoreOver16(dst + i, sl, sh, _mm256_packus_epi16(sl, sh));
    }
    // The 128-bit code after this must not run with the upper halves in use.
    _mm256_zeroupper();
    OverTintedSse2(dst + i, src + i, count - i, tint);
}

DRAPO_AVX2 void OverCoverageAvx2(std::uint32_t* dst, const std::uint8_t* coverage, int count,
                                 std::uint32_t colour)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i c = _mm256_unpacklo_epi8(_mm256_set1_epi32(static_cast<int>(colour)), zero);
    int i = 0;
    for (; i + 8 <= count; i += 8)
    {
        std::int64_t eight;
        // Eight coverage bytes read as one integer, so a clear stretch is skipped with one
        // comparison.
        std::memcpy(&eight, coverage + i, 8);
        if (eight == 0)
            continue;
        // Each 128-bit lane takes four of the bytes: pixels 0-3 below, 4-7 above.
        const __m256i bytes =
            _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(coverage + i)));
        // A coverage byte c now fills both words of its 32-bit lane. The unpacks double it again
        // and pick pixels 0, 1, 4, 5 and 2, 3, 6, 7, the same split the destination gets in
        // StoreOver16.
        const __m256i words = _mm256_or_si256(bytes, _mm256_slli_epi32(bytes, 16));
        const __m256i sl = MulDiv255x16(c, _mm256_unpacklo_epi32(words, words));
        const __m256i sh = MulDiv255x16(c, _mm256_unpackhi_epi32(words, words));
        StoreOver16(dst + i, sl, sh, _mm256_packus_epi16(sl, sh));
    }
    // The 128-bit code after this must not run with the upper halves in use.
    _mm256_zeroupper();
    OverCoverageSse2(dst + i, coverage + i, count - i, colour);
}

DRAPO_AVX2 void OverSolidAvx2(std::uint32_t* dst, int count, std::uint32_t colour)
{
    // Returns before any 256-bit work, so this path needs no zeroupper.
    if (colour >> 24 == 255 || colour >> 24 == 0)
    {
        OverSolidScalar(dst, count, colour);
        return;
    }
    const __m256i zero = _mm256_setzero_si256();
    const __m256i s = _mm256_set1_epi32(static_cast<int>(colour));
    const __m256i sl = _mm256_unpacklo_epi8(s, zero);
    int i = 0;
    for (; i + 8 <= count; i += 8)
    {
        const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), OverUnpacked16(sl, sl, s, d));
    }
    // The 128-bit code after this must not run with the upper halves in use.
    _mm256_zeroupper();
    OverSolidSse2(dst + i, count - i, colour);
}

DRAPO_AVX2 inline __m256i Lerp16(__m256i a, __m256i b, __m256i w)
{
    // The bounds are those of Lerp8: the weights of `a` and `b` add up to 256, and the rounded sum
    // stays below 65536.
    const __m256i v = _mm256_sub_epi16(_mm256_set1_epi16(256), w);
    const __m256i sum = _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(a, v), _mm256_mullo_epi16(b, w)),
                                         _mm256_set1_epi16(128));
    return _mm256_srli_epi16(sum, 8);
}

DRAPO_AVX2 inline __m256i Bilinear8(__m256i belowA, __m256i belowB, __m256i aboveA, __m256i aboveB,
                                    __m256i fx, __m256i fy)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i w = _mm256_or_si256(fx, _mm256_slli_epi32(fx, 16));
    const __m256i wl = _mm256_unpacklo_epi32(w, w);
    const __m256i wh = _mm256_unpackhi_epi32(w, w);
    const __m256i bl = Lerp16(_mm256_unpacklo_epi8(belowA, zero), _mm256_unpacklo_epi8(belowB, zero), wl);
    const __m256i bh = Lerp16(_mm256_unpackhi_epi8(belowA, zero), _mm256_unpackhi_epi8(belowB, zero), wh);
    const __m256i tl = Lerp16(_mm256_unpacklo_epi8(aboveA, zero), _mm256_unpacklo_epi8(aboveB, zero), wl);
    const __m256i th = Lerp16(_mm256_unpackhi_epi8(aboveA, zero), _mm256_unpackhi_epi8(aboveB, zero), wh);
    return _mm256_packus_epi16(Lerp16(bl, tl, fy), Lerp16(bh, th, fy));
}

DRAPO_AVX2 inline __m256i Load8(const std::uint32_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

DRAPO_AVX2 void BilinearRowAvx2(std::uint32_t* out, const std::uint32_t* below, const std::uint32_t* above,
                                int count, std::int32_t u, std::int32_t du, int x0, int x1, std::uint32_t fy)
{
    const __m256i wy = _mm256_set1_epi16(static_cast<short>(fy));
    int i = 0;
    if (du == 65536)
    {
        // As in the SSE2 form: one weight for the row, the texels side by side.
        const __m256i fx = _mm256_set1_epi32(static_cast<int>((static_cast<std::uint32_t>(u) >> 8) & 0xFF));
        for (; i < count && (u >> 16) - 1 < x0; ++i, u += du)
            out[i] = BilinearAt(below, above, u, x0, x1, fy);
        // The right neighbours reach texel xa + 8. With x0 = 0, x1 = 20, u = 1.0 and 21 pixels,
        // the groups at xa = 0 and 8 fit and the one at 16 does not; the SSE2 form then takes four
        // pixels at 16, and the scalar loop clamps the last one.
        for (; i + 8 <= count && (u >> 16) - 1 + 8 <= x1; i += 8, u += 8 * du)
        {
            const int xa = (u >> 16) - 1;
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                                Bilinear8(Load8(below + xa), Load8(below + xa + 1), Load8(above + xa),
                                          Load8(above + xa + 1), fx, wy));
        }
    }
    else
        // The texels fetched one by one (a gather costs more than the loads on many processors).
        for (; i + 8 <= count; i += 8)
        {
            // Alignment to 32 bytes keeps each reload within one cache line.
            alignas(32) std::uint32_t ba[8], bb[8], aa[8], ab[8], fx[8];
            for (int k = 0; k < 8; ++k, u += du)
            {
                const int ix = (u >> 16) - 1;
                const int xa = std::clamp(ix, x0, x1);
                const int xb = std::clamp(ix + 1, x0, x1);
                fx[k] = static_cast<std::uint32_t>(u >> 8) & 0xFF;
                ba[k] = below[xa];
                bb[k] = below[xb];
                aa[k] = above[xa];
                ab[k] = above[xb];
            }
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                                Bilinear8(Load8(ba), Load8(bb), Load8(aa), Load8(ab), Load8(fx), wy));
        }
    // The 128-bit code after this must not run with the upper halves in use.
    _mm256_zeroupper();
    // The SSE2 form checks `du` again and goes on from the advanced `u`, so its loop up to x0 ends
    // at once if the one here has already passed the left edge.
    BilinearRowSse2(out + i, below, above, count - i, u, du, x0, x1, fy);
}

DRAPO_AVX2 void BlendRowsAvx2(std::uint32_t* out, const std::uint32_t* below, const std::uint32_t* above,
                              int count, std::uint32_t fy)
{
    const __m256i zero = _mm256_setzero_si256();
    const __m256i wy = _mm256_set1_epi16(static_cast<short>(fy));
    int i = 0;
    for (; i + 8 <= count; i += 8)
    {
        const __m256i b = Load8(below + i);
        const __m256i a = Load8(above + i);
        _mm256_storeu_si256(
            reinterpret_cast<__m256i*>(out + i),
            _mm256_packus_epi16(Lerp16(_mm256_unpacklo_epi8(b, zero), _mm256_unpacklo_epi8(a, zero), wy),
                                Lerp16(_mm256_unpackhi_epi8(b, zero), _mm256_unpackhi_epi8(a, zero), wy)));
    }
    // The 128-bit code after this must not run with the upper halves in use.
    _mm256_zeroupper();
    BlendRowsSse2(out + i, below + i, above + i, count - i, fy);
}

constexpr PixelKernels Avx2Kernels{OverAvx2, OverTintedAvx2, OverCoverageAvx2, OverSolidAvx2,
                                   BilinearRowAvx2, BlendRowsAvx2};

#endif // DRAPO_KERNELS_X86

// Does not ask whether the processor can run the set; callers settle that first. A set not built
// for this target falls to the scalar table, as Scalar itself does.
const PixelKernels* TableOf(KernelSet set)
{
    switch (set)
    {
#if DRAPO_KERNELS_X86
    case KernelSet::Sse2:
        return &Sse2Kernels;
    case KernelSet::Avx2:
        return &Avx2Kernels;
#endif
    default:
        return &ScalarKernels;
    }
}

// Null until a set is chosen. The tables are constants that live as long as the program, so a
// pointer or reference to one stays valid after a switch.
std::atomic<const PixelKernels*> g_kernels{nullptr};
// The starting value means nothing until g_kernels is set, which is why ActiveKernelSet calls
// Kernels() before reading it.
std::atomic<KernelSet> g_set{KernelSet::Scalar};

} // namespace

bool IsSupported(KernelSet set)
{
    switch (set)
    {
    case KernelSet::Scalar:
        return true;
#if DRAPO_KERNELS_X86
    case KernelSet::Sse2:
        return true;
    case KernelSet::Avx2:
        // Asked at run time, since a binary built for x86-64 may start on a processor without
        // AVX2.
        return __builtin_cpu_supports("avx2");
#endif
    default:
        return false;
    }
}

KernelSet BestKernelSet()
{
    // The order is the preference, widest first, and the first supported set wins. On targets
    // other than x86-64 both are refused and Scalar is returned.
    for (KernelSet set : {KernelSet::Avx2, KernelSet::Sse2})
        if (IsSupported(set))
            return set;
    return KernelSet::Scalar;
}

const PixelKernels& Kernels()
{
    // Acquire pairs with the release stores of g_kernels: a thread that sees a table also sees the
    // g_set value written before it.
    const PixelKernels* kernels = g_kernels.load(std::memory_order_acquire);
    if (kernels == nullptr)
    {
        // Two threads may both choose; they choose the same.
        const KernelSet best = BestKernelSet();
        // Stored before the table is published, so that no thread finds a table while g_set still
        // has its starting value.
        g_set.store(best, std::memory_order_relaxed);
        kernels = TableOf(best);
        g_kernels.store(kernels, std::memory_order_release);
    }
    return *kernels;
}

KernelSet ActiveKernelSet()
{
    Kernels();
    return g_set.load(std::memory_order_relaxed);
}

// Replaces the automatic choice, or fixes it beforehand if nothing has called Kernels() yet. Only
// later calls of Kernels() return the new table; a reference already taken keeps using the old
// one.
void UseKernelSet(KernelSet set)
{
    PLATFORM_ASSERT(IsSupported(set), "the processor runs the pixel kernels asked for");
    g_set.store(set, std::memory_order_relaxed);
    g_kernels.store(TableOf(set), std::memory_order_release);
}


// Returns string literals, so the caller frees nothing. A value outside the enumerators gives "?",
// and with no default case a compiler can warn when a new set lacks a name.
const char* KernelSetName(KernelSet set)
{
    switch (set)
    {
    case KernelSet::Scalar:
        return "scalar";
    case KernelSet::Sse2:
        return "SSE2";
    case KernelSet::Avx2:
        return "AVX2";
    }
    return "?";
}

} // namespace Platform::Engine::Detail
