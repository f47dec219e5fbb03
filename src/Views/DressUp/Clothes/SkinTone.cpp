/*
 * Picks the body's sprite from the injected tone map: `Start` subscribes to tone changes, then
 * draws the current look's tone through the same `OnSkinChanged`.
 */
#include "Views/DressUp/Clothes/SkinTone.h"

#include "Services/DressUp/Look.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

void SkinTone::Construct(std::shared_ptr<DressUpServices::IItemUpdateNotifier> itemUpdateNotifier,
                         std::shared_ptr<DressUpServices::IDressUpService> dressUpService,
                         std::shared_ptr<ApplicationLayer::DressUpServices::SkinToneContainer> skinToneContainer)
{
    _itemUpdateNotifier = std::move(itemUpdateNotifier);
    _dressUpService = std::move(dressUpService);
    if (skinToneContainer)
        _skinDictionary = skinToneContainer->SkinDictionary;
}

void SkinTone::Start()
{
    // The callback holds a bare `this`, so the subscription must end with the component, which is
    // what `AddTo` ties it to.
    if (_itemUpdateNotifier)
        _itemUpdateNotifier->SkinToneChanged()
            .Subscribe([this](Shared::Models::Dressup::Bidirectional::SkinTone tone) { OnSkinChanged(tone); })
            .AddTo(*this);
    // Before a look is prepared, or for a look without a skin tone, the body waits for the first
    // change.
    auto look = _dressUpService ? _dressUpService->CurrentLook() : nullptr;
    if (look && look->SkinTone())
        OnSkinChanged(look->SkinTone()->Id);
}

void SkinTone::OnSkinChanged(Shared::Models::Dressup::Bidirectional::SkinTone skinTone)
{
    auto found = _skinDictionary.find(skinTone);
    // A tone missing from the map and a tone mapped to a null sprite end alike here, before the
    // dereference below.
    if (found == _skinDictionary.end() || !found->second)
        return;
    if (auto* body = girl.Get())
        body->SetSprite(*found->second);
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
