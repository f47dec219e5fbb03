#pragma once

#include "Api/DressUp/IDressUpService.h"
#include "Api/FlashSale/ISaleService.h"
#include "Framework/ApplicationLayer/ImageLoader.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/Device/IVibrationService.h"
#include "Framework/Shop/ShopItem.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/CanvasGroup.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/CancellationTokenSource.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Services/DressUp/ItemCostModel.h"
#include "Services/DressUp/Look.h"
#include "Views/DressUp/Cards/FlashSaleTimer.h"
#include "Views/DressUp/Cards/ISaleable.h"
#include "Views/DressUp/Items/BuyItemButtonView.h"
#include "Views/DressUp/Items/ItemCostWithAtlasView.h"
#include "Views/Loading/Loader.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Drapo::DressUp::Views::Clothes
{

// The card of every dress-up list, for an item record T. A tap wears the item (or takes it off)
// through the list's presenter (`Click`); a tap that puts an item on spins until the model has
// drawn the changed look or given it up, and the card takes no further tap meanwhile (taps on
// other cards go on, and the end of their look ends this wait as well). The card also draws the
// item's icon (a new load disposes the previous one, so a recycled card never shows an old
// picture), its lock by level, draft mark, worn line, price and buy button, and its flash-sale
// discount with the countdown to its end. Subclasses draw their item from these pieces.
//
// Lifetime: a pending wait ends when the card is destroyed (the waiting tap then hides what is
// left of the spinner), and so do the countdown and the icon's load. Main thread only.
template <typename T>
class BaseCardView : public ::Framework::Core::Views::BaseView, public PresentationLayer::Views::DressUp::Views::ISaleable
{
public:
    using ItemPtr = std::shared_ptr<const T>;
    using SaleType = Shared::Models::FlashSales::SaleType;
    using DiscountInfoPtr = std::shared_ptr<const ApplicationLayer::FlashSaleService::DiscountInfo>;
    using Timer = PresentationLayer::Views::DressUp::Views::Clothes::Clothes::FlashSaleTimer;

    static constexpr float LockedAlpha = 0.2f;

    Platform::Engine::Ref<Platform::Engine::GameObject> borderLine;
    Platform::Engine::Ref<BuyItemButtonView> buyButton;
    Platform::Engine::Ref<ItemCostWithAtlasView> itemCostView;
    Platform::Engine::Ref<Platform::Engine::Button> itemButton;
    Platform::Engine::Ref<Platform::Engine::GameObject> draftMark;
    Platform::Engine::Ref<Platform::Engine::Label> clothesName;
    Platform::Engine::Ref<Platform::Engine::Label> brandName;
    Platform::Engine::Ref<Timer> saleTimer;
    Platform::Engine::Ref<Platform::Engine::GameObject> saleLabel;
    Platform::Engine::Ref<Platform::Engine::Image> clothesIcon;
    Platform::Engine::Ref<PresentationLayer::Views::Loading::Loader> loader;
    Platform::Engine::Ref<Platform::Engine::GameObject> line;
    std::vector<Platform::Engine::Ref<Platform::Engine::CanvasGroup>> canvasGroup;

    void Construct(std::shared_ptr<::Framework::Device::IVibrationService> vibrationService,
                   std::shared_ptr<::Drapo::DressUpServices::IDressUpService> dressUpService,
                   std::shared_ptr<ApplicationLayer::FlashSaleService::ISaleService> saleService)
    {
        _vibrationService = std::move(vibrationService);
        _dressUpService = std::move(dressUpService);
        SaleService = std::move(saleService);
    }
    using InjectMethod = Platform::DI::Method<&BaseCardView::Construct, ::Framework::Core::Views::BaseView>;

    // The item the card shows, and the taps that wear or take it off.
    const ItemPtr& Model() const { return model; }
    Platform::Rx::Observable<ItemPtr> Click() const { return _click.AsObservable(); }
    std::optional<int> DiscountedPrice() const { return _discountedPrice; }
    // A tap waits for the look it changed.
    bool IsWaitingForLook() const { return _loadCompletion != nullptr; }

    std::optional<SaleType> AssociatedSaleType() const override { return std::nullopt; }
    DiscountInfoPtr DiscountInfo() const override { return _discountInfo; }

    // A light vibration, then the tap flow. Subclasses with a level lock show the lock's hint
    // instead while locked.
    virtual void OnItemClick()
    {
        if (_vibrationService)
            _vibrationService->LightTouch();
        Wear(model);
    }

    void Wear(ItemPtr item) { WearFlow(Platform::Engine::Ref<BaseCardView>(*this), std::move(item)).Forget(); }

    // Take a new item and start its icon; redraw every state of the card.
    virtual void Show(ItemPtr item) = 0;
    virtual void UpdateView() = 0;

    void HandleBorderDrawing(bool condition) { SetActive(borderLine, condition); }
    // The draft mark, shown exactly while the item is a draft.
    void ShowInfoButton(bool)
    {
        bool draft = false;
        if constexpr (std::is_base_of_v<Shared::Models::IDraftable, T>)
            draft = model && model->GetIsDraft();
        SetActive(draftMark, draft);
    }
    void SetTopLabel(const std::string& text) { SetText(brandName, text); }
    void SetBottomLabel(const std::string& text) { SetText(clothesName, text); }
    void ShowLeftLine(bool isWearingNow) { SetActive(line, isWearingNow); }
    void SetLocked(bool locked, int level)
    {
        for (const auto& group : canvasGroup)
            if (auto* live = group.Get())
                live->SetAlpha(locked ? LockedAlpha : 1.0f);
        if (locked)
            if (auto* button = buyButton.Get())
                button->Close(level);
    }
    void ShowCostBlock(bool show)
    {
        if (auto* cost = itemCostView.Get())
            cost->GetGameObject().SetActive(show);
    }
    void ShowItemCost(const ::Drapo::DressUpServices::ItemCostModel& cost, bool show)
    {
        if (auto* view = itemCostView.Get())
            view->UpdateView(cost);
        ShowCostBlock(show);
    }
    void SetBuyButton(std::shared_ptr<const ::Framework::Shop::ShopItem> shopItem, bool isOwned, bool isWearingNow,
                      bool isDirty)
    {
        if (auto* button = buyButton.Get())
            button->SetModel(std::move(shopItem), isOwned, isWearingNow, isDirty);
    }

    void LoadIconImage(const std::string& imagePath, int version)
    {
        if (auto* icon = clothesIcon.Get())
            icon->SetEnabled(false);
        ShowLoader();
        if (!_iconImageLoader)
            return;
        _iconImageLoader->Dispose();
        // Weak handles only: the load ends with the icon.
        _iconImageLoader->WithUrl(imagePath)
            .WithVersion(version)
            .WithEndAction(
                [spinner = loader, icon = clothesIcon]
                {
                    if (auto* live = spinner.Get())
                        live->HideProgress();
                    if (auto* image = icon.Get())
                        image->SetEnabled(true);
                })
            // A failed icon stops the spinner too (the loader's end action is for a success
            // only): the card stays usable without its picture.
            .WithErrorAction(
                [spinner = loader](const std::string&)
                {
                    if (auto* live = spinner.Get())
                        live->HideProgress();
                })
            .StartLoading();
    }

    void UpdateDiscountInfo()
    {
        _discountInfo = SaleService && model ? SaleService->GetDiscountInfo(model->Id, AssociatedSaleType()) : nullptr;
        _discountedPrice = _discountInfo ? std::optional<int>(_discountInfo->DiscountedPrice) : std::nullopt;
        SetActive(saleLabel, _discountedPrice.has_value());
    }
    void ClearDiscountInfo()
    {
        _discountInfo = nullptr;
        _discountedPrice.reset();
        SetActive(saleLabel, false);
    }
    // Runs the countdown to the discount's end while the item is discounted and not worn; stops
    // it otherwise. Each call restarts it (a redraw never leaves a second countdown running).
    void UpdateTimerState(bool isWearing)
    {
        StopCountdown();
        auto* timer = saleTimer.Get();
        if (!_discountInfo || isWearing)
        {
            if (timer)
                timer->GetGameObject().SetActive(false);
            return;
        }
        if (!timer)
            return;
        _countdown = std::make_unique<Platform::CancellationTokenSource>();
        timer->GetGameObject().SetActive(true);
        Countdown(saleTimer, timer->RunTimer(_discountInfo->DiscountEndTime.UtcDateTime(), _countdown->Token())).Forget();
    }
    void UpdateViewIfGoEnabled()
    {
        if (GetGameObject().ActiveInHierarchy())
            UpdateView();
    }
    void ShowLoader()
    {
        if (auto* spinner = loader.Get())
        {
            spinner->GetGameObject().SetActive(true);
            spinner->ShowProgress(1.0f);
        }
    }
    void HideLoader()
    {
        if (auto* spinner = loader.Get())
            spinner->HideProgress();
    }
    void LoadComplete(const ::Drapo::DressUpServices::IDressUpService::LookPtr&)
    {
        if (_loadCompletion)
            _loadCompletion->TrySetResult();
    }

protected:
    BaseCardView() = default;

    // Is the item worn in the look.
    virtual bool CheckItemWorn(const Network::Data::Look& look, const T& item) const = 0;

    void Awake() override
    {
        // The listener ends with the card, which its button never outlives.
        if (auto* button = itemButton.Get())
            button->OnClick().AddListener([this] { OnItemClick(); }).AddTo(*this);
        _iconImageLoader = std::make_unique<ApplicationLayer::ImageLoader>();
        if (auto* icon = clothesIcon.Get())
            _iconImageLoader->Into(*icon).DisposeOnDestroy(*icon);
    }

    void OnDestroy() override
    {
        if (_loadCompletion)
            _loadCompletion->TrySetResult();
        StopCountdown();
        if (_iconImageLoader)
            _iconImageLoader->Dispose();
    }

    ItemPtr model;
    std::shared_ptr<ApplicationLayer::FlashSaleService::ISaleService> SaleService;
    std::shared_ptr<::Drapo::DressUpServices::IDressUpService> _dressUpService;

    template <typename TObject> static void SetActive(const Platform::Engine::Ref<TObject>& object, bool active)
    {
        if (auto* live = object.Get())
        {
            if constexpr (std::is_same_v<TObject, Platform::Engine::GameObject>)
                live->SetActive(active);
            else
                live->GetGameObject().SetActive(active);
        }
    }

private:
    static void SetText(const Platform::Engine::Ref<Platform::Engine::Label>& label, const std::string& text)
    {
        if (auto* live = label.Get())
            live->SetText(text);
    }

    void StopCountdown()
    {
        if (!_countdown)
            return;
        // Moved out first: the cancelled countdown ends inside this call.
        auto countdown = std::move(_countdown);
        countdown->Cancel();
    }

    // Hides the countdown once the discount has run out (a discount already over never shows).
    static Platform::Task<> Countdown(Platform::Engine::Ref<Timer> timer, Platform::Task<> running)
    {
        co_await running;
        if (auto* live = timer.Get())
            live->GetGameObject().SetActive(false);
    }

    // The tap flow. It holds the card by a weak handle: the card may go while the look loads.
    static Platform::Task<> WearFlow(Platform::Engine::Ref<BaseCardView> self, ItemPtr item)
    {
        BaseCardView* card = self.Get();
        if (card == nullptr || !item)
            co_return;
        const auto look = card->_dressUpService ? card->_dressUpService->CurrentLook() : nullptr;
        const bool wasWorn = look && card->CheckItemWorn(*look, *item);
        if (card->_loadCompletion)
            co_return;
        auto completion = std::make_shared<Platform::TaskCompletionSource<>>();
        card->_loadCompletion = completion;
        Platform::Rx::CompositeDisposable subscriptions;
        if (card->_dressUpService)
        {
            card->_dressUpService->LookImagesUpdated()
                .Subscribe([completion](const auto&) { completion->TrySetResult(); })
                .AddTo(subscriptions);
            card->_dressUpService->LookImagesUpdateAborted()
                .Subscribe([completion](const auto&) { completion->TrySetResult(); })
                .AddTo(subscriptions);
        }
        card->_click.OnNext(item);
        if (!wasWorn)
        {
            if (auto* live = self.Get())
                live->ShowLoader();
            Platform::Task<> loaded = completion->Task();
            co_await loaded;
            if (auto* live = self.Get())
                live->HideLoader();
        }
        subscriptions.Dispose();
        if (auto* live = self.Get(); live != nullptr && live->_loadCompletion == completion)
            live->_loadCompletion.reset();
    }

    Platform::Rx::Subject<ItemPtr> _click;
    std::optional<int> _discountedPrice;
    DiscountInfoPtr _discountInfo;
    std::unique_ptr<ApplicationLayer::ImageLoader> _iconImageLoader;
    std::shared_ptr<::Framework::Device::IVibrationService> _vibrationService;
    std::shared_ptr<Platform::TaskCompletionSource<>> _loadCompletion;
    std::unique_ptr<Platform::CancellationTokenSource> _countdown;
};

} // namespace Drapo::DressUp::Views::Clothes
