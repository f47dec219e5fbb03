#pragma once

#include "Framework/Logger/ILoggerProvider.h"

namespace Framework::Logger
{

// The provider bound in the container: the hub library's leveled output is discarded.
class NullLoggerProvider final : public ILoggerProvider
{
public:
    std::shared_ptr<ILeveledLogger> CreateLogger(const std::string& categoryName) override;
    void Dispose() override {}
};

} // namespace Framework::Logger
