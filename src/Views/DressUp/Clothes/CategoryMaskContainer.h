#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/AffectingLayersRange.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprite.h"

#include <memory>
#include <optional>
#include <vector>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

class CategoryMask;

// The masks of one mask picture of a clothes group: one pooled `CategoryMask` per layer range the
// subcategory gives, all cutting with the same picture and the same inversion. Main thread only.
class CategoryMaskContainer final : public Platform::Engine::Behaviour
{
public:
    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService);
    using InjectMethod = Platform::DI::Method<&CategoryMaskContainer::Construct>;

    // Gives the masks shown now back to the pool and shows one per range, in order, at the
    // container's origin. The masks have no picture until the next `ApplyMaskSprite`.
    void SetMaskZones(const std::vector<Shared::Models::Dressup::Bidirectional::AffectingLayersRange>& ranges);
    void SetInverted(bool inverted);
    void ApplyMaskSprite(const std::optional<Platform::Engine::Sprite>& sprite);
    void Clear();

    const std::vector<Platform::Engine::Ref<CategoryMask>>& ActiveMasks() const { return _activeMasks; }
    bool Inverted() const { return _inverted; }

protected:
    void OnDestroy() override;

private:
    std::vector<Platform::Engine::Ref<CategoryMask>> _activeMasks;
    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _poolService;
    std::optional<Platform::Engine::Sprite> _sprite;
    bool _inverted = false;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
