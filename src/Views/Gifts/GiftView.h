#pragma once

#include "Api/Rewards/GiftDialogModel.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/IView.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tasks/Task.h"
#include "Views/Bank/RewardCard/BaseRewardCard.h"
#include "Views/Gifts/StarsThresholdView.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Gifts
{

// One gift on its reward card, tilted by its side (`Angle` degrees per side: `Left` +15, `Right`
// -15), with its star threshold beside it (on the left for `Left`, else on the right, tilted the
// same) when it has one, and its border parts when it is bordered. Kept in the view pools. Main
// thread only.
class GiftView : public Framework::Core::Views::BaseView,
                 public ApplicationLayer::ViewPool::IView<::Drapo::Api::Rewards::GiftViewModel>,
                 public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    static constexpr float Angle = 15.0f;
    static constexpr float SlideSeconds = 0.8f;

    Platform::Engine::Vector3 leftStarPosition;
    Platform::Engine::Vector3 rightStarPosition;
    Platform::Engine::Ref<StarsThresholdView> starsThresholdView;
    std::vector<Platform::Engine::Ref<Platform::Engine::GameObject>> borderParts;
    Platform::Engine::Ref<Bank::RewardCard::BaseRewardCard> rewardCard;
    // How far a slide-in starts to the side, in world units. The canvases' world space is the
    // screen's pixels, so the templates set it in pixels.
    float slideDistance = 2.0f;

    void Show(const ::Drapo::Api::Rewards::GiftViewModel& viewModel) override;
    // Moves the view `slideDistance` to the side `xDirection` (+1 right, -1 left) and slides it
    // back to where it stands over `SlideSeconds`; completes when it is back (or the slide ends
    // otherwise: the view disabled or destroyed).
    virtual Platform::Task<> Animate(int xDirection);

    const ::Drapo::Api::Rewards::GiftViewModel& CurrentViewModel() const { return _currentViewModel; }

protected:
    virtual void ShowStarsThreshold(const ::Drapo::Api::Rewards::GiftViewModel& model,
                                    const Platform::Engine::Vector3& localRotation);
    // Starts the slide-in and answers it.
    Platform::Engine::Tween SlideIn(int xDirection);
    void OnDisable() override;

private:
    ::Drapo::Api::Rewards::GiftViewModel _currentViewModel;
};

} // namespace Drapo::PresentationLayer::Views::Gifts
