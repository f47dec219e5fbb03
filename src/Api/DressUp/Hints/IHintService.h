#pragma once

#include "Api/DressUp/Hints/HintMessage.h"
#include "Platform/Core/Unit.h"
#include "Platform/Rx/Observable.h"

namespace Drapo::ApplicationLayer::DressUpServices::Hints
{

// The bus between the presenters that decide that a hint is due (the submit check, the glam
// points bar, the profile look editor) and the hint cards that show one. It keeps nothing: a
// message raised without listeners is gone, and nothing is queued or remembered. Listeners run
// inside the raising call, in the order of subscription. It lives for the whole run. Main thread
// only.
class IHintService
{
public:
    virtual ~IHintService() = default;

    virtual Platform::Rx::Observable<HintMessage> HintShowed() const = 0;
    virtual Platform::Rx::Observable<Platform::Unit> HintClosed() const = 0;

    // Raises `HintShowed` with the message.
    virtual void ShowHint(const HintMessage& message) = 0;
    // Raises `HintClosed`; a card calls it once it has closed.
    virtual void CloseHint() = 0;
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Hints
