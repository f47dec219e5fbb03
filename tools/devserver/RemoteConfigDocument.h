#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace DevServer
{

// The remote-configuration document the local server serves at "/remote-config": one JSON
// value per key. A server starts from the client's packaged fallback values (`LoadDefaults`);
// tests change keys. Switches for the fetches: hold the next fetch until released, fail the next
// fetches (500), and a count of the fetches asked for. Thread-safe.
class RemoteConfigDocument
{
public:
    // What the server does with one fetch.
    enum class FetchOutcome
    {
        Serve,
        Fail,
        Hold,
    };

    // `valueJson` holds one JSON value.
    void Set(const std::string& key, std::string valueJson);
    void Remove(const std::string& key);
    bool Contains(const std::string& key) const;
    // The whole document: a JSON object of the keys in order.
    std::string ToJson() const;
    // Takes every member of the JSON object in `file` (the keys already set stay unless the file
    // has them); false with `error` set when the file cannot be read as one.
    bool LoadDefaults(const std::filesystem::path& file, std::string& error);

    // The next fetch waits until `ReleaseHeldFetches`, which answers it with the document as it
    // is then.
    void HoldNextFetch();
    void ReleaseHeldFetches();
    // The next `count` fetches answer 500.
    void FailNextFetches(int count);
    int FetchCount() const;

    // For the server: counts a fetch and says what to do with it; for a held one, `answerLater`
    // is kept and called (from the releasing thread) at the release.
    FetchOutcome BeginFetch(std::function<void()> answerLater);

private:
    mutable std::mutex _mutex;
    std::map<std::string, std::string> _values;
    bool _holdNext = false;
    int _failNext = 0;
    int _fetches = 0;
    std::vector<std::function<void()>> _held;
};

} // namespace DevServer
