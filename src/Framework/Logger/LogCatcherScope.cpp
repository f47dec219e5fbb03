/*
 * Collects captured texts under a lock and leaves its catcher on disposal.
 */
#include "Framework/Logger/LogCatcherScope.h"

#include "Framework/Logger/ILogCatcher.h"

namespace Framework::Logger
{

LogCatcherScope::LogCatcherScope(std::weak_ptr<ILogCatcher> logCatcher) : _logCatcher(std::move(logCatcher))
{
}

void LogCatcherScope::Add(std::string message)
{
    std::lock_guard lock(_mutex);
    _messages.push_back(std::move(message));
}

std::vector<std::string> LogCatcherScope::GetMessages() const
{
    std::lock_guard lock(_mutex);
    return _messages;
}

void LogCatcherScope::Dispose()
{
    // With the catcher gone nothing feeds the scope, so there is nothing to leave; a repeated call
    // is harmless to the texts.
    if (auto catcher = _logCatcher.lock())
        catcher->Remove(*this);
}

} // namespace Framework::Logger
