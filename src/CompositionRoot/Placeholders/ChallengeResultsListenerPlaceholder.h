#pragma once

#include "Api/Rewards/IChallengeResultsListener.h"
#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the challenge results' listener until the results are built: raises the event when
// asked to, as the real one does.
class ChallengeResultsListenerPlaceholder final : public Placeholder, public Api::Rewards::IChallengeResultsListener
{
public:
    using Interfaces = Platform::DI::Interfaces<Api::Rewards::IChallengeResultsListener>;

    explicit ChallengeResultsListenerPlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IChallengeResultsListener", std::move(loggerProvider))
    {
    }

    Platform::Rx::Observable<Platform::Unit> ChallengeResultsClaimed() const override
    {
        return _claimed.AsObservable();
    }
    void InvokeChallengeResultsClaimed() override
    {
        Called("InvokeChallengeResultsClaimed");
        _claimed.OnNext(Platform::Unit{});
    }

private:
    Platform::Rx::Subject<Platform::Unit> _claimed;
};

} // namespace Drapo::CompositionRoot::Placeholders
