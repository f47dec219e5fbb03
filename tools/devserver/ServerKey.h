#pragma once

#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace DevServer
{

// The local server's signing key (RSA, for RS256 tokens): made the first time a token is signed
// or checked, and, with a data folder, kept there as `FileName` (readable by its owner only), so
// that what was signed before a restart still verifies after it. Neither the key nor a token
// ever reaches a log line or an error text. Thread-safe.
class ServerKey
{
public:
    static constexpr const char* FileName = "server-key.pem";

    // An empty folder keeps the key in memory.
    explicit ServerKey(std::filesystem::path dataFolder);
    ~ServerKey();
    ServerKey(const ServerKey&) = delete;
    ServerKey& operator=(const ServerKey&) = delete;

    // A compact token of `payloadJson` signed with this key.
    std::string Sign(std::string_view payloadJson);
    // The payload of a token that this key signed, as the signer wrote it; none for anything
    // else (another key, a changed part, not a token).
    std::optional<std::string> Verify(std::string_view token);

private:
    struct Keys;
    Keys& Ensure();

    std::filesystem::path _dataFolder;
    std::mutex _mutex;
    std::unique_ptr<Keys> _keys;
};

} // namespace DevServer
