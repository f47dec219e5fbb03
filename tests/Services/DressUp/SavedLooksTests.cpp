// Saved looks over the engine's stored settings: only the looks of open challenges survive a save
// (-1 never does, yet `Saved` is raised), the stored text, a second run reading it back, stored
// texts of any shape, members in any order or missing, deletion, nothing during the tutorial.

#include "DressUpTestSupport.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Rx/CompositeDisposable.h"
#include "Services/DressUp/SaveLookService.h"
#include "Support/Engine/EngineTestSupport.h"
#include "Support/Fakes/ChallengeScreen/FakeChallengeCardsService.h"
#include "User/UserTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace DressUpTests;
using Drapo::DressUpServices::SaveLookService;
using Network::Data::Look;
using Platform::Engine::PlayerPrefs;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// Each service a test makes gets the same cards, tutorial and storage, so two calls of `Make` act
// as two runs of the game over one set of stored settings.
class SavedLooksTest : public Support::StoredSettingsTest
{
protected:
    // Ids raised by any service made here land in the same `saved` list, so a test that wants to
    // count from a later point has to clear it first.
    std::unique_ptr<SaveLookService> Make()
    {
        auto service = std::make_unique<SaveLookService>(cards, storage, tutorial, Platform::DefaultLoggerShared());
        service->Saved().Subscribe([this](int id) { saved.push_back(id); }).AddTo(subscriptions);
        return service;
    }
    // Fills each kind of member but make-up, which is therefore stored as 0. The stickers go in as
    // 9, 8, so a store that sorted its ids would show.
    static Look Dressed()
    {
        auto look = Look({Clothes(5, 0, Currency::Coin, 50), Clothes(6, 0, Currency::Coin, 60)});
        look.SetTuckedClothesIds({5});
        look.SetHair(Item<HairModel>(7));
        look.SetSkinTone(Item<SkinToneResponse>(3));
        look.Add(Item<StickerModel>(9));
        look.Add(Item<StickerModel>(8));
        look.Add(Item<TattooModel>(4));
        return look;
    }
    // Asks `Load` for each candidate in turn, so a look kept under an id the caller does not name
    // goes unnoticed. The result keeps the candidates' order.
    std::vector<int> Keys(const SaveLookService& service, std::vector<int> candidates) const
    {
        std::vector<int> kept;
        for (int id : candidates)
            if (service.Load(id))
                kept.push_back(id);
        return kept;
    }

    std::shared_ptr<Support::Fakes::FakeChallengeCardsService> cards =
        std::make_shared<Support::Fakes::FakeChallengeCardsService>();
    // Starts with the tutorial over, since a running one would block each save.
    std::shared_ptr<Support::Fakes::FakeTutorialService> tutorial = Support::Fakes::FakeTutorialService::Finished();
    std::vector<int> saved;
    // Declared after `saved`, so it is destroyed before the list its handlers write to.
    Platform::Rx::CompositeDisposable subscriptions;
};

TEST_F(SavedLooksTest, OnlyTheLooksOfOpenChallengesSurviveASave)
{
    auto service = Make();
    cards->Open({1, 2});
    service->Save(1, Dressed());
    service->Save(3, Dressed()); // not open
    service->Save(-1, Dressed()); // no challenge
    EXPECT_THAT(saved, ElementsAre(1, 3, -1)) << "raised for every save, kept or not";
    EXPECT_EQ(Keys(*service, {1, 2, 3, -1}), (std::vector{1}));

    // Both looks are held before the open list narrows to 2. The save that follows then has two
    // things to do: replace look 2 with an empty one and drop look 1.
    service->Save(2, Dressed());
    cards->Open({2});
    service->Save(2, Look());
    EXPECT_EQ(Keys(*service, {1, 2}), (std::vector{2})) << "the closed challenge's look leaves at the next save";
    // Pins the member names and their order. A look with nothing set still writes all members,
    // with skin tone 1 and not 0.
    EXPECT_EQ(PlayerPrefs::GetString("SavedLooks"),
              R"({"2":{"MakeUp":0,"Hair":0,"SkinTone":1,"Clothes":[],"TuckClothes":[],"Stickers":[],"Tattoos":[]}})");

    // With no challenge open even the look being saved is dropped. The key stays, holding an empty
    // object, whereas deletion removes the key itself.
    cards->Open({});
    service->Save(2, Dressed());
    EXPECT_THAT(Keys(*service, {1, 2}), IsEmpty());
    EXPECT_EQ(PlayerPrefs::GetString("SavedLooks"), "{}");
}

TEST_F(SavedLooksTest, ALookSavedInOneRunIsThereInTheNext)
{
    cards->Open({4});
    // This service is gone at the end of the statement, so the `Load` below can take the look only
    // from the stored text.
    Make()->Save(4, Dressed());
    EXPECT_EQ(PlayerPrefs::GetString("SavedLooks"),
              R"({"4":{"MakeUp":0,"Hair":7,"SkinTone":3,"Clothes":[5,6],"TuckClothes":[5],"Stickers":[9,8],"Tattoos":[4]}})");
    const auto info = Make()->Load(4);
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->Hair, 7);
    EXPECT_EQ(info->Clothes.Get(), (std::vector{5, 6}));
    EXPECT_EQ(info->Stickers.Get(), (std::vector{9, 8}));

    // Members in another case and order, some missing, a null list.
    PlayerPrefs::SetString("SavedLooks", R"({"8":{"clothes":[3],"Stickers":null,"skintone":4}})");
    // Challenge 8 is not open here, yet its look loads: the open list is applied when saving, not
    // when reading.
    const auto other = Make()->Load(8);
    ASSERT_TRUE(other.has_value());
    EXPECT_EQ(other->Clothes.Get(), (std::vector{3}));
    EXPECT_EQ(other->SkinTone, 4);
    EXPECT_EQ(other->MakeUp, 0);
    // A list stored as null can still be read through `Get()` and gives no ids; one left out
    // altogether reports `IsNull()`.
    EXPECT_TRUE(other->Stickers.Get().empty());
    EXPECT_TRUE(other->Tattoos.IsNull());
}

TEST_F(SavedLooksTest, AStoredTextOfAnyOtherShapeStartsEmptyWithAWarning)
{
    // The shapes go from no JSON at all, through a wrong root and a key that is no number, to a
    // wrong look and a wrong member. The last two sit under 3, the id loaded below, so a half-read
    // entry would show.
    for (const char* text : {"not json", "[1,2]", R"({"x":{}})", R"({"3":[1]})", R"({"3":{"Clothes":"no"}})", "null"})
    {
        SCOPED_TRACE(text);
        // Made anew for each text, so a warning from an earlier one cannot satisfy a later one.
        Support::LogCapture log;
        PlayerPrefs::SetString("SavedLooks", text);
        auto service = Make();
        EXPECT_FALSE(service->Load(3).has_value());
        const auto lines = log.Lines();
        const bool warned = std::ranges::any_of(lines, [](const auto& line) {
            return line.type == Platform::LogType::Warning && line.text.find("saved looks") != std::string::npos;
        });
        EXPECT_TRUE(warned || std::string(text) == "null") << "a null reads as no saved looks";
    }
}

TEST_F(SavedLooksTest, DeletingForgetsEveryLookAndTheKeyAndTheTutorialSavesNothing)
{
    cards->Open({1});
    auto service = Make();
    service->Save(1, Dressed());
    service->DeleteSavedLooks();
    EXPECT_FALSE(service->Load(1).has_value());
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedLooks"));

    // Challenge 1 is still open, so the tutorial alone stops this save. Unlike a look that is
    // merely not kept, it does not raise `Saved` either.
    tutorial->available = true;
    saved.clear();
    service->Save(1, Dressed());
    EXPECT_FALSE(PlayerPrefs::HasKey("SavedLooks"));
    EXPECT_THAT(saved, IsEmpty());
}

} // namespace
