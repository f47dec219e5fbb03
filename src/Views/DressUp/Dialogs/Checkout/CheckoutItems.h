#pragma once

#include "Framework/ViewPool/IPoolService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Presenters/Checkout/ICheckOutView.h"
#include "Views/DressUp/Dialogs/Checkout/CheckoutItem.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
{

// The checkout's item strip: one pooled `CheckoutItem` ("default" pool) per cell under `parent`.
// Each show gives the cells shown before back to the pool first; cell i stands `cellSpacing` × i
// right of the first (anchored positions). Main thread only.
class CheckoutItems : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> parent;
    float cellSpacing = 200.0f;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService);
    using InjectMethod = Platform::DI::Method<&CheckoutItems::Construct>;

    void Show(const std::vector<PresentationLayer::CheckOut::CheckoutItemModel>& items);
    void ReleaseAll();

    const std::vector<Platform::Engine::Ref<CheckoutItem>>& Shown() const { return _shown; }

private:
    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _poolService;
    std::vector<Platform::Engine::Ref<CheckoutItem>> _shown;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
