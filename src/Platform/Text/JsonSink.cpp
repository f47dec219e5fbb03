#include "Platform/Text/JsonSink.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Detail/JsonEscapes.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Platform::Text
{

JsonSink::JsonSink(size_t blocks, Consumer consumer, void* context) : _consumer(consumer), _context(context)
{
    if (blocks < 2)
        throw ArgumentOutOfRangeException("A JSON sink holds at least two blocks.");
    _buffer = std::make_unique<char[]>(blocks * BlockSize);
    _begin = _buffer.get();
    _cursor = _begin;
    _end = _begin + blocks * BlockSize;
}

void JsonSink::HandOn()
{
    const size_t used = static_cast<size_t>(_cursor - _begin);
    const size_t whole = used / BlockSize * BlockSize;
    if (whole == 0)
        return;
    _consumer(_context, std::string_view(_begin, whole));
    std::memmove(_begin, _begin + whole, used - whole);
    _cursor = _begin + (used - whole);
}

void JsonSink::PutLong(std::string_view text)
{
    while (!text.empty())
    {
        if (_cursor == _end)
            HandOn();
        const size_t piece = std::min(text.size(), static_cast<size_t>(_end - _cursor));
        std::memcpy(_cursor, text.data(), piece);
        _cursor += piece;
        text.remove_prefix(piece);
    }
}

namespace Detail
{
namespace
{
// Copies up to 64 bytes without a library call: two copies of a fixed size that overlap.
[[gnu::always_inline]] inline void CopyShort(char* to, const char* from, size_t size)
{
    if (size >= 32)
    {
        std::memcpy(to, from, 32);
        std::memcpy(to + size - 32, from + size - 32, 32);
    }
    else if (size >= 16)
    {
        std::memcpy(to, from, 16);
        std::memcpy(to + size - 16, from + size - 16, 16);
    }
    else if (size >= 8)
    {
        std::memcpy(to, from, 8);
        std::memcpy(to + size - 8, from + size - 8, 8);
    }
    else if (size >= 4)
    {
        std::memcpy(to, from, 4);
        std::memcpy(to + size - 4, from + size - 4, 4);
    }
    else
    {
        for (size_t i = 0; i < size; ++i)
            to[i] = from[i];
    }
}

#if defined(__SSE2__)
// The longest text checked 16 bytes at a time where it is written (three loads after the quote,
// within one Reserve).
constexpr size_t ShortText = 48;
static_assert(1 + ShortText <= JsonSink::MaxReserve);

[[gnu::always_inline]] inline uint64_t SinkMaskBits(__m128i mask)
{
    return static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(mask)));
}

// The rest of IsPlainShortText below, for a text whose bytes from 0x80 on are not all 2-byte
// sequences (`lead`, `continuation` and `high` as found there, within `within`): whether they are
// whole 2- and 3-byte sequences, none of them an overlong form (E0 then below A0), a surrogate (ED
// then from A0 on) or one of the two line separators that are escaped (E2 80 A8, E2 80 A9).
bool AreTwoAndThreeByteSequencesPlain(const char* bytes, uint64_t within, uint64_t lead, uint64_t continuation,
                                      uint64_t high)
{
    uint64_t lead3 = 0;
    uint64_t e0 = 0;
    uint64_t ed = 0;
    uint64_t e2 = 0;
    uint64_t x80 = 0;
    uint64_t separator = 0;
    uint64_t low = 0;
    for (size_t offset = 0; offset < ShortText; offset += 16)
    {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + offset));
        // 0xE0-0xEF (as signed bytes).
        lead3 |= SinkMaskBits(_mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8(static_cast<char>(0xDF))),
                                        _mm_cmplt_epi8(x, _mm_set1_epi8(static_cast<char>(0xF0)))))
                 << offset;
        e0 |= SinkMaskBits(_mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(0xE0)))) << offset;
        ed |= SinkMaskBits(_mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(0xED)))) << offset;
        e2 |= SinkMaskBits(_mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(0xE2)))) << offset;
        x80 |= SinkMaskBits(_mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(0x80)))) << offset;
        separator |= SinkMaskBits(_mm_or_si128(_mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(0xA8))),
                                           _mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(0xA9)))))
                     << offset;
        // 0x80-0x9F (as signed bytes, below 0xA0 and not ASCII).
        low |= SinkMaskBits(_mm_cmplt_epi8(x, _mm_set1_epi8(static_cast<char>(0xA0)))) << offset;
    }
    lead3 &= within;
    // As for 2-byte sequences alone, with two continuations after each 3-byte lead.
    if ((lead | lead3 | continuation) != (high & within) ||
        continuation != ((lead << 1) | (lead3 << 1) | (lead3 << 2)))
        return false;
    e0 &= lead3;
    ed &= lead3;
    e2 &= lead3;
    return ((e0 << 1) & low) == 0 && ((ed << 1) & continuation & ~low) == 0 &&
           ((e2 << 2) & (x80 << 1) & separator) == 0;
}

// Whether the first `size` bytes (at most ShortText, with ShortText bytes readable) are copied as
// they stand: ASCII that needs no escape and well-formed 2- and 3-byte sequences other than the
// escaped line breaks (U+0085, U+2028, U+2029). Anything else (4-byte sequences too) answers
// false, for the careful check.
bool IsPlainShortText(const char* bytes, size_t size)
{
    uint64_t stop = 0;
    uint64_t high = 0;
    uint64_t lead = 0;
    uint64_t continuation = 0;
    uint64_t c2 = 0;
    uint64_t x85 = 0;
    for (size_t offset = 0; offset < ShortText; offset += 16)
    {
        // Compared as signed bytes: every byte from 0x80 on is below 0x20 too.
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + offset));
        const __m128i control = _mm_cmplt_epi8(x, _mm_set1_epi8(0x20));
        const __m128i quote = _mm_cmpeq_epi8(x, _mm_set1_epi8('"'));
        const __m128i backslash = _mm_cmpeq_epi8(x, _mm_set1_epi8('\\'));
        // 0x80-0xBF, and 0xC2-0xDF.
        const __m128i follow = _mm_cmplt_epi8(x, _mm_set1_epi8(static_cast<char>(0xC0)));
        const __m128i twoByteLead = _mm_and_si128(_mm_cmpgt_epi8(x, _mm_set1_epi8(static_cast<char>(0xC1))),
                                                  _mm_cmplt_epi8(x, _mm_set1_epi8(static_cast<char>(0xE0))));
        stop |= SinkMaskBits(_mm_or_si128(control, _mm_or_si128(quote, backslash))) << offset;
        high |= SinkMaskBits(x) << offset;
        lead |= SinkMaskBits(twoByteLead) << offset;
        continuation |= SinkMaskBits(follow) << offset;
        c2 |= SinkMaskBits(_mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(0xC2)))) << offset;
        x85 |= SinkMaskBits(_mm_cmpeq_epi8(x, _mm_set1_epi8(static_cast<char>(0x85)))) << offset;
    }
    const uint64_t within = (uint64_t{1} << size) - 1;
    lead &= within;
    continuation &= within;
    if ((stop & ~high & within) != 0 || ((c2 & within) << 1 & x85) != 0)
        return false;
    // Every byte from 0x80 on is a lead or a continuation, and every lead, the last byte's too,
    // has its continuation right after it, which follows nothing else.
    if ((lead | continuation) == (high & within) && continuation == (lead << 1))
        return true;
    return AreTwoAndThreeByteSequencesPlain(bytes, within, lead, continuation, high);
}
#endif
} // namespace

char* PutQuotedText(const SinkRoom& room, char* at, std::string_view text)
{
    const size_t size = text.size();
#if defined(__SSE2__)
    if (size <= ShortText)
    {
        // Copied first and checked where it now lies; the careful path writes over it if need be.
        at = room.Reserve(at, JsonSink::MaxReserve);
        at[0] = '"';
        CopyShort(at + 1, text.data(), size);
        if (IsPlainShortText(at + 1, size))
        {
            at[size + 1] = '"';
            return at + size + 2;
        }
    }
#endif
    if (PlainRun(text, 0) == size)
    {
        if (size <= 32)
        {
            at = room.Reserve(at, size + 2);
            at[0] = '"';
            CopyShort(at + 1, text.data(), size);
            at[size + 1] = '"';
            return at + size + 2;
        }
        at = room.Put(at, '"');
        at = room.Put(at, text);
        return room.Put(at, '"');
    }
    std::string& quoted = room.Sink->Scratch();
    quoted.clear();
    JsonWriter::AppendQuoted(quoted, text, JsonEscaping::Default);
    return room.Put(at, quoted);
}
} // namespace Detail

} // namespace Platform::Text
