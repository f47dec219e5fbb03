#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "HubCall.h"

namespace DevServer
{

// The hub methods the local server answers, by name. Each issue adds its methods here:
//
//     methods.Add("GetUtcTime", [](HubCall& call) { return std::optional<std::string>("\"...\""); });
//
// A plain method takes the call (its arguments as JSON texts) and returns its result as JSON
// text, or none for a method without a result; it throws HubError to answer with a server
// error. A plain method has the call only while it runs and keeps no handle of it (neither
// shared nor weak): a connection serves its next plain call in the same object. An asynchronous
// method answers through the call when it is ready.
class HubMethodTable
{
public:
    using Method = std::function<std::optional<std::string>(HubCall& call)>;
    using AsyncMethod = std::function<void(const std::shared_ptr<HubCall>& call)>;

    struct Entry
    {
        AsyncMethod Run;
        // Added with Add: the method answers before it returns.
        bool Plain = false;
    };

    void Add(const std::string& name, Method method);
    void AddAsync(const std::string& name, AsyncMethod method);
    // Null when no method has that name.
    std::shared_ptr<const Entry> Find(const std::string& name) const;

private:
    void Put(const std::string& name, AsyncMethod method, bool plain);

    mutable std::mutex _mutex;
    std::map<std::string, std::shared_ptr<const Entry>> _methods;
};

} // namespace DevServer
