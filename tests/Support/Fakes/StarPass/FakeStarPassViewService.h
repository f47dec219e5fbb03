#pragma once

#include "Api/StarPass/IStarPassViewService.h"
#include "Platform/Rx/BehaviorSubject.h"

namespace Support::Fakes
{

// The season pass's screen: closed until `isOpen` says otherwise; the notified flag only kept.
class FakeStarPassViewService : public Drapo::ApplicationLayer::StarPass::IStarPassViewService
{
public:
    Platform::Rx::Observable<bool> IsOpen() const override { return isOpen.AsObservable(); }
    bool UserWasNotifiedAboutRewards() const override { return notified; }
    void SetUserWasNotifiedAboutRewards(bool value) override { notified = value; }

    Platform::Rx::BehaviorSubject<bool> isOpen{false};
    bool notified = false;
};

} // namespace Support::Fakes
