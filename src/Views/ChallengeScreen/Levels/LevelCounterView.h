#pragma once

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/Disposable.h"
#include "Presenters/ChallengeScreen/Levels/ILevelCounterView.h"
#include "Presenters/ChallengeScreen/Levels/LevelCounterPresenter.h"
#include "Views/Common/Tweeners/Lerps/BaseLerpObject.h"

#include <memory>
#include <vector>

namespace Drapo::PresentationLayer::Views::ChallengeScreen
{

// The level badge of the home screen's top menu: the level number over a ring filled to the way
// towards the next level; the badge widens (its lerps at 1) for levels of three digits and more.
// A tap opens the level thresholds dialog. Main thread only.
class LevelCounterView final
    : public ::Framework::Core::Views::BaseViewWithPresenter<
          ::Sources::Drapo::PresentationLayer::Presenters::ChallengeScreen::LevelCounterPresenter,
          ::Sources::Drapo::PresentationLayer::Presenters::ChallengeScreen::ILevelCounterView>,
      public ::Sources::Drapo::PresentationLayer::Presenters::ChallengeScreen::ILevelCounterView
{
public:
    static constexpr std::size_t MaximumLevelLength = 3;

    Platform::Engine::Ref<Platform::Engine::Label> levelText;
    Platform::Engine::Ref<Platform::Engine::Button> openDialogButton;
    Platform::Engine::Ref<Platform::Engine::Image> progressImage;
    std::vector<Platform::Engine::Ref<Common::Tweeners::Lerps::BaseLerpObject>> rectLerps;

    void Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&LevelCounterView::Construct, ::Framework::Core::Views::BaseView>;

    void UpdateLevelProgress(int level, float progress) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OpenDialog();

    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
    Platform::Rx::Disposable _click;
};

} // namespace Drapo::PresentationLayer::Views::ChallengeScreen
