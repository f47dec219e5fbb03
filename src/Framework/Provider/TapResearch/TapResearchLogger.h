#pragma once

#include "Platform/Core/Logger.h"

#include <memory>
#include <string>

namespace Kelbrin::Framework::Provider::TapResearch::Internal
{

// The provider's lines: only critical errors are written; informational ones are dropped.
class TapResearchLogger
{
public:
    explicit TapResearchLogger(std::shared_ptr<Platform::ILogger> logger)
        : _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared())
    {
    }

    void LogInfo(const std::string&, const std::string&) const {}
    void LogCriticalError(const std::string& tag, const std::string& message) const { _logger->LogError(tag, message); }

private:
    std::shared_ptr<Platform::ILogger> _logger;
};

} // namespace Kelbrin::Framework::Provider::TapResearch::Internal
