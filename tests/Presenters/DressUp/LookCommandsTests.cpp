// The look's commands: the saved look rebuilt from the catalogue with every fallback (lost ids,
// default hair and make-up, a lost skin tone, an absent list, two clothes of one sub-category,
// the tuck set as stored), the dress code put in force for a challenge, saving and marking worn.

#include "DressUp/DressUpTestSupport.h"
#include "Presenters/DressUp/Commands/LoadSavedLook.h"
#include "Presenters/DressUp/Commands/PrepareNewLook.h"
#include "Presenters/DressUp/Commands/SaveLookCommand.h"
#include "Presenters/DressUp/Commands/SetLookClothesDirtyCommand.h"
#include "Presenters/DressUp/Commands/SetUpDressCodeCommand.h"
#include "Drapo/Shared/Services/Implementations/LooksValidatorFactory.h"
#include "Services/DressUp/DressCodeService.h"
#include "Services/DressUp/GlamPointsService.h"
#include "Services/User/SelectedChallengeService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace DressUpTests;
using Drapo::DressUpServices::SafeLookInfo;
using Drapo::Shared::Models::Rewards::Responses::ChallengeModel;
using Drapo::Shared::Models::Rewards::Responses::ChallengeRequirementModel;
using Network::Data::Look;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// Answers one stored look for challenge 7.
class StoredLook final : public Drapo::DressUpServices::ISaveLookService
{
public:
    // Keeps the challenge and the clothes ids only, and does not feed Load: what a test saves here
    // is not what it later loads.
    void Save(int challengeId, const Look& look) override { saves.emplace_back(challengeId, look.GetIds()); }
    Platform::Rx::Observable<int> Saved() const override { return Platform::Rx::Observable<int>::Never(); }
    std::optional<SafeLookInfo> Load(int challengeId) const override
    {
        // Even challenge 7 has no look until a test fills info; for another id the answer is empty
        // whatever info holds.
        return challengeId == 7 ? info : std::nullopt;
    }
    void DeleteSavedLooks() override {}

    std::optional<SafeLookInfo> info;
    std::vector<std::pair<int, std::vector<int>>> saves;
};

std::shared_ptr<const ChallengeModel> Challenge(int id)
{
    auto challenge = std::make_shared<ChallengeModel>();
    challenge->Id = id;
    return challenge;
}

// A small catalogue with the player's defaults inside it: hair 20, make-up 30 and skin tone 2. Ids
// missing from it, such as 99 or 97, play the items that were lost since the look was saved.
class LookCommandsTest : public testing::Test
{
protected:
    LookCommandsTest()
    {
        // Items 1 and 2 are built alike except for their ids, so they share a sub-category and
        // cannot be worn together; item 3 differs in the last argument and can join either.
        catalogue->clothes = {{1, Clothes(1, 0, Currency::Coin, 10)}, {2, Clothes(2, 0, Currency::Coin, 10)},
                              {3, Clothes(3, 0, Currency::Coin, 30)}};
        catalogue->hairs = {{20, Item<HairModel>(20)}, {21, Item<HairModel>(21)}};
        catalogue->makeUps = {{30, Item<MakeupModel>(30)}, {31, Item<MakeupModel>(31)}};
        catalogue->stickers = {{40, Item<StickerModel>(40)}, {41, Item<StickerModel>(41)}};
        catalogue->tattoos = {{50, Item<TattooModel>(50)}};
        skins->Add(2);
        skins->Add(4);
        user->defaultHair = 20;
        user->defaultMakeUp = 30;
        user->defaultSkinTone = 2;
    }

    // Runs the load command for one challenge and returns the look it delivered, or null if none
    // came. The subscription is disposed at once, so the command has to deliver while Subscribe
    // runs.
    std::shared_ptr<Look> Load(int challengeId)
    {
        Drapo::DressUpServices::LoadSavedLook command(looks, catalogue, user, skins);
        std::shared_ptr<Look> look;
        command.Execute(Challenge(challengeId)).Subscribe([&look](const auto& value) { look = value; }).Dispose();
        return look;
    }

    std::shared_ptr<StoredLook> looks = std::make_shared<StoredLook>();
    std::shared_ptr<FakeCatalogue> catalogue = std::make_shared<FakeCatalogue>();
    std::shared_ptr<FakeUserData> user = std::make_shared<FakeUserData>();
    std::shared_ptr<FakeSkins> skins = std::make_shared<FakeSkins>();
};

TEST_F(LookCommandsTest, AChallengeWithoutASavedLookGetsThePlayersDefaultsOnly)
{
    const auto look = Load(8);
    ASSERT_NE(look, nullptr);
    EXPECT_THAT(look->GetIds(), IsEmpty());
    EXPECT_EQ(look->Hair()->Id, 20);
    EXPECT_EQ(look->MakeUp()->Id, 30);
    EXPECT_EQ(static_cast<int>(look->SkinTone()->Id), 2);
    EXPECT_THAT(look->GetStickersIds(), IsEmpty());
}

TEST_F(LookCommandsTest, ASavedLookLosesWhatTheCatalogueLostAndFallsBackToTheDefaults)
{
    // Tattoos are left unset on purpose, to show that an absent list is read as an empty one.
    SafeLookInfo info;
    info.Clothes = std::vector{1, 99, 2, 3}; // 99 is gone; 1 and 2 share a sub-category: the later stays
    info.TuckClothes = std::vector{3, 77};
    info.Stickers = std::vector{41, 98, 40};
    info.Hair = 97;   // gone: the default hair
    info.MakeUp = 31;
    info.SkinTone = 5; // gone: no skin tone
    looks->info = info;
    const auto look = Load(7);
    // From 1, 99, 2, 3 the unknown 99 is dropped and 2 pushes out 1, which leaves 2, 3.
    EXPECT_EQ(look->GetIds(), (std::vector{2, 3}));
    // The stored tuck ids are not checked against the catalogue: 77 is unknown there and stays.
    EXPECT_EQ(look->TuckedClothesIds(), (std::set{3, 77})) << "the tuck set as stored";
    // Only the unknown 98 disappears; the stickers keep the order in which they were saved, 41
    // before 40.
    EXPECT_EQ(look->GetStickersIds(), (std::vector{41, 40}));
    EXPECT_THAT(look->GetTattooIds(), IsEmpty()) << "an absent list counts as empty";
    EXPECT_EQ(look->Hair()->Id, 20);
    EXPECT_EQ(look->MakeUp()->Id, 31);
    // A lost skin tone is treated differently from lost hair: the default 2 is not put in its
    // place, it is used only when there is no saved look.
    EXPECT_EQ(look->SkinTone(), nullptr);
}

TEST_F(LookCommandsTest, TheDressCodeOfTheChallengeComesIntoForceAndTheLookIsSavedAndWorn)
{
    auto clothes = std::make_shared<FakeUserClothes>();
    // The same glam service goes to the dress code service and to the command, so the points set
    // by the command can be read back here.
    auto glam = std::make_shared<Drapo::ApplicationLayer::DressUpServices::GlamPointsService>(clothes);
    auto dressCode = std::make_shared<Drapo::DressUpServices::DressCodeService>(
        glam, std::make_shared<Drapo::Shared::Services::Implementations::LooksValidatorFactory>());
    auto selected = std::make_shared<Drapo::ApplicationLayer::UserServices::SelectedChallengeService>();
    // Leaves one condition from an earlier challenge, so that replacing (2 conditions) can be told
    // from adding (3).
    dressCode->AddNewChallengeConditions(std::vector{ChallengeRequirementModel{}});

    auto challenge = std::make_shared<ChallengeModel>();
    challenge->Id = 7;
    challenge->GlamourPoints = 250;
    // The conditions keep the order of the list: "two" stays first although its last number is the
    // larger one.
    challenge->Requirements = std::vector{ChallengeRequirementModel{1, "two", 2}, ChallengeRequirementModel{2, "one", 1}};
    Drapo::DressUpServices::SetUpDressCodeCommand(dressCode, selected, glam).Execute(challenge).Subscribe([](const auto&) {}).Dispose();
    EXPECT_EQ(selected->SelectedChallenge(), challenge);
    ASSERT_EQ(dressCode->GetConditions().size(), 2u) << "the earlier conditions are gone";
    EXPECT_EQ(dressCode->GetConditions()[0].Text.Get(), "two");
    EXPECT_EQ(glam->GlamRequirement(), 250);

    auto dressUp = std::make_shared<LookHolder>();
    // Without a look both commands below must finish quietly, the saving one without calling the
    // save service.
    dressUp->look = nullptr;
    Drapo::DressUpServices::SaveLookCommand(dressUp, looks, selected).Execute(Platform::unit).Subscribe([](const auto&) {}).Dispose();
    Drapo::DressUpServices::SetLookClothesDirtyCommand(dressUp, clothes).Execute(Platform::unit).Subscribe([](const auto&) {}).Dispose();
    EXPECT_THAT(looks->saves, IsEmpty()) << "no look, nothing to save";

    // The loaded look is handed to the holder, from which the other commands take it. Challenge 8
    // has nothing saved, so this look starts without clothes and item 3 becomes its only one.
    Drapo::DressUpServices::PrepareNewLook(dressUp).Execute(Load(8)).Subscribe([](const auto&) {}).Dispose();
    dressUp->look->Add(catalogue->clothes[3]);
    Drapo::DressUpServices::SaveLookCommand(dressUp, looks, selected).Execute(Platform::unit).Subscribe([](const auto&) {}).Dispose();
    // With no challenge selected the look is still saved, under the id -1, so the list below has
    // two entries with the same clothes.
    selected->SetSelectedChallenge(nullptr);
    Drapo::DressUpServices::SaveLookCommand(dressUp, looks, selected).Execute(Platform::unit).Subscribe([](const auto&) {}).Dispose();
    EXPECT_THAT(looks->saves, ElementsAre(std::pair(7, std::vector{3}), std::pair(-1, std::vector{3})));
    // Each item of clothing in the current look is marked worn, here item 3 alone; the null look
    // earlier marked nothing.
    Drapo::DressUpServices::SetLookClothesDirtyCommand(dressUp, clothes).Execute(Platform::unit).Subscribe([](const auto&) {}).Dispose();
    EXPECT_THAT(clothes->dirty, ElementsAre(3));
}

} // namespace
