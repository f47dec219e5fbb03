/*
 * A flag decides whether validation runs the inherited CollectTweeners or does nothing at all.
 */
#include "Views/Common/Tweeners/CompositeTweenGroup.h"

namespace Sources::Drapo::PresentationLayer::Views::Common::Tweeners
{

void CompositeTweenGroup::OnValidate()
{
    if (autoAddChildComponents)
        CollectTweeners();
}

} // namespace Sources::Drapo::PresentationLayer::Views::Common::Tweeners
