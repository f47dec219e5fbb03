#pragma once

#include "Api/ChallengeScreen/IChallengeDialogs.h"
#include "Api/Localization/ILocalization.h"
#include "Api/Tutorial/ITutorialService.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/IView.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/AspectRatioFitter.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/LayoutElement.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/ChallengeScreen/Cards/CardChallengePresenter.h"
#include "Presenters/ChallengeScreen/Cards/ICardChallengeView.h"
#include "Views/Common/ChallengeCardTimerView.h"
#include "Views/Common/Lock/LockView.h"
#include "Views/Common/Tweeners/TweenGroup.h"
#include "Views/Loading/Loader.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Drapo::Challenges::Cards
{

// One open challenge's card on the home screen, kept in the "default" pool: the challenge's
// picture, name, tag badge (daily, tutorial), dress-code and glam-point marks, the dress-code
// progress of the saved look, the level lock and the countdown to the end of the status. A new
// presenter runs for each showing of the card (from its enable to its disable). The picture is
// loaded again only when its address or version changed; after a failed load the spinner runs on
// until the next redraw. Server texts are shown as plain text. Main thread only.
class CardChallengeView final : public ::Framework::Core::Views::BaseView,
                                public ICardChallengeView,
                                public ApplicationLayer::ChallengeScreen::IChallengeCardsContext::ICardView,
                                public ApplicationLayer::ViewPool::IPoolingGameObject,
                                public ApplicationLayer::ViewPool::IView<ICardChallengeView::ChallengePtr>
{
public:
    static constexpr const char* HangerString = "<sprite=0 tint=1>";
    // Card width divided by card height.
    static constexpr float AspectRatio = 1.3141f;
    static constexpr const char* GlamourPointForTutorial = "100";
    // Seconds per turn of the picture's spinner.
    static constexpr float SpinnerTurnSeconds = 1.0f;

    Platform::Engine::Ref<Platform::Engine::GameObject> scheduleTag;
    Platform::Engine::Ref<Platform::Engine::Label> scheduleTagText;
    Platform::Engine::Ref<Platform::Engine::GameObject> tutorialTag;
    Platform::Engine::Ref<Platform::Engine::GameObject> dressCodeFreeTag;
    Platform::Engine::Ref<Platform::Engine::GameObject> lastStepMessage;
    Platform::Engine::Ref<Platform::Engine::Image> challengeImage;
    Platform::Engine::Ref<Platform::Engine::GameObject> imageTint;
    Platform::Engine::Ref<Platform::Engine::AspectRatioFitter> aspectRatioFitter;
    Platform::Engine::Ref<PresentationLayer::Views::Common::Tweeners::TweenGroup> imageShowTweens;
    Platform::Engine::Ref<Platform::Engine::Label> mainTitleText;
    Platform::Engine::Ref<Platform::Engine::Label> status;
    Platform::Engine::Ref<Platform::Engine::Label> hangers;
    Platform::Engine::Ref<Platform::Engine::Label> glamRequirement;
    Platform::Engine::Ref<PresentationLayer::Views::Loading::Loader> loader;
    Platform::Engine::Ref<ChallengeCardTimerView> statusTimeTillExpireText;
    Platform::Engine::Ref<Platform::Engine::Button> buttonView;
    Platform::Engine::Ref<PresentationLayer::Views::Common::Tweeners::TweenGroup> hideTweens;
    Platform::Engine::Ref<PresentationLayer::Views::Common::Lock::LockView> lockView;
    Platform::Engine::Ref<Platform::Engine::GameObject> tagsGroup;
    Platform::Engine::Ref<Platform::Engine::GameObject> draftMark;
    Platform::Engine::Ref<Platform::Engine::LayoutElement> layoutElement;
    Platform::Engine::Ref<Platform::Engine::RectTransform> cardRect;

    void Construct(std::shared_ptr<Api::Localization::ILocalization> localization,
                   std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> tutorial);
    using InjectMethod = Platform::DI::Method<&CardChallengeView::Construct, ::Framework::Core::Views::BaseView>;

    Platform::Rx::Observable<ChallengePtr> StyleButtonClicked() const override
    {
        return _styleButtonClicked.AsObservable();
    }
    Platform::Rx::Observable<Platform::Unit> OnModelUpdated() const override { return _onModelUpdated.AsObservable(); }
    Platform::Rx::Observable<Platform::Unit> OnStatusUpdate() const override { return _onStatusUpdate.AsObservable(); }
    const ChallengePtr& Model() const override { return _model; }
    void UpdateView() override;
    void UpdateStatus(float progress, const std::string& text) override;
    void SetStatusTimeTillExpire(const std::string& text) override;
    void LockCard(int level) override;
    void UnlockCard(int level) override;

    // The pool's show: the hide animation back at its start, the challenge drawn, the button on
    // unless the lock turns it off.
    void Show(const ChallengePtr& model) override;
    // A full redraw with another model of the challenge.
    void UpdateModel(ChallengePtr model);
    // The presenter refreshes the dress-code progress.
    void UpdateStatusHandle();
    // Takes the model's name when the model is of the challenge shown.
    void UpdateLocalization(const ChallengePtr& model);
    void SetInteractive(bool interactive) override;
    // At the end of the frame the card takes its height from its width.
    Platform::Task<> SetLayout();
    // Plays the hide animation; at once when it is already playing.
    Platform::Task<> Hide();
    bool Hiding() const { return _hiding; }
    // The level last given to the lock.
    int CachedLevel() const { return _cachedLevel; }
    const ApplicationLayer::ImageLoader* ImageLoader() const { return _imageLoader.get(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void LoadImage();
    void ShowSpinner();
    void HideSpinner();
    static Platform::Task<> RunSetLayout(Platform::Engine::Ref<CardChallengeView> self);
    static Platform::Task<> RunHide(Platform::Engine::Ref<CardChallengeView> self);

    std::shared_ptr<Api::Localization::ILocalization> _localization;
    std::shared_ptr<ApplicationLayer::Tutorial::ITutorialService> _tutorial;
    std::shared_ptr<CardChallengePresenter> _presenter;
    std::unique_ptr<ApplicationLayer::ImageLoader> _imageLoader;
    Platform::Rx::Subject<ChallengePtr> _styleButtonClicked;
    Platform::Rx::Subject<Platform::Unit> _onModelUpdated;
    Platform::Rx::Subject<Platform::Unit> _onStatusUpdate;
    ChallengePtr _model;
    std::string _createdSpriteUrl;
    std::int32_t _createdSpriteVersion = 0;
    bool _hasCreatedSprite = false;
    bool _hiding = false;
    int _cachedLevel = 0;
};

} // namespace Drapo::Challenges::Cards
