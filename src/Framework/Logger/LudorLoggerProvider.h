#pragma once

#include "Framework/Logger/ILoggerProvider.h"

namespace Framework::Logger
{

// Makes a `LudorLogger` per category. Not bound: the container binds `NullLoggerProvider`.
class LudorLoggerProvider final : public ILoggerProvider
{
public:
    std::shared_ptr<ILeveledLogger> CreateLogger(const std::string& categoryName) override;
    void Dispose() override {}
};

} // namespace Framework::Logger
