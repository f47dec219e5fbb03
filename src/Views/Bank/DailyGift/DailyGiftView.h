#pragma once

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Graphic.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/Disposable.h"
#include "Presenters/Bank/DailyGift/DailyGiftPresenter.h"
#include "Presenters/Bank/DailyGift/IDailyGiftView.h"
#include "Views/Bank/ActivationImage.h"
#include "Views/Common/Localization/Localizer.h"

#include <memory>
#include <string>

namespace Drapo::PresentationLayer::Views::Bank::Views::DailyGift
{

// The daily gift button: the claim look (its claim and ready texts, the ready colour, the waves
// in the boosted colour, the picture active) or the counter look (the counter text with the time
// left through `counterLocalizer`, the counting colour, the picture inactive). Its presenter is
// built when it starts; each enable after that and every focus gain refresh it; a tap asks the
// presenter, which may open the daily bonus dialog (not awaited). Main thread only.
class DailyGiftView final
    : public ::Framework::Core::Views::BaseViewWithPresenter<Presenters::Bank::DailyGift::DailyGiftPresenter,
                                                             Presenters::Bank::IDailyGiftView>,
      public Presenters::Bank::IDailyGiftView
{
public:
    Platform::Engine::Ref<Platform::Engine::Label> claimLabel;
    Platform::Engine::Ref<Platform::Engine::Label> counterLabel;
    Platform::Engine::Ref<Platform::Engine::Label> readyLabel;
    Platform::Engine::Ref<Platform::Engine::Label> timerLabel;
    Platform::Engine::Ref<::Drapo::Common::Installers::Localization::Localizer> counterLocalizer;
    Platform::Engine::Ref<Platform::Engine::Button> button;
    Platform::Engine::Ref<Platform::Engine::Image> buttonImage;
    Platform::Engine::Ref<Platform::Engine::Graphic> waves;
    Platform::Engine::Ref<ActivationImage> activationImage;
    Platform::Engine::Color boostedColor{1.0f, 0.78f, 0.25f, 1.0f};
    Platform::Engine::Color countColor{0.62f, 0.58f, 0.62f, 1.0f};
    Platform::Engine::Color readyColor{0.93f, 0.35f, 0.6f, 1.0f};

    void Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem);
    using InjectMethod = Platform::DI::Method<&DailyGiftView::Construct, ::Framework::Core::Views::BaseView>;

    void SetCounterViewState() override;
    void SetClaimViewState() override;
    void Tick(const std::string& formattedTime) override;
    void ShowDailyRewardDialog(Api::DailyBonus::IDailyBonusService::GiftList rewardModel) override;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    Platform::Disposable _click;
    Platform::Rx::Disposable _focus;
};

} // namespace Drapo::PresentationLayer::Views::Bank::Views::DailyGift
