#pragma once

#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Views/Common/Tweeners/BaseTweener.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/Gifts/Dialogs/ChallengeGiftsGridView.h"
#include "Views/Gifts/Dialogs/ProgressSlider.h"

#include <functional>
#include <memory>

namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
{

// The opening shared by the result dialogs: the dark background over a quarter of the time T
// (then back over the rest), the coloured background, the bar and rating group, the bar's
// sparkles and the big star (a part and a bounce of a third of `minAnimationTime` each, then the
// rest of T). The tweeners are the template's; any left unset is skipped. Main thread only.
class BaseChallengeResultDialogAnimation : public Platform::Engine::Behaviour
{
public:
    float maxAnimationTime = 5.0f;
    float minAnimationTime = 2.0f;
    float speed = 1.0f;
    Platform::Engine::Ref<Common::Tweeners::BaseTweener> showBlackBg;
    Platform::Engine::Ref<Common::Tweeners::BaseTweener> showBlueBg;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showProgressAndRating;
    Platform::Engine::Ref<Common::Tweeners::BaseTweener> partShowRatingStar;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showRatingStarBounds;
    Platform::Engine::Ref<Common::Tweeners::BaseTweener> fullShowRatingStar;
    Platform::Engine::Ref<ProgressSliderAnimation> progress;
    float AnimationTime = 0.0f;

    // `maxGiftRating` / `speed`, kept between `minAnimationTime` and `maxAnimationTime`.
    float CalculateTime(float maxGiftRating) const;
    Platform::Task<> ShowProgressAndStars();
    Platform::Task<> ShowRatingStar();

protected:
    static Platform::Task<> RunTween(const Platform::Engine::Ref<Common::Tweeners::BaseTweener>& tween);
    static Platform::Task<> RunTween(const Platform::Engine::Ref<Common::Tweeners::BaseTweener>& tween, float time);
    static Platform::Task<> RunGroup(const Platform::Engine::Ref<Common::Tweeners::TweenGroup>& group);
    static void ResetTween(const Platform::Engine::Ref<Common::Tweeners::BaseTweener>& tween);
    static void ResetGroup(const Platform::Engine::Ref<Common::Tweeners::TweenGroup>& group);

private:
    static Platform::Task<> ShowProgressAndStarsAsync(Platform::Engine::Ref<BaseChallengeResultDialogAnimation> self);
    static Platform::Task<> ShowRatingStarAsync(Platform::Engine::Ref<BaseChallengeResultDialogAnimation> self);
};

// The gift dialogs' animation: T = (the opening's time for the highest threshold + the number of
// gifts) x 0.8 (without gifts, `minAnimationTime` x 0.8); the gifts' reveal runs beside the opening and, once it ends, the closing part
// (`RunAnimation`) plays and the completion is called. A reveal or closing part that fails is
// logged as an error and the completion still comes, so that Collect is never left disabled.
class ChallengeGiftDialogAnimation : public BaseChallengeResultDialogAnimation
{
public:
    static constexpr const char* LogTag = "ChallengeGiftDialog";

    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showPlaceAndButton;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> hideRatingAndPlace;
    Platform::Engine::Ref<Common::Tweeners::BaseTweener> hideBg;
    Platform::Engine::Ref<Common::Tweeners::BaseTweener> hideRating;

    void Construct(std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&ChallengeGiftDialogAnimation::Construct>;

    // Completes when the opening's backgrounds have played; the reveal may still run.
    Platform::Task<> Show(float maxStars, ChallengeGiftsGridView* giftGridView, std::function<void()> completed);
    // The hide groups, then the gifts back to the pool and `Reset`.
    Platform::Task<> Hide();

    virtual void Reset();
    virtual Platform::Task<> RunAnimation();

protected:
    static Platform::Task<> RevealAsync(Platform::Engine::Ref<ChallengeGiftDialogAnimation> self,
                                        Platform::Engine::Ref<ChallengeGiftsGridView> grid, float maxStars);
    static Platform::Task<> RunAnimationAsync(Platform::Engine::Ref<ChallengeGiftDialogAnimation> self);
    static Platform::Task<> RunBaseAsync(Platform::Engine::Ref<ChallengeGiftDialogAnimation> self);
    static Platform::Task<> HideAsync(Platform::Engine::Ref<ChallengeGiftDialogAnimation> self);
    void OnGiftsCompleted();

    std::function<void()> _completed;
    Platform::Engine::Ref<ChallengeGiftsGridView> _giftsGridView;
    std::shared_ptr<Platform::ILogger> _logger;
};

// The common dialog's: after the gifts, the place number and its laurels and crown come in.
class CommonChallengeGiftDialogAnimation final : public ChallengeGiftDialogAnimation
{
public:
    Platform::Engine::Ref<Common::Tweeners::BaseTweener> showPlaceText;
    Platform::Engine::Ref<Common::Tweeners::TweenGroup> showLaurelsAndCrown;

    void Reset() override;
    Platform::Task<> RunAnimation() override;

private:
    static Platform::Task<> RunCommonAsync(Platform::Engine::Ref<CommonChallengeGiftDialogAnimation> self);
};

// The tutorial dialog's: the shared one, without a place.
class TutorialChallengeGiftDialogAnimation final : public ChallengeGiftDialogAnimation
{
};

} // namespace Drapo::PresentationLayer::Views::Gifts::Dialogs
