#include "Platform/Net/HubRecordReader.h"

#include "Platform/Core/Exceptions.h"
#include "Platform/Net/HubProtocol.h"

namespace Platform::Net
{

void HubRecordReader::Append(std::string_view bytes)
{
    _buffer.append(bytes);
    if (Pending() > _maxRecordSize && _buffer.find(HubProtocol::RecordSeparator, _scanned) == std::string::npos)
        throw FormatException("A hub record exceeds " + std::to_string(_maxRecordSize) + " bytes.");
}

std::optional<std::string> HubRecordReader::Next()
{
    size_t from = std::max(_start, _scanned);
    size_t separator = _buffer.find(HubProtocol::RecordSeparator, from);
    if (separator == std::string::npos)
    {
        _scanned = _buffer.size();
        return std::nullopt;
    }
    std::string record = _buffer.substr(_start, separator - _start);
    _start = separator + 1;
    _scanned = _start;
    if (_start == _buffer.size())
    {
        _buffer.clear();
        _start = _scanned = 0;
    }
    else if (_start > 64 * 1024 && _start * 2 > _buffer.size())
    {
        _buffer.erase(0, _start);
        _scanned -= _start;
        _start = 0;
    }
    return record;
}

void HubRecordReader::Clear()
{
    _buffer.clear();
    _start = _scanned = 0;
}

} // namespace Platform::Net
