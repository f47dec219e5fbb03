#pragma once

#include "Framework/Logger/ILogCatcher.h"
#include "Framework/Logger/LogCatcherScope.h"
#include "Platform/Core/Logger.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace Framework::Logger
{

// The capture handler of the chain: while scopes are open, every line's text (the format filled
// with its arguments, "[context] " in front when it has one; no level, no time) and every
// exception's full text is appended to each open scope, in the order the scopes were made. With
// no scope open a line costs one atomic read. Any thread: the list of scopes has its own lock,
// and a line is delivered to the scopes open when it arrives. Made through std::make_shared (its
// scopes find it back through a weak handle).
class LogCatcherHandler final : public Platform::ILogHandler,
                                public ILogCatcher,
                                public std::enable_shared_from_this<LogCatcherHandler>
{
public:
    void LogFormat(Platform::LogType type, const Platform::ILogContext* context, std::string_view format,
                   std::span<const std::string> args) override;
    void LogException(const std::exception_ptr& exception, const Platform::ILogContext* context) override;

    void Remove(const LogCatcherScope& scope) override;
    std::shared_ptr<LogCatcherScope> CreateScope() override;

private:
    std::vector<std::shared_ptr<LogCatcherScope>> OpenScopes();
    void Deliver(const Platform::ILogContext* context, const std::string& text);

    std::mutex _mutex;
    std::vector<std::shared_ptr<LogCatcherScope>> _scopes;
    std::atomic<size_t> _openScopes{0};
};

} // namespace Framework::Logger
