/*
 * Relays hint requests from whoever calls `ShowHint` or `CloseHint` to whoever observes the two
 * streams. The class itself remembers no current hint, so it neither pairs a close with a show nor
 * drops repeated calls.
 */
#pragma once

#include "Api/DressUp/Hints/IHintService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Rx/Subject.h"

namespace Drapo::ApplicationLayer::DressUpServices::Hints
{

class HintService final : public IHintService
{
public:
    using Interfaces = Platform::DI::Interfaces<IHintService>;

    Platform::Rx::Observable<HintMessage> HintShowed() const override { return _hintShowed.AsObservable(); }
    Platform::Rx::Observable<Platform::Unit> HintClosed() const override { return _hintClosed.AsObservable(); }

    // The message is passed on as given; a second call without a close between them simply emits
    // again.
    void ShowHint(const HintMessage& message) override { _hintShowed.OnNext(message); }
    void CloseHint() override { _hintClosed.OnNext(Platform::unit); }

private:
    Platform::Rx::Subject<HintMessage> _hintShowed;
    Platform::Rx::Subject<Platform::Unit> _hintClosed;
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Hints
