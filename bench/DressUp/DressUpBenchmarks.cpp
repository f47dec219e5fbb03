// What the dress-up rules cost a tap:
//
// - `Calculate` of checkout over a look of 20 clothes, 10 of them worn (dirty), whose glam gap
//   the coin-priced worn clothes cannot close, so diamond-priced ones are brought in one at a
//   time and the coin-priced ones walked again after each;
// - a wear, an undo and a redo on a look of 15 clothes while 100 listeners follow the clothes
//   updates (the cards and layers of a dress-up screen); the frames are started again every 64
//   rounds, outside the measured time, so that the frame list stays the size of a session.
//
//   cmake --preset release && cmake --build --preset release -j3 --target bench_dressup
//   build/release/bench/DressUp/bench_dressup

#include <benchmark/benchmark.h>

#include "DressUp/DressUpTestSupport.h"
#include "Framework/Wallet/Wallet.h"
#include "Platform/Core/MainThread.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Services/Checkout/CheckoutService.h"
#include "Services/DressUp/DressUpService.h"
#include "Services/DressUp/ExchangeService.h"
#include "Services/DressUp/GlamPointsService.h"
#include "Services/DressUp/ItemUpdateNotifier.h"
#include "Services/User/SelectedChallengeService.h"
#include "Support/Fakes/Tutorial/FakeTutorialService.h"

using namespace DressUpTests;

namespace
{

void CheckoutOfTwentyClothesThatNeedsDiamondRenewals(benchmark::State& state)
{
    Platform::MainThread::Bind();
    auto clothes = std::make_shared<FakeUserClothes>();
    auto dressUp = std::make_shared<LookHolder>();
    // Ten clean items worth 50 each; five worn coin items worth 10..14 (60 together) and five
    // worn diamond items worth 20..24: a gap of 100 takes all the coin items and the two
    // cheapest diamond ones.
    for (int i = 0; i < 10; ++i)
        dressUp->look->Add(Clothes(i + 1, 50, i % 2 == 0 ? Currency::Coin : Currency::Diamond));
    for (int i = 0; i < 5; ++i)
    {
        clothes->owned.insert(11 + i);
        clothes->dirty.insert(11 + i);
        dressUp->look->Add(Clothes(11 + i, 10 + i, Currency::Coin));
        clothes->owned.insert(16 + i);
        clothes->dirty.insert(16 + i);
        dressUp->look->Add(Clothes(16 + i, 20 + i, Currency::Diamond));
    }
    auto selected = std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    auto challenge = std::make_shared<Drapo::Shared::Models::Rewards::Responses::ChallengeModel>();
    challenge->GlamourPoints = 10 * 50 + 100;
    challenge->EnteringPrice = 2;
    selected->SetSelectedChallenge(challenge);
    auto wallet = std::make_shared<Framework::Wallet::Wallet>();
    wallet->Set(Currency::Coin, 100);
    wallet->Set(Currency::Diamond, 1000);
    auto exchange = std::make_shared<Drapo::ApplicationLayer::DressUpServices::ExchangeService>();
    Drapo::Shared::Models::Users::Responses::InitializationResponse response;
    response.ExchangeRates = std::vector<Drapo::Shared::Models::Balance::ExchangeRateModel>{
        {1, Currency::Diamond, Currency::Key, 5}, {2, Currency::Diamond, Currency::Coin, 1}};
    exchange->Initialize(response);
    auto glam = std::make_shared<Drapo::ApplicationLayer::DressUpServices::GlamPointsService>(clothes);
    Drapo::ApplicationLayer::Checkout::CheckoutService checkout(
        clothes, std::make_shared<FakeUserHair>(), std::make_shared<FakeUserMakeUp>(), std::make_shared<FakeUserStickers>(),
        std::make_shared<FakeUserTattoos>(), wallet, exchange, std::make_shared<FakeLocalization>(), dressUp, selected, glam,
        std::make_shared<FakeSales>());

    if (checkout.Calculate() != Drapo::ApplicationLayer::Checkout::CheckoutResult::HasEnoughDiamondsToExchange ||
        checkout.SpendMessage().CheckoutLook->Items.size() != 7 + 10)
        state.SkipWithError("the look does not take the renewal path it is built for");
    for (auto _ : state)
        benchmark::DoNotOptimize(checkout.Calculate());
}
BENCHMARK(CheckoutOfTwentyClothesThatNeedsDiamondRenewals)->Unit(benchmark::kMicrosecond);

void WearUndoRedoOnFifteenClothesWithAHundredListeners(benchmark::State& state)
{
    Platform::MainThread::Bind();
    auto notifier = std::make_shared<Drapo::DressUpServices::ItemUpdateNotifier>();
    Platform::Rx::CompositeDisposable listeners;
    int heard = 0;
    for (int i = 0; i < 100; ++i)
        notifier->ItemUpdated().Subscribe([&heard](int) { ++heard; }).AddTo(listeners);
    auto catalogue = std::make_shared<FakeCatalogue>();
    std::vector<std::shared_ptr<const ShortClothesModel>> items;
    for (int i = 0; i < 15; ++i)
    {
        items.push_back(Clothes(i + 1, 10, Currency::Coin, 100 + i, 1 + i % 16));
        catalogue->AddSubCategory(100 + i, {});
    }
    Drapo::DressUpServices::DressUpService service(
        notifier, std::make_shared<FakeUserClothes>(), std::make_shared<FakeUserStickers>(),
        std::make_shared<FakeUserTattoos>(), catalogue, std::make_shared<FakeProfiles>(),
        std::make_shared<RecordingSaveLooks>(), std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>(),
        Support::Fakes::FakeTutorialService::Finished());
    const auto replacement = Clothes(99, 10, Currency::Coin, 100, 1);
    service.PrepareNewLook(std::make_shared<Network::Data::Look>(items));

    int rounds = 0;
    for (auto _ : state)
    {
        service.Wear(replacement); // replaces the first item, or puts it back
        service.GoToStep(-1);
        service.GoToStep(+1);
        if (++rounds % 64 == 0)
        {
            state.PauseTiming();
            service.PrepareNewLook(std::make_shared<Network::Data::Look>(items));
            state.ResumeTiming();
        }
    }
    benchmark::DoNotOptimize(heard);
}
BENCHMARK(WearUndoRedoOnFifteenClothesWithAHundredListeners)->Unit(benchmark::kMicrosecond);

} // namespace
