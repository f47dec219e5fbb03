#include "Platform/Text/JsonSink.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Text/Detail/JsonEscapes.h"

#include <algorithm>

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
// Copies up to 32 bytes without a library call: two copies of a fixed size that overlap.
void CopyShort(char* to, const char* from, size_t size)
{
    if (size >= 16)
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
} // namespace

char* PutQuotedText(SinkRoom room, char* at, std::string_view text)
{
    const size_t size = text.size();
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
