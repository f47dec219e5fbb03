#pragma once

#include "Api/Server/IServerTapJoy.h"
#include "Api/Server/IServerTapResearchExchange.h"
#include "Api/Server/IServerZudaExchange.h"
#include "Platform/Core/Exceptions.h"
#include "Support/Fakes/CallLog.h"

#include <deque>
#include <functional>

namespace Support::Fakes
{

// The offer wall's, the survey wall's and the marketplace's exchanges on the server: each call
// logged ("ExchangeTapJoyRewards()", "TapResearchExchange()", "ZudaExchange()") and answered by
// `answer` (the events the test sets, by default none), or failed while `fail` is set.
class FakePartnerExchanges : public Drapo::Shared::IServerTapJoy,
                             public Drapo::Shared::IServerTapResearchExchange,
                             public Drapo::Shared::IServerZudaExchange
{
public:
    using Events = Drapo::Shared::Models::Events::DrapoEvents;

    Platform::Task<Events> ExchangeTapJoyRewards() override { return Answer("ExchangeTapJoyRewards"); }
    Platform::Task<Events> TapResearchExchange() override { return Answer("TapResearchExchange"); }
    Platform::Task<Events> ZudaExchange() override { return Answer("ZudaExchange"); }

    std::function<Events()> answer = [] { return Events{}; };
    bool fail = false;
    CallLog calls;

private:
    Platform::Task<Events> Answer(const char* name)
    {
        calls.Record(name);
        if (fail)
            return Platform::Task<Events>::FromException(
                std::make_exception_ptr(Platform::InvalidOperationException("the exchange failed")));
        return Platform::Task<Events>::FromResult(answer());
    }
};

} // namespace Support::Fakes
