#pragma once

#include "Api/Rewards/GiftDialogModel.h"
#include "Framework/ViewPool/IPoolService.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/Tweens/AnimationCurve.h"
#include "Platform/Engine/Vector3.h"
#include "Platform/Tasks/Task.h"
#include "Views/Gifts/Dialogs/ProgressSlider.h"
#include "Views/Gifts/GiftView.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// Which side of the result dialog's grid takes the first gift.
enum class HorizontalOrder : int
{
    FirstLeft = -1,
    FirstRight = 1,
};

// One gift of a result dialog: it slides in from two slide distances aside (turning from upright
// to a small random tilt when `animateRotation` is set, else keeping its tilt), and flies to its
// collect point (turning onto its side when `animateRotation` is set). Kept in the "default" pool.
class ChallengeGiftView : public GiftView
{
public:
    static constexpr float RotationSeconds = 0.8f;
    static constexpr float HideRotationSeconds = 0.8f;
    static constexpr float HideMoveSeconds = 0.5f;
    static constexpr float HideAngle = 80.0f;

    Platform::Engine::AnimationCurve easingCurve = Platform::Engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    bool isShowStarsThreshold = true;
    bool animateRotation = true;
    float randomFromAngleZ = -10.0f;
    float randomToAngleZ = 10.0f;

    Platform::Task<> Animate(int xDirection) override;
    // Starts the flight to `position` (world) and answers its running motions.
    std::vector<Platform::Task<>> HideAnimation(Platform::Engine::Vector3 position);
    // (0, 0, angle x the gift's side): `value`, or a random angle of the range.
    Platform::Engine::Vector3 GetRotation(bool useRandom, float value) const;

protected:
    void ShowStarsThreshold(const ::Drapo::Api::Rewards::GiftViewModel& model,
                            const Platform::Engine::Vector3& localRotation) override;
};

// The gifts of a result dialog in two columns, revealed one by one beside the star bar's fill and
// collected currencies first, then items. Main thread only.
class ChallengeGiftsGridView : public Platform::Engine::Behaviour
{
public:
    static constexpr int CollectGapMilliseconds = 100;

    Platform::Engine::Ref<Platform::Engine::Transform> parent;
    Platform::Engine::Ref<Platform::Engine::Transform> currencyHidePoint;
    Platform::Engine::Ref<Platform::Engine::Transform> presentsHidePoint;
    HorizontalOrder horizontalOrder = HorizontalOrder::FirstLeft;
    float offsetX = 200.0f;
    float offsetBetweenRows = -330.0f;
    float offsetBetweenItemsInRow = -40.0f;

    void Construct(std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> poolService);
    using InjectMethod = Platform::DI::Method<&ChallengeGiftsGridView::Construct>;

    const std::vector<Platform::Engine::Ref<ChallengeGiftView>>& ActiveGifts() const { return _active; }
    bool ContainsPresents() const { return !_presents.empty(); }

    // Lays the gifts out by threshold (equal thresholds in model order), each hidden until revealed.
    void Initialize(const std::optional<std::vector<::Drapo::Api::Rewards::GiftViewModel>>& giftModels);
    // Fills the bar threshold by threshold, each gift sliding in once its threshold is reached,
    // then to the player's stars when they differ from the last threshold; then `completed`.
    Platform::Task<> Show(float maxStars, float speed, ProgressSlider* progressSlider, std::function<void()> completed);
    Platform::Task<> CollectCurrency();
    Platform::Task<> CollectPresents();
    void Hide() { ResetCollections(); }
    // Gives every gift view back to the pool and empties the lists.
    void ResetCollections();

    static Platform::Task<> ShowItem(ChallengeGiftView& view, int order);
    // Starts each view's flight 100 ms after the one before; completes when all have landed.
    static Platform::Task<> HideItems(std::vector<Platform::Engine::Ref<ChallengeGiftView>> views,
                                      Platform::Engine::Vector3 position);

protected:
    void OnDestroy() override;

private:
    static Platform::Task<> Reveal(Platform::Engine::Ref<ChallengeGiftsGridView> self, float maxStars, float speed,
                                   Platform::Engine::Ref<ProgressSlider> progressSlider,
                                   std::function<void()> completed);
    Platform::Engine::Transform* Parent();

    std::shared_ptr<ApplicationLayer::ViewPool::IPoolService> _poolService;
    ApplicationLayer::ViewPool::IGameObjectsPool* _pool = nullptr;
    std::vector<Platform::Engine::Ref<ChallengeGiftView>> _active;
    std::vector<Platform::Engine::Ref<ChallengeGiftView>> _currencies;
    std::vector<Platform::Engine::Ref<ChallengeGiftView>> _presents;
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
