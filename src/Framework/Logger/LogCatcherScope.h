#pragma once

#include "Platform/Core/IDisposable.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Framework::Logger
{

class ILogCatcher;

// The texts logged while the scope was open, in arrival order. Lines arrive from any thread, so
// the list is kept under the scope's own lock and read as a copy.
class LogCatcherScope final : public Platform::IDisposable
{
public:
    explicit LogCatcherScope(std::weak_ptr<ILogCatcher> logCatcher);

    void Add(std::string message);
    // What the scope has received so far.
    std::vector<std::string> GetMessages() const;
    // Closes the scope (its catcher stops feeding it); it keeps what it has.
    void Dispose() override;

private:
    std::weak_ptr<ILogCatcher> _logCatcher;
    mutable std::mutex _mutex;
    std::vector<std::string> _messages;
};

} // namespace Framework::Logger
