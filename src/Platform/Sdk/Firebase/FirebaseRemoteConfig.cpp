/*
 * Fetches a JSON document of settings, holds it as fetched values until activation, and answers
 * reads from the active values. Each public call that needs values first runs Load, which reads
 * the cache file once; FetchFromServer and ActivateAsync change the state and then Save it as a
 * whole. The state has no lock and belongs to the main thread. Its generation ties a running fetch
 * to the state it started from.
 */
#include "Platform/Sdk/Firebase/FirebaseRemoteConfig.h"

#include "Platform/Core/Logger.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/WallClock.h"
#include "Platform/Net/HttpClient.h"
#include "Platform/Sdk/Firebase/FirebaseApp.h"
#include "Platform/Sdk/Firebase/FirebaseException.h"
#include "Platform/Text/JsonValue.h"

#include <fcntl.h>
#include <fstream>
#include <iterator>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace Platform::Sdk::Firebase
{

namespace
{

using Text::JsonObject;
using Text::JsonValue;

// Main-thread state of the default instance.
struct State
{
    // Set at the first load attempt, whether or not it succeeds, so the file is read at most once
    // until a reset.
    bool loaded = false;
    // Empty until PathOf first needs it, and again after a reset, so a changed data folder is
    // picked up only then.
    std::optional<std::filesystem::path> folder;
    JsonObject fetched;
    // Fetched values not made current yet.
    bool pending = false;
    JsonObject active;
    // Zero ticks stand for "never fetched"; FetchAsync tests for that.
    DateTime fetchTime;
    // A fetch that ends after a reset changes nothing.
    uint64_t generation = 0;
};

State& GetState()
{
    static State state;
    return state;
}

std::filesystem::path PathOf(State& state)
{
    if (!state.folder)
        state.folder = std::filesystem::path(Engine::Application::PersistentDataPath());
    return *state.folder / FirebaseRemoteConfig::CacheFileName;
}

void Warn(const std::string& message)
{
    DefaultLogger().LogWarning(FirebaseRemoteConfig::LogTag, message);
}

// The cache as written: {"FetchTimeTicks": n, "Pending": bool, "Fetched": {...}, "Active": {...}}.
bool ReadCache(const std::string& text, State& state)
{
    const JsonValue root = JsonValue::Parse(text);
    if (root.GetKind() != JsonValue::Kind::Object)
        return false;
    const JsonValue* ticks = root.Find("FetchTimeTicks");
    const JsonValue* pending = root.Find("Pending");
    const JsonValue* fetched = root.Find("Fetched");
    const JsonValue* active = root.Find("Active");
    // Everything is checked before the first assignment, so a false return leaves the state as it
    // was. The conversions below may still throw part way, which is why Load clears the values on
    // failure.
    if (!ticks || !ticks->IsNumber() || !pending || pending->GetKind() != JsonValue::Kind::Bool || !fetched ||
        fetched->GetKind() != JsonValue::Kind::Object || !active || active->GetKind() != JsonValue::Kind::Object)
        return false;
    state.fetchTime = DateTime(ticks->AsInt64(), DateTimeKind::Utc);
    state.pending = pending->AsBool();
    state.fetched = fetched->AsObject();
    state.active = active->AsObject();
    return true;
}

void Load(State& state)
{
    if (state.loaded)
        return;
    state.loaded = true;
    const std::filesystem::path path = PathOf(state);
    std::error_code error;
    if (!std::filesystem::exists(path, error))
        return;
    std::ifstream file(path, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    bool read = false;
    try
    {
        // A file that could not be opened has its fail bit set without end-of-file, so ReadCache
        // is skipped and the cache counts as unreadable.
        read = (static_cast<bool>(file) || file.eof()) && ReadCache(text, state);
    }
    catch (...)
    {
        read = false;
    }
    if (read)
        return;
    // Back to "never fetched", so the next FetchAsync goes to the server whatever lifetime it is
    // given.
    state.fetched = {};
    state.active = {};
    state.pending = false;
    state.fetchTime = DateTime();
    std::filesystem::remove(path, error);
    Warn("The remote configuration cache " + path.string() + " cannot be read; it is dropped and fetched anew.");
}

// Writes to a temporary file beside the cache and renames it over the old one, so a failed write
// leaves the former cache intact. Failure is only logged: the values in memory stay valid and the
// caller carries on.
void Save(State& state)
{
    JsonObject root;
    root.Set("FetchTimeTicks", state.fetchTime.Ticks());
    root.Set("Pending", state.pending);
    root.Set("Fetched", state.fetched);
    root.Set("Active", state.active);
    const std::string text = JsonValue(std::move(root)).ToJson();

    const std::filesystem::path path = PathOf(state);
    const std::filesystem::path temporary = path.string() + ".tmp";
    // The mode given to open applies only when the file is created; the fchmod below also narrows
    // a leftover temporary file that had wider permissions.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    bool written = fd >= 0;
    if (written)
    {
        ::fchmod(fd, 0600);
        size_t done = 0;
        // One write may take only part of the text: if 4096 of 10000 bytes go out, the next round
        // starts at offset 4096 with 5904 left.
        while (done < text.size())
        {
            const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
            if (n <= 0)
            {
                written = false;
                break;
            }
            done += static_cast<size_t>(n);
        }
        // The close comes first in the condition so that it runs even after a failed write; the
        // other way round the descriptor would leak.
        written = ::close(fd) == 0 && written;
    }
    std::error_code error;
    if (written)
        std::filesystem::rename(temporary, path, error);
    // Both tests are needed: `error` stays clear when the rename was never tried.
    if (!written || error)
    {
        std::filesystem::remove(temporary, error);
        Warn("The remote configuration cache " + path.string() + " cannot be written; the values stay for this run.");
    }
}

Task<> FetchFromServer(AppOptions options, uint64_t generation)
{
    Net::HttpClient client(options.Http);
    Net::HttpRequest request;
    request.Method = "GET";
    request.Url = options.RemoteConfigUrl;
    request.Timeout = options.RequestTimeout;
    std::optional<Net::HttpResponse> response;
    std::exception_ptr failure;
    try
    {
        response = co_await client.SendAsync(std::move(request));
    }
    catch (const OperationCanceledException&)
    {
        // Cancellation is not turned into a NetworkError; the caller sees it as it is.
        throw;
    }
    catch (...)
    {
        failure = std::current_exception();
    }
    if (failure)
        throw FirebaseException(static_cast<int>(RemoteConfigError::NetworkError),
                                "The remote configuration server cannot be reached: " + DescribeException(failure));
    if (!response->IsSuccessStatusCode())
        throw FirebaseException(static_cast<int>(RemoteConfigError::FetchFailed),
                                "The remote configuration fetch failed with status " +
                                    std::to_string(response->StatusCode) + ".");
    JsonValue document;
    try
    {
        document = JsonValue::Parse(response->Body);
    }
    catch (...)
    {
        // The parser's message would quote the reply.
    }
    // Also reached after a failed parse, which leaves `document` at its default value; this relies
    // on that default not being an object. Every failure up to here leaves the stored values and
    // the fetch time untouched.
    if (document.GetKind() != JsonValue::Kind::Object)
        throw FirebaseException(static_cast<int>(RemoteConfigError::MalformedDocument),
                                "The remote configuration document is not a JSON object.");

    auto& state = GetState();
    // Checked after the last suspension, so no reset can come between this test and the Save on
    // the main thread. A stale fetch still ends as a success.
    if (state.generation != generation)
        co_return;
    // Replaces the whole set, so a key missing from the new document is gone after the next
    // activation; the active values stay as they are until then.
    state.fetched = std::move(document.AsObject());
    state.pending = true;
    state.fetchTime = DateTime::SpecifyKind(Engine::WallClock::UtcNow(), DateTimeKind::Utc);
    Save(state);
}

} // namespace

FirebaseRemoteConfig& FirebaseRemoteConfig::DefaultInstance()
{
    static FirebaseRemoteConfig instance;
    return instance;
}

// Load must come first because the fetch time may come from the cache file. With a lifetime of 12
// hours, a fetch 5 hours old completes at once without a request, while one exactly 12 hours old
// goes to the server, since the comparison is strict.
Task<> FirebaseRemoteConfig::FetchAsync(TimeSpan cacheExpiration)
{
    PLATFORM_ASSERT_MAIN_THREAD();
    auto& state = GetState();
    Load(state);
    const DateTime now = Engine::WallClock::UtcNow();
    const bool everFetched = state.fetchTime.Ticks() > 0;
    if (cacheExpiration > TimeSpan() && everFetched && now - state.fetchTime < cacheExpiration)
        return Task<>::CompletedTask();
    return FetchFromServer(FirebaseApp::Options(), state.generation);
}

Task<bool> FirebaseRemoteConfig::ActivateAsync()
{
    PLATFORM_ASSERT_MAIN_THREAD();
    auto& state = GetState();
    Load(state);
    if (!state.pending)
        return Task<bool>::FromResult(false);
    // Copied, not moved: Save writes the fetched values too, and they stay available after
    // activation.
    state.active = state.fetched;
    // Cleared before Save so that the file records it; otherwise a restart would report the same
    // values as waiting again.
    state.pending = false;
    Save(state);
    return Task<bool>::FromResult(true);
}

ConfigValue FirebaseRemoteConfig::GetValue(const std::string& key) const
{
    PLATFORM_ASSERT_MAIN_THREAD();
    auto& state = GetState();
    Load(state);
    const JsonValue* value = state.active.TryGetValue(key);
    // A missing key and a key holding an empty string look the same to the caller.
    if (!value)
        return ConfigValue("");
    // Text is returned without JSON quotes, so the string "5" and the number 5 both read as 5;
    // ToJson would keep the quotes on the string.
    if (value->GetKind() == JsonValue::Kind::String)
        return ConfigValue(value->AsString());
    return ConfigValue(value->ToJson());
}

// The time moves with a successful fetch, not with activation, so it may be newer than the values
// GetValue returns.
ConfigInfo FirebaseRemoteConfig::Info() const
{
    PLATFORM_ASSERT_MAIN_THREAD();
    auto& state = GetState();
    Load(state);
    return {state.fetchTime};
}

std::filesystem::path FirebaseRemoteConfig::CachePath()
{
    return PathOf(GetState());
}

void FirebaseRemoteConfig::Reset()
{
    auto& state = GetState();
    // The generation has to outlive the assignment below, which would set it to 0: a fetch started
    // at 0 would then match again and store its values. With the count carried over it finds 1 and
    // stops.
    const uint64_t generation = state.generation + 1;
    // This also clears `loaded`, so the next call reads the cache file again if it is still there.
    state = State();
    state.generation = generation;
}

} // namespace Platform::Sdk::Firebase
