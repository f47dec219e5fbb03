/*
 * Hands the one shared discarding logger to every category, ignoring the name.
 */
#include "Framework/Logger/NullLoggerProvider.h"

#include "Framework/Logger/NullLeveledLogger.h"

namespace Framework::Logger
{

std::shared_ptr<ILeveledLogger> NullLoggerProvider::CreateLogger(const std::string&)
{
    return NullLeveledLogger::Instance();
}

} // namespace Framework::Logger
