#pragma once

#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Input/EventInterfaces.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Engine/UI/UIEvent.h"

namespace Drapo::PresentationLayer::Views::Common
{

// A vertical pull on its view: the pull fraction is how far the pointer has moved down from its
// press, over the height of `targetDistanceTransform` (0 to 1; a target of height 0 pulls 0).
// Each drag step that moves vertically reports the fraction; at the release, a fraction beyond
// `dragCompletionThreshold` raises the completion, any other the reset (their handlers are
// started, not awaited). While input is blocked, nothing is reported.
class VerticalDragControl : public Platform::Engine::Behaviour,
                            public Platform::Engine::IDragHandler,
                            public Platform::Engine::IEndDragHandler
{
public:
    Platform::Engine::Ref<Platform::Engine::RectTransform> targetDistanceTransform;
    float dragCompletionThreshold = 0.5f;

    Platform::Engine::UIEvent<float>& OnPlayerDrag() { return _onPlayerDrag; }
    Framework::Core::Extensions::AsyncEvent<>& OnDragComplete() { return _onDragComplete; }
    Framework::Core::Extensions::AsyncEvent<>& OnDragReset() { return _onDragReset; }

    void BlockInput(bool block) { _inputBlocked = block; }
    bool InputBlocked() const { return _inputBlocked; }

    void OnDrag(Platform::Engine::PointerEventData& eventData) override;
    void OnEndDrag(Platform::Engine::PointerEventData& eventData) override;

private:
    float PullFraction(const Platform::Engine::PointerEventData& eventData) const;

    Platform::Engine::UIEvent<float> _onPlayerDrag;
    Framework::Core::Extensions::AsyncEvent<> _onDragComplete;
    Framework::Core::Extensions::AsyncEvent<> _onDragReset;
    bool _inputBlocked = false;
};

} // namespace Drapo::PresentationLayer::Views::Common
