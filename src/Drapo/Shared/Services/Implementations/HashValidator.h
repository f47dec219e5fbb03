#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "Drapo/Shared/Services/IHashValidator.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/JsonSink.h"

namespace Drapo::Shared::Services::Implementations
{

// The checksums as the server computes them (see IHashValidator). No state besides the fixed
// JSON settings: every instance behaves alike, on any thread.
class HashValidator final : public IHashValidator
{
public:
    // The server's default serializer settings: declared names, compact, nulls written.
    static constexpr Platform::Text::JsonOptions Settings = Platform::Text::JsonOptions::Declared();

    using IHashValidator::CalculateHash;
    using IHashValidator::GetValidationDetails;
    using IHashValidator::IsCacheValid;

    std::string CalculateHash(const IHashItems& items) const override;
    std::string CalculateHash(std::span<const int32_t> ids) const override;
    bool IsCacheValid(const IHashItems& cache, std::string_view expectedHash) const override;
    HashDifferences GetValidationDetails(const IHashItems& newCollection,
                                         const IHashItems& oldCollection) const override;

    // The text checksum: SHA-256 of the text's UTF-8 bytes, two lower-case hexadecimal digits per
    // byte.
    static std::string Hash(std::string_view value);

    // The item checksum: the text checksum of the record's compact JSON under the declared names.
    template <typename T>
    requires(!std::is_convertible_v<const T&, std::string_view>) static std::string Hash(const T& model)
    {
        return HashWritten(
            [](Platform::Text::JsonSink& sink, const void* value) {
                Platform::Text::WriteJson(sink, *static_cast<const T*>(value));
            },
            &model);
    }

private:
    // The text checksum of what `write` writes of `value` (the same text as Json::Serialize under
    // Settings), written into a hasher's blocks.
    static std::string HashWritten(void (*write)(Platform::Text::JsonSink&, const void*), const void* value);
};

} // namespace Drapo::Shared::Services::Implementations
