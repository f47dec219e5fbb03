/*
 * Forwards the provider's critical errors, with the caller's tag, to a logger chosen once at
 * construction.
 */
#pragma once

#include "Framework/Provider/Tapjoy/TapjoySettings.h"
#include "Platform/Core/Logger.h"

#include <memory>
#include <string>

namespace Kelbrin::Framework::Provider::Tapjoy::Internal
{

// The provider's lines: only critical errors are written; informational ones are dropped.
class TapjoyLogger
{
public:
    // A null logger is replaced by the shared default, so LogCriticalError can use _logger without
    // a check.
    TapjoyLogger(std::shared_ptr<Platform::ILogger> logger, std::shared_ptr<TapjoySettings> settings)
        : _logger(logger ? std::move(logger) : Platform::DefaultLoggerShared()), _settings(std::move(settings))
    {
    }

    // The arguments are dropped here, but callers still pay for building the strings they pass.
    void LogInfo(const std::string&, const std::string&) const {}
    void LogCriticalError(const std::string& tag, const std::string& message) const { _logger->LogError(tag, message); }

private:
    std::shared_ptr<Platform::ILogger> _logger;
    std::shared_ptr<TapjoySettings> _settings;
};

} // namespace Kelbrin::Framework::Provider::Tapjoy::Internal
