/*
 * Drops debug messages: the body is empty and the parameters unnamed.
 */
#include "Framework/Core/LoggerExtensions.h"

namespace Framework::Core
{

void LoggerExtensions::LogDebug(Platform::ILogger&, const std::string&, const std::string&) {}

} // namespace Framework::Core
