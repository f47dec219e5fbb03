#pragma once

// A wire value carried as the gzip of its JSON text, so that the largest payloads of the server
// contracts travel small over the hub. Only the hub puts the compressed form on the wire: a
// JSON object with the one member "CompressedValue" (camel-cased by the hub's naming), the Base64
// text of the gzip bytes, or null for an empty wrapper. The JSON inside the bytes always has the
// declared member names, on either transport.
//
// An instance holds the value, the bytes, or both: the value constructor gives the value only, the
// JSON reader the bytes only. Reading the missing side computes it once and keeps it (a sender
// compresses when the hub writes the call, a receiver decompresses at its first read of
// `Value`); setting either side drops the other, so the two never disagree.
//
// Bad bytes never fail the message that carries them: they fail the read of `Value`, which
// raises the decoder's InvalidDataException (not gzip, not Base64, or a decompressed text larger
// than `Compressed<>::MaxJsonBytes()`) or a JsonException (text that is not the expected JSON),
// keeps nothing and tries again at the next read.
//
// No locking: an instance is built and read on one thread at a time.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Text/Json.h"

namespace Drapo::Shared::Models
{

template <typename T = void>
class Compressed;

// The part of every compressed value that does not depend on its type (`Compressed<>`): the one
// set of JSON settings inside every payload and the bound on a decompressed text.
template <>
class Compressed<void>
{
public:
    // Declared member names, enumerations as numbers, nulls written, no indentation.
    static constexpr Platform::Text::JsonOptions Settings = Platform::Text::JsonOptions::Declared();

    static constexpr size_t DefaultMaxJsonBytes = size_t{64} * 1024 * 1024;

    // The largest decompressed text that a read of `Value` accepts; process-wide, for any thread.
    static size_t MaxJsonBytes() { return _maxJsonBytes.load(std::memory_order_relaxed); }
    static void SetMaxJsonBytes(size_t bytes) { _maxJsonBytes.store(bytes, std::memory_order_relaxed); }

    // One gzip stream of the text's UTF-8 bytes, at the default level.
    static std::vector<uint8_t> CompressJson(std::string_view decompressed);
    // The text of any conforming gzip stream. Throws InvalidDataException for bytes that are not
    // one, and for a text longer than MaxJsonBytes().
    static std::string DecompressJson(std::span<const uint8_t> compressed);

protected:
    Compressed() = default;

    // The parsed JSON text of a payload: the decompressed bytes, with the parser's padding after
    // them, are parsed and read where they lie.
    static Platform::Text::JsonDocument ParsePayload(std::span<const uint8_t> compressed);

private:
    static inline std::atomic<size_t> _maxJsonBytes{DefaultMaxJsonBytes};
};

template <typename T>
class Compressed final : public Compressed<void>
{
public:
    // An empty wrapper, as the JSON reader starts one.
    Compressed() = default;
    explicit Compressed(T value) : _value(std::make_shared<T>(std::move(value))) {}
    explicit Compressed(std::shared_ptr<T> value) : _value(std::move(value)) {}

    // The decoded value, decompressing the bytes at the first read; null when the wrapper is
    // empty. Throws as the header says for bytes that do not decode; nothing is kept then.
    std::shared_ptr<T> Value() const
    {
        if (_value)
            return _value;
        if (_unreadable)
            std::rethrow_exception(_unreadable);
        if (_compressedValue)
            _value = std::make_shared<T>(Decompress(*_compressedValue));
        return _value;
    }

    void SetValue(T value) { SetValue(std::make_shared<T>(std::move(value))); }
    void SetValue(std::shared_ptr<T> value)
    {
        _value = std::move(value);
        _compressedValue.reset();
        _unreadable = nullptr;
    }

    // The gzip bytes, compressing the value at the first read; empty when the wrapper is.
    const std::optional<std::vector<uint8_t>>& CompressedValue() const
    {
        if (!_compressedValue && _unreadable)
            std::rethrow_exception(_unreadable);
        if (!_compressedValue && _value)
            _compressedValue = Compress(*_value);
        return _compressedValue;
    }

    void SetCompressedValue(std::optional<std::vector<uint8_t>> bytes)
    {
        _compressedValue = std::move(bytes);
        _value.reset();
        _unreadable = nullptr;
    }

    static std::vector<uint8_t> Compress(const T& decompressed)
    {
        return CompressJson(Platform::Text::Json::Serialize(decompressed, Settings));
    }

    static T Decompress(std::span<const uint8_t> compressed)
    {
        return Platform::Text::Json::Deserialize<T>(ParsePayload(compressed));
    }

private:
    friend struct Platform::Text::JsonTraits<Compressed<T>, void>;

    // A payload whose text is not Base64: the read of either side raises this error.
    void SetUnreadable(std::exception_ptr error)
    {
        _value.reset();
        _compressedValue.reset();
        _unreadable = std::move(error);
    }

    mutable std::shared_ptr<T> _value;
    mutable std::optional<std::vector<uint8_t>> _compressedValue;
    std::exception_ptr _unreadable;
};

} // namespace Drapo::Shared::Models

namespace Drapo::Shared::Detail
{
// Whether a member name is "CompressedValue", letter case aside.
bool IsCompressedValueName(std::string_view name);
// The bytes of a payload's Base64 text, or the error that its read of `Value` will raise.
std::optional<std::vector<uint8_t>> DecodePayload(std::string_view base64, std::exception_ptr& error);
} // namespace Drapo::Shared::Detail

template <typename T>
struct Platform::Text::JsonTraits<Drapo::Shared::Models::Compressed<T>, void>
{
    static void Write(JsonWriter& writer, const Drapo::Shared::Models::Compressed<T>& value)
    {
        writer.BeginObject();
        writer.Name("CompressedValue");
        const auto& bytes = value.CompressedValue();
        if (bytes)
            writer.Bytes(*bytes);
        else
            writer.Null();
        writer.EndObject();
    }

    static void Read(JsonReader& reader, Drapo::Shared::Models::Compressed<T>& value)
    {
        value.SetCompressedValue(std::nullopt);
        reader.BeginObject();
        std::string_view name;
        while (reader.NextMember(name))
        {
            if (!Drapo::Shared::Detail::IsCompressedValueName(name))
                reader.Skip();
            else if (reader.TryReadNull())
                value.SetCompressedValue(std::nullopt);
            else if (reader.Peek() == JsonTokenKind::String)
            {
                std::exception_ptr error;
                auto bytes = Drapo::Shared::Detail::DecodePayload(reader.ReadString(), error);
                if (error)
                    value.SetUnreadable(std::move(error));
                else
                    value.SetCompressedValue(std::move(bytes));
            }
            else
                value.SetCompressedValue(reader.ReadBytes());
        }
    }
};
