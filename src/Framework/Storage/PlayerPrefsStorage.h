#pragma once

#include "Framework/Storage/IApplicationStorage.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"

#include <memory>

namespace Framework::Storage
{

// The settings store on the engine's stored settings, without a cache: every call goes to the
// engine's store, so code that uses that store directly sees the same values.
class PlayerPrefsStorage final : public IApplicationStorage
{
public:
    static constexpr const char* LogTag = "PlayerPrefsStorage";

    using Inject = Platform::DI::Constructor<std::shared_ptr<Platform::ILogger>>;
    explicit PlayerPrefsStorage(std::shared_ptr<Platform::ILogger> logger);

    void Delete(std::string_view key) override;
    void SaveInt(std::string_view key, int32_t value) override;
    std::optional<int32_t> LoadInt(std::string_view key) override;
    void SaveBool(std::string_view key, bool value) override;
    std::optional<bool> LoadBool(std::string_view key) override;
    void SaveString(std::string_view key, std::string_view value) override;
    std::optional<std::string> LoadString(std::string_view key) override;
    void SaveDateTime(std::string_view key, const Platform::DateTimeOffset& value) override;
    std::optional<Platform::DateTimeOffset> LoadDateTime(std::string_view key) override;
    void Flush() override;
    // Eight untagged lines, one per kind of key in the catalogue's order: a heading ("Local
    // storage integers:", ...), then one line "Field (key): value" per stored key of that kind.
    // Dictionaries and lists show their sizes. Keys made from a prefix (access tokens, copy
    // flags, queued messages) are never listed.
    void DumpToLog() override;

private:
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Framework::Storage
