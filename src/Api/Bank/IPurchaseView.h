#pragma once

#include "Api/Bank/BankPurchaseModel.h"
#include "Platform/Rx/Observable.h"

#include <memory>
#include <optional>
#include <vector>

namespace Framework::Core::Extensions
{
template <typename... TArgs> class AsyncEvent;
} // namespace Framework::Core::Extensions

namespace Framework::Shop
{
class ShopItem;
} // namespace Framework::Shop

namespace Drapo::ApplicationLayer::Bank
{

// Where a purchase was started, as analytics name it.
enum class PurchasePlace
{
    After_Challenge = 0,
    App_Start = 1,
    Bank = 2,
    Bulk_Purchase = 3,
    Streak = 4,
    Offer = 5,
    Voting = 6,
    Daily_Gift = 7,
    StarPass = 8,
    StarPass_Offer = 9,
    Season_Start = 10,
};

// A pack the player chose, or none when the player took the exchange instead.
struct BankPurchaseModelWithPlace
{
    std::optional<BankPurchaseModel> BankModel;
    PurchasePlace Place = PurchasePlace::Bulk_Purchase;
};

// The dialog that sells a single item the player cannot pay for: in exchange mode it offers to
// turn diamonds into the missing coins, in purchase mode it lists diamond packs. Main thread only.
class IPurchaseView
{
public:
    virtual ~IPurchaseView() = default;

    // Raised with the item each time the dialog shows.
    virtual Platform::Rx::Observable<std::shared_ptr<const ::Framework::Shop::ShopItem>> OnShow() const = 0;
    // Raised with the player's choice; the dialog awaits the handlers (showing its waiting loader).
    virtual ::Framework::Core::Extensions::AsyncEvent<BankPurchaseModelWithPlace>& OnPurchase() = 0;
    virtual void UpdatePurchaseModel(std::vector<BankPurchaseModel> packs) = 0;
    virtual void SetupPurchaseMessage(int diamonds) = 0;
    virtual void SetupExchangeMessage(int coins, int diamonds) = 0;
    virtual void SetAsExchange() = 0;
    virtual void SetAsPurchase() = 0;
};

} // namespace Drapo::ApplicationLayer::Bank
