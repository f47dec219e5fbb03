// The checkout dialog's logic: the item strip of a priced look, the get-it and bank buttons per
// checkout type, and a pack bought in the store that closes the dialog, shows the rewards and
// goes on with the look.

#include "DressUp/DressUpTestSupport.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Rx/Subject.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Presenters/Checkout/CheckOutPresenter.h"
#include "Services/Cache/UrlPathUtils.h"
#include "Services/Checkout/CheckoutIAPService.h"
#include "Support/Checkout/FakeCheckoutRouters.h"
#include "Support/Engine/EngineTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace DressUpTests;
using Drapo::ApplicationLayer::IProgress;
using Drapo::ApplicationLayer::API::UrlPathUtils;
using Drapo::ApplicationLayer::Bank::BankPurchaseModel;
using Drapo::ApplicationLayer::Bank::PurchaseResponse;
using Drapo::ApplicationLayer::Checkout::CheckoutModel;
using Drapo::ApplicationLayer::Checkout::CheckoutType;
using Drapo::ApplicationLayer::DressUpServices::CheckoutLook;
using Drapo::PresentationLayer::CheckOut::CheckoutItemModel;
using Drapo::PresentationLayer::CheckOut::CheckOutPresenter;
using Drapo::PresentationLayer::CheckOut::ICheckOutView;
using testing::ElementsAre;

namespace
{

class FakeView final : public ICheckOutView
{
public:
    Platform::Rx::Observable<CheckoutModel> OnModelUpdate() const override { return models.AsObservable(); }
    void ShowCheckoutItems(std::vector<CheckoutItemModel> shown) override { items = std::move(shown); }
    void Hide() override { steps.push_back("hide"); }
    Platform::Task<> ShowBankDialog() override
    {
        steps.push_back("bank");
        return bankShown.Task();
    }
    void ShowProgress(float) override { steps.push_back("progress"); }
    void HideProgress() override { steps.push_back("hide progress"); }

    Platform::Rx::Subject<CheckoutModel> models;
    std::vector<CheckoutItemModel> items;
    std::vector<std::string> steps;
    Platform::TaskCompletionSource<> bankShown;
};

using FakeRouters = CheckoutFakes::FakeCheckoutRouters;

class FakeStorePurchase final : public Drapo::ApplicationLayer::Bank::IStorePurchaseService
{
public:
    Platform::Task<std::shared_ptr<const PurchaseResponse>> Purchase(BankPurchaseModel pack) override
    {
        packs.push_back(pack.Amount);
        return answer.Task();
    }
    std::vector<int> packs;
    Platform::TaskCompletionSource<std::shared_ptr<const PurchaseResponse>> answer;
};

class FakeVibration final : public Framework::Device::IVibrationService
{
public:
    bool Active() override { return true; }
    void SetActive(bool) override {}
    void LightTouch() override { ++touches; }
    void MediumVibration() override {}
    void NopeVibration() override {}
    int touches = 0;
};

class NoStore final : public Drapo::ApplicationLayer::Bank::IIapService
{
public:
    Drapo::ApplicationLayer::Bank::IapModel GetAppPurchases() const override { return {}; }
};

class CheckOutPresenterTest : public testing::Test
{
protected:
    CheckOutPresenterTest()
    {
        Drapo::Shared::Models::Dressup::Bidirectional::DressupImagesUrls urls;
        urls.ClothesImage = "c/{0}_{1}";
        urls.HairImage = "h/{0}_{1}";
        urls.MakeupImage = "m/{0}_{1}";
        urls.StickerIcon = "s/{0}";
        urls.TattooIcon = "t/{0}";
        UrlPathUtils::SetImageUrls(urls);
        presenter.OnStart();
    }
    ~CheckOutPresenterTest() override
    {
        presenter.End();
        UrlPathUtils::Reset();
    }

    CheckoutModel Model(CheckoutType type)
    {
        CheckoutModel model;
        model.CheckoutType = type;
        model.CheckoutLook = std::make_shared<CheckoutLook>(look);
        return model;
    }

    FakeView view;
    std::shared_ptr<FakeRouters> routers = std::make_shared<FakeRouters>();
    std::shared_ptr<FakeStorePurchase> store = std::make_shared<FakeStorePurchase>();
    std::shared_ptr<FakeVibration> vibration = std::make_shared<FakeVibration>();
    std::shared_ptr<FakeUserClothes> clothes = std::make_shared<FakeUserClothes>();
    CheckOutPresenter presenter{&view,
                                nullptr,
                                routers,
                                vibration,
                                routers,
                                store,
                                nullptr,
                                std::make_shared<Drapo::ApplicationLayer::Checkout::CheckoutIAPService>(
                                    std::make_shared<NoStore>()),
                                clothes,
                                Platform::DefaultLoggerShared()};
    CheckoutLook look;
};

TEST_F(CheckOutPresenterTest, TheStripShowsClothesHairMakeUpTheKeysStickersAndTattoosInThatOrder)
{
    look.Items = {Clothes(1), Clothes(2)};
    clothes->dirty = {2};
    look.Hair = Item<HairModel>(20);
    look.MakeUp = Item<MakeupModel>(30);
    look.Stickers = {Item<StickerModel>(40)};
    look.Tattoos = {Item<TattooModel>(50)};
    look.TicketsNeeded = 3;

    view.models.OnNext(Model(CheckoutType::Exchange));

    EXPECT_THAT(view.items,
                ElementsAre(CheckoutItemModel{"c/1_" + UrlPathUtils::GetImageFormat(DressupImageType::Icon), false},
                            CheckoutItemModel{"c/2_" + UrlPathUtils::GetImageFormat(DressupImageType::Icon), true},
                            CheckoutItemModel{"h/20_" + UrlPathUtils::GetImageFormat(DressupImageType::Icon), false},
                            CheckoutItemModel{"m/30_" + UrlPathUtils::GetImageFormat(DressupImageType::Icon), false},
                            CheckoutItemModel{std::nullopt, false}, CheckoutItemModel{"s/40", false},
                            CheckoutItemModel{"t/50", false}));

    // Without keys to buy there is no keys' cell.
    look.TicketsNeeded = 0;
    look.Stickers.clear();
    look.Tattoos.clear();
    view.models.OnNext(Model(CheckoutType::Spend));
    EXPECT_EQ(view.items.size(), 4u);
}

TEST_F(CheckOutPresenterTest, GetItSpendsOrExchangesWithTheDialogAsSpinnerAndDoesNothingForAPurchase)
{
    presenter.OnGetItClick(Model(CheckoutType::Spend));
    presenter.OnGetItClick(Model(CheckoutType::Exchange));
    presenter.OnGetItClick(Model(CheckoutType::Purchase));

    EXPECT_THAT(routers->calls, ElementsAre("spend", "exchange"));
    EXPECT_EQ(vibration->touches, 3);
}

TEST_F(CheckOutPresenterTest, TheBankReplacesTheCheckoutOnlyOnceItHasAppeared)
{
    auto click = presenter.OnPowerUpsClick();
    EXPECT_THAT(view.steps, ElementsAre("bank"));
    view.bankShown.SetResult();
    EXPECT_TRUE(click.IsCompletedSuccessfully());
    EXPECT_THAT(view.steps, ElementsAre("bank", "hide"));
}

TEST_F(CheckOutPresenterTest, AGrantedPackClosesTheDialogShowsTheRewardsThenExchangesOrSpends)
{
    struct Case
    {
        int coinsExchange;
        int ticketsExchange;
        const char* next;
    };
    for (const Case& c : {Case{10, 0, "exchange"}, Case{0, 4, "exchange"}, Case{0, 0, "spend"}})
    {
        routers = std::make_shared<FakeRouters>();
        store = std::make_shared<FakeStorePurchase>();
        view.steps.clear();
        CheckOutPresenter local{&view,   nullptr, routers, vibration, routers, store, nullptr,
                                nullptr, clothes, Platform::DefaultLoggerShared()};
        look.DiamondsForCoinsExchange = c.coinsExchange;
        look.DiamondsForTicketsExchange = c.ticketsExchange;
        BankPurchaseModel pack;
        pack.Amount = 200;

        auto click = local.OnPurchaseClick(Model(CheckoutType::Purchase), pack);
        EXPECT_THAT(store->packs, ElementsAre(200));
        store->answer.SetResult(std::make_shared<PurchaseResponse>());
        EXPECT_THAT(view.steps, ElementsAre("hide progress"));
        EXPECT_THAT(routers->calls, ElementsAre("rewards"));
        routers->rewardsShown.SetResult();
        EXPECT_THAT(routers->calls, ElementsAre("rewards", c.next));
        EXPECT_TRUE(click.IsCompletedSuccessfully());
    }
}

TEST_F(CheckOutPresenterTest, APackTheStoreDoesNotGrantEndsThereAndAModelWithoutALookFailsFirst)
{
    auto declined = presenter.OnPurchaseClick(Model(CheckoutType::Purchase), BankPurchaseModel{});
    store->answer.SetResult(nullptr);
    EXPECT_TRUE(declined.IsCompletedSuccessfully());
    EXPECT_TRUE(view.steps.empty());
    EXPECT_TRUE(routers->calls.empty());

    Support::LogCapture log;
    CheckoutModel withoutLook;
    auto failed = presenter.OnPurchaseClick(withoutLook, BankPurchaseModel{});
    ASSERT_TRUE(failed.IsFaulted());
    EXPECT_THROW(failed.Result(), Platform::ArgumentException);
    bool logged = false;
    for (const auto& line : log.Lines())
        logged = logged || (line.type == Platform::LogType::Error && line.text == "Model.CheckoutLook is null");
    EXPECT_TRUE(logged);
    EXPECT_THAT(store->packs, ElementsAre(0));
}

} // namespace
