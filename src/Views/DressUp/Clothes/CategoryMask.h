#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/AffectingLayersRange.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/IView.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/Sprites/SpriteMask.h"

#include <optional>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// One sprite mask of a clothes group, kept in the "default" view pool: it acts only on the
// drawing layers of its range, back-exclusive and front-inclusive (From < order <= To). Inverted,
// it covers the part of its picture's rectangle that the picture leaves transparent; otherwise
// the picture's opaque shape. Main thread only.
class CategoryMask : public Framework::Core::Views::BaseView,
                     public ApplicationLayer::ViewPool::IPoolingGameObject,
                     public ApplicationLayer::ViewPool::IView<Shared::Models::Dressup::Bidirectional::AffectingLayersRange>
{
public:
    Platform::Engine::Ref<Platform::Engine::SpriteMask> mask;

    void Show(const Shared::Models::Dressup::Bidirectional::AffectingLayersRange& range) override;
    void SetInverted(bool inverted);
    void SetSprite(std::optional<Platform::Engine::Sprite> sprite);
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
