/*
 * Switches the top bar's crown badge between its two looks, setting the crown's sprite and the
 * spark's visibility from one flag.
 */
#pragma once

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/UI/Image.h"
#include "Presenters/ChallengeScreen/TopBar/ICrownChallengeView.h"
#include "Presenters/ChallengeScreen/TopBar/TopBarCrownChallengePresenter.h"

#include <optional>

namespace Drapo::TopBar::Challenge
{

// The crown badge of the home screen's top bar: gold with its spark, or silver.
class CrownChallengeView final
    : public ::Framework::Core::Views::BaseViewWithPresenter<TopBarCrownChallengePresenter, ICrownChallengeView>,
      public ICrownChallengeView
{
public:
    Platform::Engine::Ref<Platform::Engine::Image> crownImage;
    Platform::Engine::Ref<Platform::Engine::GameObject> sparkImage;
    // Either sprite may be left unset; the empty optional is then passed to the image as it is.
    std::optional<Platform::Engine::Sprite> goldCrown;
    std::optional<Platform::Engine::Sprite> silverCrown;

    void ChangeCrownSprite(bool isGoldCrown) override
    {
        // The handles are checked separately, so a badge without a spark still changes its crown.
        // True gives the gold sprite and an active spark, false the silver sprite and an inactive
        // one.
        if (auto* image = crownImage.Get())
            image->SetSprite(isGoldCrown ? goldCrown : silverCrown);
        if (auto* spark = sparkImage.Get())
            spark->SetActive(isGoldCrown);
    }
};

} // namespace Drapo::TopBar::Challenge
