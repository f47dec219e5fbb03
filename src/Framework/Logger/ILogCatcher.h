#pragma once

#include <memory>

namespace Framework::Logger
{

class LogCatcherScope;

// Captures the log's texts while a scope is open (the support flows attach what a step logged).
class ILogCatcher
{
public:
    virtual ~ILogCatcher() = default;

    // The scope then receives nothing more, and keeps what it has.
    virtual void Remove(const LogCatcherScope& scope) = 0;
    // A new open scope: it receives every line and exception from now until it is disposed.
    virtual std::shared_ptr<LogCatcherScope> CreateScope() = 0;
};

} // namespace Framework::Logger
