#pragma once

#include "Views/Common/Tweeners/TweenGroup.h"

namespace Sources::Drapo::PresentationLayer::Views::Common::Tweeners
{

// A tween group whose list the template may set by hand: its authoring-time collection fills
// `tweens` only when `autoAddChildComponents` is set, and leaves the list as given otherwise.
class CompositeTweenGroup : public ::Drapo::PresentationLayer::Views::Common::Tweeners::TweenGroup
{
public:
    bool autoAddChildComponents = false;

    void OnValidate() override;
};

} // namespace Sources::Drapo::PresentationLayer::Views::Common::Tweeners
