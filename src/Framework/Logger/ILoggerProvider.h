#pragma once

#include "Framework/Logger/ILeveledLogger.h"
#include "Platform/Core/IDisposable.h"

#include <memory>
#include <string>

namespace Framework::Logger
{

// Makes the logger of a category.
class ILoggerProvider : public Platform::IDisposable
{
public:
    virtual std::shared_ptr<ILeveledLogger> CreateLogger(const std::string& categoryName) = 0;
};

} // namespace Framework::Logger
