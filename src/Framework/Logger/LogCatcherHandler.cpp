/*
 * Copies each log line to the capture scopes open at that moment. Creating and removing scopes
 * changes the list under `_mutex` and mirrors its size in `_openScopes`, which is read first so
 * that an unwatched line is not even formatted. Delivery then works on a copy of the list.
 */
#include "Framework/Logger/LogCatcherHandler.h"

#include "Framework/Logger/ExceptionText.h"

#include <algorithm>

namespace Framework::Logger
{

std::vector<std::shared_ptr<LogCatcherScope>> LogCatcherHandler::OpenScopes()
{
    std::lock_guard lock(_mutex);
    return _scopes;
}

void LogCatcherHandler::Deliver(const Platform::ILogContext* context, const std::string& text)
{
    // The copy lets scopes be filled without holding `_mutex`; a scope removed meanwhile stays
    // alive through it and may still get this line.
    const auto scopes = OpenScopes();
    if (scopes.empty())
        return;
    std::string line;
    if (context)
        line = "[" + context->LogContextName() + "] ";
    line += text;
    for (const auto& scope : scopes)
        scope->Add(line);
}

void LogCatcherHandler::LogFormat(Platform::LogType, const Platform::ILogContext* context,
                                  std::string_view format, std::span<const std::string> args)
{
    if (_openScopes.load() == 0)
        return;
    Deliver(context, Platform::FormatPlaceholders(format, args));
}

void LogCatcherHandler::LogException(const std::exception_ptr& exception,
                                     const Platform::ILogContext* context)
{
    if (_openScopes.load() == 0)
        return;
    Deliver(context, ExceptionText(exception));
}

void LogCatcherHandler::Remove(const LogCatcherScope& scope)
{
    std::lock_guard lock(_mutex);
    std::erase_if(_scopes, [&](const auto& open) { return open.get() == &scope; });
    _openScopes.store(_scopes.size());
}

std::shared_ptr<LogCatcherScope> LogCatcherHandler::CreateScope()
{
    // The list owns the scope, so the scope's way back is weak; a strong one would form a cycle.
    auto scope = std::make_shared<LogCatcherScope>(weak_from_this());
    std::lock_guard lock(_mutex);
    _scopes.push_back(scope);
    _openScopes.store(_scopes.size());
    return scope;
}

} // namespace Framework::Logger
