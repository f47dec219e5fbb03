/*
 * Collects incoming bytes in one buffer and hands out the records in it by moving offsets instead
 * of cutting the string. Append adds bytes and checks the size of the unfinished record; NextView
 * finds the next separator and steps past it. Consumed bytes are dropped only at the start of a
 * later Append or NextView.
 */
#include "Platform/Net/HubRecordReader.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Net/HubProtocol.h"

#include <algorithm>

namespace Platform::Net
{

void HubRecordReader::Compact()
{
    if (_start == 0)
        return;
    if (_start >= _buffer.size())
    {
        _buffer.clear();
        _start = _scanned = _tail = 0;
    }
    else if (_start > 64 * 1024 && _start * 2 > _buffer.size())
    {
        // Moving the rest costs time, so it waits until over 64 KiB and over half the buffer is
        // consumed: with 70,000 of 100,000 bytes consumed, 30,000 move.
        _buffer.erase(0, _start);
        _scanned -= _start;
        _tail = _tail > _start ? _tail - _start : 0;
        _start = 0;
    }
}

void HubRecordReader::Append(std::string_view bytes)
{
    Compact();
    const size_t end = _buffer.size();
    _buffer.append(bytes);
    // The limit is on the record still waiting for its separator: the bytes after the last one,
    // also when the same bytes end earlier records.
    if (const size_t last = bytes.rfind(HubProtocol::RecordSeparator); last != std::string_view::npos)
        _tail = end + last + 1;
    if (_buffer.size() - std::max(_start, _tail) > _maxRecordSize)
        throw FormatException("A hub record exceeds " + std::to_string(_maxRecordSize) + " bytes.");
}

std::optional<std::string_view> HubRecordReader::NextView()
{
    Compact();
    size_t from = std::max(_start, _scanned);
    size_t separator = _buffer.find(HubProtocol::RecordSeparator, from);
    if (separator == std::string::npos)
    {
        // Remembers that these bytes hold no separator, so a record arriving in many pieces is not
        // searched from its start each time.
        _scanned = _buffer.size();
        return std::nullopt;
    }
    std::string_view record(_buffer.data() + _start, separator - _start);
    _start = separator + 1;
    _scanned = _start;
    return record;
}

std::optional<std::string> HubRecordReader::Next()
{
    auto view = NextView();
    if (!view)
        return std::nullopt;
    return std::string(*view);
}

void HubRecordReader::Clear()
{
    _buffer.clear();
    _start = _scanned = _tail = 0;
}

} // namespace Platform::Net
