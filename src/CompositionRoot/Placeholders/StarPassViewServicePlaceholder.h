#pragma once

#include "Api/StarPass/IStarPassViewService.h"
#include "CompositionRoot/Placeholders/Placeholder.h"
#include "Platform/Rx/BehaviorSubject.h"

namespace Drapo::CompositionRoot::Placeholders
{

// Stands for the season pass's screen service until it is built: the screen is never open, and
// the notified flag is only kept.
class StarPassViewServicePlaceholder final : public Placeholder, public ApplicationLayer::StarPass::IStarPassViewService
{
public:
    using Interfaces = Platform::DI::Interfaces<ApplicationLayer::StarPass::IStarPassViewService>;

    explicit StarPassViewServicePlaceholder(std::shared_ptr<Framework::Logger::ILoggerProvider> loggerProvider)
        : Placeholder("IStarPassViewService", std::move(loggerProvider))
    {
    }

    Platform::Rx::Observable<bool> IsOpen() const override { return _isOpen.AsObservable(); }
    bool UserWasNotifiedAboutRewards() const override { return _notified; }
    void SetUserWasNotifiedAboutRewards(bool value) override { _notified = value; }

private:
    Platform::Rx::BehaviorSubject<bool> _isOpen{false};
    bool _notified = false;
};

} // namespace Drapo::CompositionRoot::Placeholders
