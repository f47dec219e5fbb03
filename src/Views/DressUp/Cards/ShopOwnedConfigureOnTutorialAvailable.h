#pragma once

#include "Api/Tutorial/ITutorialService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/RectTransform.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

// A list's layout during the tutorial: the owned/shop header is hidden and the list's viewport
// rises to the top (its top offset -140), each time the list is shown; after the tutorial the
// header shows and the viewport is left as it is.
class ShopOwnedConfigureOnTutorialAvailable final : public Platform::Engine::Behaviour
{
public:
    static constexpr float TutorialTopOffset = -140.0f;

    Platform::Engine::Ref<Platform::Engine::GameObject> allOwnedSelector;
    Platform::Engine::Ref<Platform::Engine::RectTransform> viewport;

    void Construct(std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorialService)
    {
        _tutorialService = std::move(tutorialService);
    }
    using InjectMethod = Platform::DI::Method<&ShopOwnedConfigureOnTutorialAvailable::Construct>;

protected:
    void OnEnable() override
    {
        const bool tutorial = _tutorialService && _tutorialService->Available();
        if (auto* header = allOwnedSelector.Get())
            header->SetActive(!tutorial);
        if (tutorial)
            if (auto* rect = viewport.Get())
                rect->SetOffsetMax({rect->OffsetMax().x, TutorialTopOffset});
    }

private:
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorialService;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
