#pragma once

#include "Api/DressUp/IDressUpService.h"
#include "Api/DressUp/IItemUpdateNotifier.h"
#include "Api/DressUp/SkinToneContainer.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinTone.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"

#include <map>
#include <memory>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// The model's body: one sprite chosen by the worn skin tone from the body pictures the scene's
// skin tone container supplies. It follows every skin tone change at once (before the rest of
// the model has reloaded); a tone the container has no picture for leaves the body as it is.
// Main thread only.
class SkinTone final : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::SpriteRenderer> girl;

    void Construct(std::shared_ptr<DressUpServices::IItemUpdateNotifier> itemUpdateNotifier,
                   std::shared_ptr<DressUpServices::IDressUpService> dressUpService,
                   std::shared_ptr<ApplicationLayer::DressUpServices::SkinToneContainer> skinToneContainer);
    using InjectMethod = Platform::DI::Method<&SkinTone::Construct>;

    void OnSkinChanged(Shared::Models::Dressup::Bidirectional::SkinTone skinTone);

protected:
    void Start() override;

private:
    std::map<Shared::Models::Dressup::Bidirectional::SkinTone, std::shared_ptr<const Platform::Engine::Sprite>>
        _skinDictionary;
    std::shared_ptr<DressUpServices::IItemUpdateNotifier> _itemUpdateNotifier;
    std::shared_ptr<DressUpServices::IDressUpService> _dressUpService;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
