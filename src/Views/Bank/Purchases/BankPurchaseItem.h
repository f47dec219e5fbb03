#pragma once

#include "Api/Bank/BankPurchaseModel.h"
#include "Api/Bank/IStorePriceService.h"
#include "Api/Bank/IBankImageService.h"
#include "Platform/Rx/Observable.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Rx/Subject.h"

#include <memory>
#include <optional>

namespace Drapo::PresentationLayer::Views::Bank::Purchases
{

// One diamond pack on a card: its diamonds on the pack picture for the amount
// ("<sprite=0 tint=1>{0:N0}", sprite 0 being the diamond), the store's price on its tag (until the
// store has answered, the pack's default price in US dollars, "US$0.99"; no tag for a pack the
// store does not sell), the most-popular mark and, when
// the pack's discount is active, its badge ("-20%" in the discount's colour). A tap raises
// `Click` with the pack. Main thread only.
class BankPurchaseItem : public Platform::Engine::Behaviour, public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    static constexpr const char* AmountFormat = "<sprite=0 tint=1>{0:N0}";
    static constexpr const char* FallbackPriceFormat = "US${0:F2}";

    Platform::Engine::Ref<Platform::Engine::Image> packImage;
    Platform::Engine::Ref<Platform::Engine::Label> amount;
    Platform::Engine::Ref<Platform::Engine::Label> price;
    Platform::Engine::Ref<Platform::Engine::GameObject> priceTag;
    Platform::Engine::Ref<Platform::Engine::GameObject> mostPopular;
    Platform::Engine::Ref<Platform::Engine::GameObject> discount;
    Platform::Engine::Ref<Platform::Engine::Label> discountText;
    Platform::Engine::Ref<Platform::Engine::Image> discountBackground;
    Platform::Engine::Ref<Platform::Engine::Button> button;

    void Construct(std::shared_ptr<IBankImageService> bankImageService,
                   std::shared_ptr<ApplicationLayer::Bank::IStorePriceService> priceService);
    using InjectMethod = Platform::DI::Method<&BankPurchaseItem::Construct>;

    void Show(const ApplicationLayer::Bank::BankPurchaseModel& pack);

    // The price text the card shows for the pack now.
    std::string PriceText() const;

    Platform::Rx::Observable<ApplicationLayer::Bank::BankPurchaseModel> Click() const { return _click.AsObservable(); }
    const std::optional<ApplicationLayer::Bank::BankPurchaseModel>& Pack() const { return _pack; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void ShowPrice();

    std::shared_ptr<IBankImageService> _bankImageService;
    std::shared_ptr<ApplicationLayer::Bank::IStorePriceService> _priceService;
    std::optional<ApplicationLayer::Bank::BankPurchaseModel> _pack;
    Platform::Rx::Subject<ApplicationLayer::Bank::BankPurchaseModel> _click;
    Platform::Rx::Disposable _ready;
};

} // namespace Drapo::PresentationLayer::Views::Bank::Purchases
