/*
 * Keeps each configuration value as JSON text by key and joins them into one document on request.
 * The server asks BeginFetch what to do with each fetch, and a held one is answered later through
 * the callback it left. One mutex guards values and switches alike.
 */
#include "RemoteConfigDocument.h"

#include <nlohmann/json.hpp>

#include "Platform/Core/Assert.h"

#include <fstream>
#include <iterator>

namespace DevServer
{

void RemoteConfigDocument::Set(const std::string& key, std::string valueJson)
{
    PLATFORM_ASSERT(nlohmann::json::accept(valueJson), "a remote-configuration value is one JSON value");
    std::lock_guard lock(_mutex);
    _values[key] = std::move(valueJson);
}

void RemoteConfigDocument::Remove(const std::string& key)
{
    std::lock_guard lock(_mutex);
    _values.erase(key);
}

bool RemoteConfigDocument::Contains(const std::string& key) const
{
    std::lock_guard lock(_mutex);
    return _values.contains(key);
}

std::string RemoteConfigDocument::ToJson() const
{
    std::lock_guard lock(_mutex);
    std::string text = "{";
    bool first = true;
    for (const auto& [key, value] : _values)
    {
        if (!first)
            text += ',';
        first = false;
        // The key is escaped by the library, while the value goes in as it is because it is
        // already JSON: {"a":1,"b":[2]}.
        text += nlohmann::json(key).dump() + ":" + value;
    }
    return text + "}";
}

bool RemoteConfigDocument::LoadDefaults(const std::filesystem::path& file, std::string& error)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream)
    {
        error = "cannot open " + file.string();
        return false;
    }
    std::string text{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    // Parsing without exceptions marks bad input as discarded. The lock comes only after that
    // check, so a failed load changes no value.
    nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object())
    {
        error = file.string() + " is not a JSON object";
        return false;
    }
    std::lock_guard lock(_mutex);
    for (const auto& [key, value] : document.items())
        _values[key] = value.dump();
    return true;
}

void RemoteConfigDocument::HoldNextFetch()
{
    std::lock_guard lock(_mutex);
    _holdNext = true;
}

void RemoteConfigDocument::ReleaseHeldFetches()
{
    std::vector<std::function<void()>> held;
    {
        std::lock_guard lock(_mutex);
        // Swapped out first, so that an answer can call ToJson, which takes the same mutex.
        held.swap(_held);
    }
    for (auto& answer : held)
        answer();
}

void RemoteConfigDocument::FailNextFetches(int count)
{
    std::lock_guard lock(_mutex);
    _failNext = count;
}

int RemoteConfigDocument::FetchCount() const
{
    std::lock_guard lock(_mutex);
    return _fetches;
}

// Holding wins over failing and leaves the failure count alone: with both set for one fetch, the
// outcomes are Hold, Fail, then Serve. `answerLater` is kept only for Hold.
RemoteConfigDocument::FetchOutcome RemoteConfigDocument::BeginFetch(std::function<void()> answerLater)
{
    std::lock_guard lock(_mutex);
    ++_fetches;
    if (_holdNext)
    {
        _holdNext = false;
        _held.push_back(std::move(answerLater));
        return FetchOutcome::Hold;
    }
    if (_failNext > 0)
    {
        --_failNext;
        return FetchOutcome::Fail;
    }
    return FetchOutcome::Serve;
}

} // namespace DevServer
