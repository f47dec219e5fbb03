#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace Platform::Net
{

// Cuts a byte stream into hub records at each 0x1E: a frame may carry several records and a
// record may come in several frames. When the bytes after the last separator (the record still
// waiting for its own) grow beyond the limit, `Append` throws `FormatException`, whatever else
// the same bytes ended (a peer that never ends a record cannot fill memory).
class HubRecordReader
{
public:
    explicit HubRecordReader(size_t maxRecordSize = 64 * 1024 * 1024) : _maxRecordSize(maxRecordSize) {}

    void Append(std::string_view bytes);
    // The next complete record without its separator, or none until more bytes arrive.
    std::optional<std::string> Next();
    // As Next, without a copy: the view stays valid until the next call of Append, Next,
    // NextView or Clear.
    std::optional<std::string_view> NextView();
    // Bytes held that do not yet form a record.
    size_t Pending() const { return _buffer.size() - _start; }
    void Clear();

private:
    // Drops the bytes of records already handed out (deferred, so that a view stays valid).
    void Compact();

    std::string _buffer;
    size_t _start = 0;
    size_t _scanned = 0;
    // Where the bytes after the last separator seen start.
    size_t _tail = 0;
    size_t _maxRecordSize;
};

} // namespace Platform::Net
