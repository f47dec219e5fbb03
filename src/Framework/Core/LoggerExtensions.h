#pragma once

#include "Platform/Core/Logger.h"

#include <string>

namespace Framework::Core
{

class LoggerExtensions
{
public:
    // Debug-level lines are not written in this build: this does nothing (callers still build
    // their message text).
    static void LogDebug(Platform::ILogger& logger, const std::string& tag, const std::string& message);
};

} // namespace Framework::Core
