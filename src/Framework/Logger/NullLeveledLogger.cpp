/*
 * Supplies the discarding logger and its scope as two lazily made, shared objects.
 */
#include "Framework/Logger/NullLeveledLogger.h"

namespace Framework::Logger
{

namespace
{

class NullScope final : public Platform::IDisposable
{
public:
    void Dispose() override {}
};

std::shared_ptr<Platform::IDisposable> SharedNullScope()
{
    // The scope holds no state, so overlapping or nested callers can share it and dispose it
    // repeatedly.
    static const auto scope = std::make_shared<NullScope>();
    return scope;
}

} // namespace

std::shared_ptr<NullLeveledLogger> NullLeveledLogger::Instance()
{
    static const auto logger = std::make_shared<NullLeveledLogger>();
    return logger;
}

std::shared_ptr<Platform::IDisposable> NullLeveledLogger::BeginScope(std::string_view)
{
    return SharedNullScope();
}

} // namespace Framework::Logger
