#pragma once

// Stand-ins for the contracts whose services are not built yet. Each one is bound in the slot of
// the service it stands for, so that the services around it resolve and run; it answers every
// call with a neutral value (none, empty, false, zero; -1 where a count of credits is asked),
// completes awaited calls at once, raises none of its events and never throws. The first call of
// each operation leaves one debug line naming the contract and the operation, so a run shows
// what it walked past without repeating itself every frame. Main thread only.

#include "Framework/Logger/ILoggerProvider.h"
#include "Platform/DI/Injection.h"
#include "Platform/Tasks/Task.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace Drapo::CompositionRoot::Placeholders
{

class Placeholder
{
public:
    static constexpr const char* LogCategory = "Placeholder";

    using Inject = Platform::DI::Constructor<std::shared_ptr<Framework::Logger::ILoggerProvider>>;

    Placeholder(std::string contract, std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider);
    virtual ~Placeholder() = default;

    const std::string& Contract() const { return _contract; }

protected:
    // Notes the call of `operation`; only its first call writes a line.
    void Called(std::string_view operation) const;
    // Notes the call of an awaited `operation` and completes at once.
    Platform::Task<> Done(std::string_view operation) const
    {
        Called(operation);
        return Platform::Task<>::CompletedTask();
    }

private:
    std::string _contract;
    std::shared_ptr<Framework::Logger::ILeveledLogger> _logger;
    mutable std::set<std::string, std::less<>> _called;
};

} // namespace Drapo::CompositionRoot::Placeholders
