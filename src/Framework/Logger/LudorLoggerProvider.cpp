/*
 * Gives out a new logger on each call, with the category name as its tag.
 */
#include "Framework/Logger/LudorLoggerProvider.h"

#include "Framework/Logger/LudorLogger.h"

namespace Framework::Logger
{

std::shared_ptr<ILeveledLogger> LudorLoggerProvider::CreateLogger(const std::string& categoryName)
{
    return std::make_shared<LudorLogger>(categoryName);
}

} // namespace Framework::Logger
