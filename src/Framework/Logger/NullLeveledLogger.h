/*
 * Declares a logger that drops entries without calling their formatter.
 */
#pragma once

#include "Framework/Logger/ILeveledLogger.h"

#include <memory>

namespace Framework::Logger
{

// The logger that discards everything (one shared instance).
class NullLeveledLogger final : public ILeveledLogger
{
public:
    static std::shared_ptr<NullLeveledLogger> Instance();

    void Log(LogLevel, const EventId&, const Formatter&, const std::exception_ptr&) override {}
    // Callers that ask first can skip preparing an entry, since the answer is false for every
    // level.
    bool IsEnabled(LogLevel) const override { return false; }
    std::shared_ptr<Platform::IDisposable> BeginScope(std::string_view) override;
};

} // namespace Framework::Logger
