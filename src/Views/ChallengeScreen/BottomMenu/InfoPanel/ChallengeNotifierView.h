#pragma once

#include "Api/ChallengeScreen/IScrollService.h"
#include "Framework/Core/Commands/CommandExecutor.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/UI/Label.h"
#include "Presenters/ChallengeScreen/BottomMenu/InfoPanel/ChallengeNotifierPresenter.h"
#include "Views/ChallengeScreen/BottomMenu/InfoPanel/BaseNotifierView.h"

namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
{

// The results to collect: their number, shown while some wait and the home list is outside its
// results zone. A tap scrolls the list down to the results (`scrollTarget`, moved by
// `scrollOffset`); during the tutorial it opens the tutorial challenge's results instead, one
// flow at a time however often tapped, and taps work again however the flow ended.
class ChallengeNotifierView : public BaseNotifierView, public Presenters::ChallengeScreen::BottomMenu::InfoPanel::IChallengeNotifierView
{
public:
    using ResponsePtr = std::shared_ptr<Shared::Models::Rewards::Responses::UserChallengeResponse>;
    using ScrollService = ::Sources::Drapo::PresentationLayer::Views::ChallengeScreen::Scroll::IScrollService;

    Platform::Engine::Ref<Platform::Engine::Label> rewardNumber;
    Platform::Engine::Ref<Platform::Engine::Transform> scrollTarget;
    float scrollOffset = 500.0f;

    ~ChallengeNotifierView() override;

    void Construct(std::shared_ptr<ScrollService> scrollService,
                   std::shared_ptr<::Framework::Core::Commands::CommandExecutor> commandExecutor);
    using InjectMethod = Platform::DI::Method<&ChallengeNotifierView::Construct, BaseNotifierView>;

    void Initialize() override;
    void ClickAction() override;
    void DeactivateNotification() override { BaseNotifierView::DeactivateNotification(); }
    void SetTutorialResults(ResponsePtr response) override { _tutorialResponse = std::move(response); }
    void UpdateNotifierCount(int count) override;

    int Count() const { return _challengesCount; }
    const ResponsePtr& TutorialResponse() const { return _tutorialResponse; }

protected:
    void OnDestroy() override;

    // Runs the results flow of `response` (the results-opening command).
    virtual Platform::Task<> OpenResults(ResponsePtr response);

private:
    static Platform::Task<> RunTutorialResults(Platform::Engine::Ref<ChallengeNotifierView> self, ResponsePtr response);

    std::shared_ptr<ScrollService> _scrollService;
    std::shared_ptr<::Framework::Core::Commands::CommandExecutor> _commandExecutor;
    std::shared_ptr<Presenters::ChallengeScreen::BottomMenu::InfoPanel::ChallengeNotifierPresenter> _challengeNotifierPresenter;
    int _challengesCount = 0;
    ResponsePtr _tutorialResponse;
    bool _waitingForDialog = false;
    Platform::Rx::Disposable _zoneListener;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen::BottomMenu::InfoPanel
