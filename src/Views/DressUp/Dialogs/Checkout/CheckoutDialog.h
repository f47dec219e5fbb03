#pragma once

#include "Api/Bank/BankPurchaseModel.h"
#include "Api/Checkout/CheckoutModel.h"
#include "Framework/Dialogs/BaseTargetDialog.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Rx/Subject.h"
#include "Presenters/Checkout/CheckOutPresenter.h"
#include "Presenters/Checkout/ICheckOutView.h"
#include "Views/Bank/Purchases/CheckoutPurchaseItemsView.h"
#include "Views/Common/Dialogs/Animation/IDialogAnimationComponent.h"
#include "Views/Common/Dialogs/WaitingFullScreenLoader.h"
#include "Views/DressUp/Dialogs/Checkout/CheckoutItems.h"
#include "Views/Loading/Loader.h"

#include <memory>
#include <optional>

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
{

// What a look costs and how to pay for it, by checkout type: spending what the player holds (the
// get-it button), exchanging diamonds first (get-it and the bank), or buying a diamond pack (the
// packs and the bank); the voting button when keys are missing. It slides in from the bottom.
// Every show builds and starts a presenter, which the hide ends. The dialog is also the spinner of
// the payment it starts: hiding the spinner closes it. Main thread only.
class CheckoutDialog : public Framework::Dialogs::BaseTargetDialog<ApplicationLayer::Checkout::CheckoutModel>,
                       public PresentationLayer::CheckOut::ICheckOutView
{
public:
    static constexpr const char* LogTag = "CheckoutDialog";

    Platform::Engine::Ref<Platform::Engine::Label> title;
    Platform::Engine::Ref<Platform::Engine::Label> message;
    Platform::Engine::Ref<Platform::Engine::Button> powerUps;
    Platform::Engine::Ref<Platform::Engine::Button> getIt;
    Platform::Engine::Ref<Platform::Engine::Button> keyVoting;
    Platform::Engine::Ref<Bank::Purchases::CheckoutPurchaseItemsView> purchase;
    Platform::Engine::Ref<CheckoutItems> items;
    Platform::Engine::Ref<Loading::Loader> loader;
    Platform::Engine::Ref<Platform::Engine::GameObject> fade;

    void Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&CheckoutDialog::Construct, ::Framework::Dialogs::BaseDialog>;

    // Completes once the dialog holds the model (the slide in goes on).
    Platform::Task<> Show(ApplicationLayer::Checkout::CheckoutModel target) override;
    // Ends the presenter at once; the dialog deactivates after its slide out.
    void Hide() override;

    Platform::Rx::Observable<ApplicationLayer::Checkout::CheckoutModel> OnModelUpdate() const override
    {
        return _onModelUpdate.AsObservable();
    }
    void ShowCheckoutItems(std::vector<PresentationLayer::CheckOut::CheckoutItemModel> cells) override;
    Platform::Task<> ShowBankDialog() override;
    void ShowProgress(float rotatingSpeed) override;
    void HideProgress() override;

    // The full-screen waiting loader, fetched on its first show.
    Platform::Task<> ShowLoader();
    void HideLoader();

    // A pack of the list: the store's purchase under the waiting loader.
    Platform::Task<> OnPurchaseClick(ApplicationLayer::Bank::BankPurchaseModel pack);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Common::Dialogs::Animation::IDialogAnimationComponent& Animation();
    void EndPresenter();
    static Platform::Task<> HideSequence(Platform::Engine::Ref<CheckoutDialog> self);
    static Platform::Task<> FetchAndShowLoader(Platform::Engine::Ref<CheckoutDialog> self);
    static Platform::Task<> Purchase(Platform::Engine::Ref<CheckoutDialog> self,
                                     std::shared_ptr<PresentationLayer::CheckOut::CheckOutPresenter> presenter,
                                     ApplicationLayer::Checkout::CheckoutModel model,
                                     ApplicationLayer::Bank::BankPurchaseModel pack);

    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
    std::unique_ptr<Common::Dialogs::Animation::IDialogAnimationComponent> _animation;
    std::shared_ptr<PresentationLayer::CheckOut::CheckOutPresenter> _presenter;
    Platform::Rx::Subject<ApplicationLayer::Checkout::CheckoutModel> _onModelUpdate;
    Platform::Rx::Disposable _purchaseClicks;
    Platform::Engine::Ref<Common::Dialogs::WaitingFullScreenLoader> _submitLoader;
};

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
