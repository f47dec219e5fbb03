// Seeds of the targets that read what the disk hands back: stored settings databases (with and
// without their write-ahead log), stored value texts, picture cache metadata and build settings
// files, all written by the system's own writers.

#include "Framework/Core/ResourceCache/ResourceMeta.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/DateTimeOffset.h"
#include "Platform/Engine/PlayerPrefsStore.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/JsonOptions.h"
#include "Seeds/SeedWriter.h"

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace Fuzz::Seeds
{

namespace
{

namespace Json = Platform::Text::Json;

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// Layout byte 1: four bytes of the database's length, the database, then its log.
std::string WithLog(const std::string& database, const std::string& log)
{
    const uint32_t length = static_cast<uint32_t>(database.size());
    std::string seed(4, '\0');
    std::memcpy(seed.data(), &length, 4);
    return seed + database + log;
}

void WriteStoredSettingsSeeds(SeedWriter& out)
{
    using Platform::Engine::PlayerPrefsStore;
    std::error_code ignored;
    const auto folder = std::filesystem::temp_directory_path() / ("drapo-fuzz-seeds-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder);
    const auto database = folder / PlayerPrefsStore::FileName;
    {
        PlayerPrefsStore store(folder);
        store.SetInt("level", 7);
        store.SetFloat("volume", 0.5f);
        store.SetString("name", "Caf\xC3\xA9");
        store.Save();
        out.Seed("fuzz_stored_settings", "database", 0, ReadFile(database));
        store.SetString("fuzz", "in the log");
        store.SetInt("level", 8);
        out.Seed("fuzz_stored_settings", "database-with-log", 1,
                 WithLog(ReadFile(database), ReadFile(database.string() + "-wal")));
    }
    std::filesystem::remove_all(folder, ignored);
    out.Seed("fuzz_stored_settings", "empty", 0, "");
    out.Word("sqlite", std::string_view("SQLite format 3\0", 16));
    out.Word("sqlite", "\x37\x7f\x06\x82");
    out.Word("sqlite", "CREATE TABLE");
}

void WriteStoredValueSeeds(SeedWriter& out)
{
    const Platform::DateTimeOffset instant(Platform::DateTime(2024, 5, 6, 7, 8, 9), Platform::TimeSpan(2, 0, 0));
    out.Seed("fuzz_stored_values", "date", Json::Serialize(instant));
    out.Seed("fuzz_stored_values", "object", R"({"looks":[{"id":1,"name":"Gala"}],"count":1})");
    out.Seed("fuzz_stored_values", "list", Json::Serialize(std::vector<std::string>{"dress-1", "shoes-2"}));
    out.Seed("fuzz_stored_values", "null", "null");
}

// A queued analytics message as the queue stores it (the message record is the framework's, which
// this program does not link: the text is written out here).
void WritePubSubQueueSeeds(SeedWriter& out)
{
    out.Seed("fuzz_pubsub_queue", "message",
             R"({"event_type":"bank_open","event_properties":{"level":7,"amount":5000000000,"ratio":2.5,"on":true,)"
             R"("look":"0f8fad5b-d9cb-469f-a165-70867728950e","nothing":null,"ids":[1,2],"kinds":["a","b"]},)"
             R"("client_upload_time":null,"client_event_time":"2024-03-05 14:07:09.123 +01:00","ip_address":"",)"
             R"("language":"English","device_type":"Android","device_model":"Pixel","device_manufacturer":"",)"
             R"("platform":"Android","os":"Linux","version_name":"1.0.0","session_id":1709644029123,)"
             R"("insert_id":"0f8fad5b-d9cb-469f-a165-70867728950e","device_id":"d","idfa":"","adid":"",)"
             R"("player_id":"p"})");
    out.Seed("fuzz_pubsub_queue", "no-properties", R"({"event_type":"e","event_properties":null})");
    out.Seed("fuzz_pubsub_queue", "null", "null");
    // The token endpoint's replies; the first byte picks the status (0: 200, 3: 400).
    out.Seed("fuzz_token_reply", "token", 0, R"({"access_token":"ya29.seed","expires_in":3599,"token_type":"Bearer"})");
    out.Seed("fuzz_token_reply", "no-token", 0, R"({"token_type":"Bearer","expires_in":3599})");
    out.Seed("fuzz_token_reply", "invalid-grant", 3, R"({"error":"invalid_grant","error_description":"bad"})");
    out.Seed("fuzz_token_reply", "html", 3, "<html><body>Bad Gateway</body></html>");
}

void WriteCacheMetaSeeds(SeedWriter& out)
{
    // Bit 0 of the first byte: the file starts with a byte-order mark.
    Framework::Core::ResourceCache::ResourceMeta meta;
    meta.Name = "picture.png";
    meta.Version = 3;
    meta.LastUseDate = Platform::DateTime(2024, 5, 6, 7, 8, 9, Platform::DateTimeKind::Utc);
    const std::string text = Json::Serialize(meta, Platform::Text::JsonOptions::AsciiOnly());
    out.Seed("fuzz_cache_meta", "meta", 0, text);
    out.Seed("fuzz_cache_meta", "meta-with-mark", 1, text);
    out.Seed("fuzz_cache_meta", "meta-no-name", 1, R"({"Name":null,"Version":-1,"LastUseDate":"0001-01-01T00:00:00"})");
}

void WriteRemoteConfigSeeds(SeedWriter& out)
{
    // Bit 0 of the first byte: a configuration document (the packed fallback values), else the
    // stand-in's cache file.
    const std::string fallback = ReadFile(DRAPO_FALLBACK_CONFIG);
    out.Seed("fuzz_remote_config", "fallback-document", 1, fallback);
    out.Seed("fuzz_remote_config", "document-of-texts", 1,
             R"({"fetchConfigSettings":"{\"fetchTimeout\":9}","texture_cache":"null","forceUpdate":"","rateUs":[1]})");
    out.Seed("fuzz_remote_config", "cache", 0,
             R"({"FetchTimeTicks":638400000000000000,"Pending":true,"Fetched":{"rateUs":"{}","forceUpdate":{"a":1}},)"
             R"("Active":{"rateUs":"{\"x\":1}"}})");
    out.Seed("fuzz_remote_config", "cache-empty", 0, R"({"FetchTimeTicks":0,"Pending":false,"Fetched":{},"Active":{}})");
}

void WriteBuildSettingsSeeds(SeedWriter& out)
{
    out.Seed("fuzz_build_settings", "sections",
             R"({"Analytics":{"Key":"not-a-secret","Topic":"events"},"analytics":{"key":"\u00e9"}})");
    out.Seed("fuzz_build_settings", "empty-object", "{}");
    out.Seed("fuzz_build_settings", "not-sections", R"({"Analytics":"text","Other":[1,2]})");
}

} // namespace

void WriteStorageSeeds(SeedWriter& out)
{
    WriteStoredSettingsSeeds(out);
    WriteStoredValueSeeds(out);
    WritePubSubQueueSeeds(out);
    WriteCacheMetaSeeds(out);
    WriteRemoteConfigSeeds(out);
    WriteBuildSettingsSeeds(out);
}

} // namespace Fuzz::Seeds
