#pragma once

#include "Api/Bank/IPurchaseView.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Framework/Device/IVibrationService.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Shop/ShopItem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Subject.h"
#include "Presenters/ItemPurchase/PurchasePresenter.h"
#include "Views/Bank/Purchases/CheckoutPurchaseItemsView.h"
#include "Views/Common/Dialogs/Animation/IDialogAnimationComponent.h"
#include "Views/Common/Dialogs/WaitingFullScreenLoader.h"
#include "Views/Common/Localization/Localizer.h"

#include <memory>

namespace Drapo::PresentationLayer::Views::Bank
{

// The item-purchase dialog, shown with the item the wallet could not pay for, sliding in from the
// bottom over a dimmed screen. Every show builds and starts a presenter for the item, which the
// hide ends. In exchange mode its `get` button exchanges diamonds for the missing coins and buys
// the item (the dialog hides at once, the exchange runs on); in purchase mode it lists diamond
// packs: a pack's tap shows the waiting loader until its purchase has ended, then hides the
// dialog and the loader, also when the purchase fails. Its bank button shows the bank, then
// hides the dialog. Main thread only.
class PurchaseDialog : public ::Framework::Dialogs::BaseTargetDialog<std::shared_ptr<const ::Framework::Shop::ShopItem>>,
                       public ApplicationLayer::Bank::IPurchaseView
{
public:
    static constexpr const char* LogTag = "PurchaseDialog";

    Platform::Engine::Ref<Platform::Engine::Button> get;
    Platform::Engine::Ref<Platform::Engine::GameObject> fade;
    Platform::Engine::Ref<Platform::Engine::Button> powerUps;
    Platform::Engine::Ref<::Drapo::Common::Installers::Localization::Localizer> titleLocalizer;
    Platform::Engine::Ref<::Drapo::Common::Installers::Localization::Localizer> coinMessageLocalizer;
    Platform::Engine::Ref<::Drapo::Common::Installers::Localization::Localizer> purchaseMessageLocalizer;
    Platform::Engine::Ref<Platform::Engine::Label> title;
    Platform::Engine::Ref<Platform::Engine::Label> message;
    Platform::Engine::Ref<Purchases::PurchaseItemsView> purchase;

    void Construct(std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                   std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&PurchaseDialog::Construct, ::Framework::Dialogs::BaseDialog>;

    // The item it was shown with; none while hidden.
    const std::shared_ptr<const ::Framework::Shop::ShopItem>& Item() const { return Target(); }
    ItemPurchase::PurchasePresenter* Presenter() const { return _presenter.get(); }

    Platform::Task<> Show(std::shared_ptr<const ::Framework::Shop::ShopItem> shopItem) override;
    // Ends the presenter at once; the dialog deactivates after its slide out.
    void Hide() override;
    Platform::Task<> ShowBankDialog();

    Platform::Rx::Observable<std::shared_ptr<const ::Framework::Shop::ShopItem>> OnShow() const override
    {
        return _onShow.AsObservable();
    }
    ::Framework::Core::Extensions::AsyncEvent<ApplicationLayer::Bank::BankPurchaseModelWithPlace>& OnPurchase() override
    {
        return _onPurchase;
    }
    void UpdatePurchaseModel(std::vector<ApplicationLayer::Bank::BankPurchaseModel> packs) override;
    void SetupPurchaseMessage(int diamonds) override;
    void SetupExchangeMessage(int coins, int diamonds) override;
    void SetAsExchange() override;
    void SetAsPurchase() override;

    // The exchange offer taken (`get`).
    void Exchange();
    // The bank button (`powerUps`).
    void OpenBank();
    // A pack of the list: its purchase under the waiting loader.
    Platform::Task<> OnPurchaseClick(ApplicationLayer::Bank::BankPurchaseModelWithPlace choice);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Common::Dialogs::Animation::IDialogAnimationComponent& DialogAnimation();
    void EndPresenter();
    void SetMode(bool exchange);
    static Platform::Task<> HideSequence(Platform::Engine::Ref<PurchaseDialog> self);
    static Platform::Task<> OpenBankSequence(Platform::Engine::Ref<PurchaseDialog> self);
    static Platform::Task<> BuyPack(Platform::Engine::Ref<PurchaseDialog> self,
                                    ApplicationLayer::Bank::BankPurchaseModelWithPlace choice);
    static Platform::Task<> AwaitPurchase(Platform::Engine::Ref<PurchaseDialog> self, Platform::Task<> purchasing,
                                          std::shared_ptr<Platform::ILogger> logger);

    std::shared_ptr<::Framework::Device::IVibrationService> _vibrationService;
    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
    std::unique_ptr<Common::Dialogs::Animation::IDialogAnimationComponent> _dialogAnimation;
    std::shared_ptr<ItemPurchase::PurchasePresenter> _presenter;
    Platform::Rx::Subject<std::shared_ptr<const ::Framework::Shop::ShopItem>> _onShow;
    ::Framework::Core::Extensions::AsyncEvent<ApplicationLayer::Bank::BankPurchaseModelWithPlace> _onPurchase;
    Platform::Rx::Disposable _purchaseClicks;
    Platform::Engine::Ref<Common::Dialogs::WaitingFullScreenLoader> _loader;
};

} // namespace Drapo::PresentationLayer::Views::Bank
