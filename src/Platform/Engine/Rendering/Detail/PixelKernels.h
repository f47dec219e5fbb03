#pragma once

// The inner loops of the software path, over premultiplied pixels packed as Premultiplied.h packs
// them (one 32-bit word, R in the low byte): a row of pixels over a row, tinted or not, a colour
// under a row of coverage, one colour over a row, and bilinear samples along a row of texels.
//
// Each set computes exactly what the scalar set computes, bit for bit: the vector sets run the
// same integer arithmetic in wider lanes, so a frame never depends on the machine that drew it.
// The set in use is picked at first use from what the processor offers (SSE2 on every x86-64,
// AVX2 where present; other processors run the scalar set); tests and benchmarks may force one.
// The intrinsics live in PixelKernels.cpp and nowhere else. Any thread: the band workers call the
// kernels, and only tests and benchmarks change the set, while nothing draws.

#include <cstdint>

namespace Platform::Engine::Detail
{

enum class KernelSet
{
    Scalar,
    Sse2,
    Avx2,
};

struct PixelKernels
{
    // dst[i] = src[i] over dst[i].
    void (*over)(std::uint32_t* dst, const std::uint32_t* src, int count);
    // dst[i] = (src[i] × tint, channel by channel) over dst[i].
    void (*overTinted)(std::uint32_t* dst, const std::uint32_t* src, int count, std::uint32_t tint);
    // dst[i] = (colour × coverage[i]) over dst[i].
    void (*overCoverage)(std::uint32_t* dst, const std::uint8_t* coverage, int count, std::uint32_t colour);
    // dst[i] = colour over dst[i].
    void (*overSolid)(std::uint32_t* dst, int count, std::uint32_t colour);
    // out[i] = the bilinear sample at u + i·du (the sampler's 16.16 fixed point, see
    // SpanSampler.h) between the texel rows `below` and `above`, `fy` of 256 towards `above`, the
    // texel columns clamped to [x0, x1].
    void (*bilinearRow)(std::uint32_t* out, const std::uint32_t* below, const std::uint32_t* above, int count,
                        std::int32_t u, std::int32_t du, int x0, int x1, std::uint32_t fy);
    // out[i] = below[i] blended `fy` of 256 towards above[i], channel by channel: a bilinear
    // sample's second step (bilinearRow's on the texels' own columns).
    void (*blendRows)(std::uint32_t* out, const std::uint32_t* below, const std::uint32_t* above, int count,
                      std::uint32_t fy);
};

// The set in use.
const PixelKernels& Kernels();
KernelSet ActiveKernelSet();
bool IsSupported(KernelSet set);
// Makes `set` the one in use (asserted to be supported); for tests and benchmarks.
void UseKernelSet(KernelSet set);
// The best set this processor runs.
KernelSet BestKernelSet();
const char* KernelSetName(KernelSet set);

} // namespace Platform::Engine::Detail
