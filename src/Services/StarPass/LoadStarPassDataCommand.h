#pragma once

#include "Framework/Core/Commands/AsyncCommand.h"
#include "Platform/Core/Exceptions.h"

namespace Drapo::ApplicationLayer::StarPass
{

// The season pass's data, loaded before its screen shows. The screen is not built yet: the load
// has nothing to fetch and completes at once, unless a test asks the next one to fail
// (`FailNextForTests`). Main thread only.
class LoadStarPassDataCommand final : public ::Framework::Core::Commands::AsyncCommand<>
{
public:
    static void FailNextForTests(bool fail) { FailNext() = fail; }

protected:
    Platform::Task<> ExecuteInternal() override
    {
        if (!std::exchange(FailNext(), false))
            return Platform::Task<>::CompletedTask();
        return Platform::Task<>::FromException(
            std::make_exception_ptr(Platform::InvalidOperationException("The season pass's data did not load")));
    }

private:
    static bool& FailNext()
    {
        static bool fail = false;
        return fail;
    }
};

} // namespace Drapo::ApplicationLayer::StarPass
