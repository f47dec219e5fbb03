/*
 * Checks the small helpers of the application layer: splitting numbers, clothes flags, bold
 * digits, currency indices, textures and localization keys, mostly by comparing pure results with
 * literals. The popup helpers need collaborators, so two fakes stand in for localization and
 * popups. One records the keys it is asked for and the other the texts it is shown, which lets a
 * test check both order and content. The popup fake also holds the task that keeps a dialog open
 * until the test completes it.
 */
#include "Framework/ApplicationLayer/Extensions/ClothesExtensions.h"
#include "Framework/ApplicationLayer/Extensions/CurrencyExtensions.h"
#include "Framework/ApplicationLayer/Extensions/InGamePopupExtensions.h"
#include "Framework/ApplicationLayer/Extensions/MathExtension.h"
#include "Framework/ApplicationLayer/Extensions/NativePopupExtensions.h"
#include "Framework/ApplicationLayer/Extensions/StringExtensions.h"
#include "Framework/ApplicationLayer/Extensions/TextureExtension.h"
#include "Framework/ApplicationLayer/LocalizationConstants.h"
#include "Framework/Core/Extensions/AsyncEvent.h"
#include "Platform/Core/Exceptions.h"
#include "Platform/Crypto/Base64.h"
#include "Platform/Tasks/TaskCompletionSource.h"
#include "Support/LocalizationStub.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace Drapo::ApplicationLayer;
using namespace Drapo::ApplicationLayer::Extensions;
using Drapo::Shared::Models::Common::Bidirectional::Language;
using Drapo::Shared::Models::Dressup::Bidirectional::DressupFlags;
using Drapo::Shared::Models::Dressup::Bidirectional::DressupImageType;
using Drapo::Shared::Models::Dressup::Bidirectional::DressupMaskConfigurationType;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

// The parts add up to the whole and the last one takes the remainder: 10 into 3 gives 3, 3 and 3 +
// 1 = 4. A whole smaller than the number of parts gives an empty list instead of zeros, and zero
// parts gives an empty list too, so callers must not count on getting as many entries as they
// asked for.
TEST(MathExtensionTest, PartitionInto)
{
    EXPECT_THAT(MathExtension::PartitionInto(10, 3), ElementsAre(3, 3, 4));
    EXPECT_THAT(MathExtension::PartitionInto(3, 3), ElementsAre(1, 1, 1));
    EXPECT_THAT(MathExtension::PartitionInto(7, 1), ElementsAre(7));
    EXPECT_THAT(MathExtension::PartitionInto(2, 3), IsEmpty());
    EXPECT_THAT(MathExtension::PartitionInto(0, 0), IsEmpty());
}

TEST(ClothesExtensionsTest, ImageFlagsAndMaskKinds)
{
    // HasMidMask is set here so that the false answer for MidMask below cannot be put down to a
    // missing flag. Icon is false for the plain reason that its flag is absent.
    const auto flags = DressupFlags::HasFullFrontImage | DressupFlags::HasMask | DressupFlags::HasMidMask;
    EXPECT_TRUE(ClothesExtensions::HasImage(flags, DressupImageType::FullFront));
    EXPECT_TRUE(ClothesExtensions::HasImage(flags, DressupImageType::Mask));
    EXPECT_FALSE(ClothesExtensions::HasImage(flags, DressupImageType::Icon));
    EXPECT_FALSE(ClothesExtensions::HasImage(flags, DressupImageType::MidMask))
        << "no bit of its own, whatever the flags";
    // The second argument matters for Mask, where it turns Front into FrontTuck; SleevesMask maps
    // to Sleeves even when it is true.
    EXPECT_EQ(ClothesExtensions::ConvertToMaskConfigurationType(DressupImageType::Mask, false),
              DressupMaskConfigurationType::Front);
    EXPECT_EQ(ClothesExtensions::ConvertToMaskConfigurationType(DressupImageType::Mask, true),
              DressupMaskConfigurationType::FrontTuck);
    EXPECT_EQ(ClothesExtensions::ConvertToMaskConfigurationType(DressupImageType::SleevesMask, true),
              DressupMaskConfigurationType::Sleeves);
    // An image type that is no mask gives the raw value 0 instead of throwing, so callers have to
    // tell that value from a real mask kind themselves.
    EXPECT_EQ(
        static_cast<int>(ClothesExtensions::ConvertToMaskConfigurationType(DressupImageType::Icon, true)), 0);
}

TEST(SmallExtensionsTest, DigitsCurrenciesAndTextures)
{
    EXPECT_EQ(StringExtensions::MakeDigitsBold(""), "");
    EXPECT_EQ(StringExtensions::MakeDigitsBold("a1"), "a<b>1</b>");
    // Each digit gets its own pair of tags, so 12 becomes two bold runs and not one.
    EXPECT_EQ(StringExtensions::MakeDigitsBold("12 looks"), "<b>1</b><b>2</b> looks");

    using Drapo::Shared::Models::Balance::Currency;
    EXPECT_EQ(CurrencyExtensions::GetIndex(Currency::Coin), 0);
    EXPECT_EQ(CurrencyExtensions::GetIndex(Currency::Diamond), 1);
    EXPECT_EQ(CurrencyExtensions::GetIndex(Currency::Key), 2);
    // A currency without an index throws; there is no marker value such as -1 to test for.
    EXPECT_THROW(CurrencyExtensions::GetIndex(Currency::Tapjoy), Platform::ArgumentOutOfRangeException);

    // The round trip goes through PNG and Base64. The target starts as 1 by 1, so a width of 4
    // afterwards shows that LoadImage takes its size from the data.
    Platform::Engine::Texture2D texture(4, 2);
    texture.SetPixel(0, 0, {255, 0, 0, 255});
    const auto png = Platform::Crypto::Base64Decode(TextureExtension::ToBase64(texture));
    Platform::Engine::Texture2D decoded(1, 1);
    decoded.LoadImage(png);
    EXPECT_EQ(decoded.Width(), 4);
    EXPECT_EQ(decoded.GetPixel(0, 0).r, 255);

    // Scale changes the texture in place, filter mode included. Going from 4x2 to 8x4 doubles both
    // sides, so source pixel (0, 0) covers targets 0 to 1 on each axis: (1, 1) is red, while (2,
    // 0) comes from source (1, 0), which was never painted.
    TextureExtension::Scale(texture, 8, 4, Platform::Engine::FilterMode::Point);
    EXPECT_EQ(texture.Width(), 8);
    EXPECT_EQ(texture.Height(), 4);
    EXPECT_EQ(texture.FilterMode(), Platform::Engine::FilterMode::Point);
    EXPECT_EQ(texture.GetPixel(1, 1).r, 255) << "point scaling repeats the nearest pixel";
    EXPECT_EQ(texture.GetPixel(2, 0).r, 0);
}

TEST(LocalizationConstantsTest, KeyBuilders)
{
    EXPECT_EQ(LocalizationConstants::LangKey(Language::En), "En");
    // Default has no key of its own and falls back to English, here and in the original language
    // name below.
    EXPECT_EQ(LocalizationConstants::LangKey(Language::Default), "En");
    EXPECT_EQ(LocalizationConstants::LangKey(Language::Uk), "Uk");
    EXPECT_EQ(LocalizationConstants::GetOriginalLanguageName(Language::Uk), "Language/Uk_Original");
    EXPECT_EQ(LocalizationConstants::GetOriginalLanguageName(Language::Default), "Language/En_Original");
    EXPECT_EQ(LocalizationConstants::GetLocalizedLanguageName(Language::Ru), "Language/Ru");
    // An empty name is not refused; the result is the bare prefix.
    EXPECT_EQ(LocalizationConstants::GetClothesLocalizedName(""), "Clothes/");
    EXPECT_EQ(LocalizationConstants::GetLoginLocalizedName("Google"), "Login/Google");
    EXPECT_STREQ(LocalizationConstants::CommonCancel, "Commom/Cancel") << "the sheet's own spelling";
}

// Answers with text that differs from the key, so a test can tell a localized string from a key
// passed straight through. Only GetLocalization records what it was asked; the two variants with
// parameters return the key and leave no trace in the list.
class FakeLocalization final : public Support::LocalizationStub
{
public:
    Framework::Core::Extensions::AsyncEvent<>& LanguageHasChanged() override { return changed; }
    std::string
    GetLocalizationWithParams(const std::string& key,
                              const Platform::Text::OrderedMap<std::string, std::string>&) override
    {
        return key;
    }
    std::string GetLocalizationWithDefaultParams(const std::string& key,
                                                 const std::vector<std::string>&) override
    {
        return key;
    }
    Framework::Core::Extensions::AsyncEvent<> changed;
    std::string GetLocalization(const std::string& key) override
    {
        asked.push_back(key);
        return "text of " + key;
    }
    std::vector<std::string> asked;
};

// Implements both popup interfaces in one object, so native dialogs and in-game alerts land in the
// same list and their relative order can be checked. Only the two methods that return the shared
// task record anything.
class FakePopups final : public Drapo::Api::Popups::INativePopup,
                         public Drapo::Api::Popups::IInGamePopupService
{
public:
    void ShowDialog(std::string, std::string, std::vector<Drapo::Api::Popups::NativeButton>, bool) override {}
    void ShowOkDialog(std::string, std::string, std::string) override {}
    void ShowToast(std::string, bool) override {}
    void ShowConfirm(std::string, std::string, Drapo::Api::Popups::PopupButtonDTO,
                     Drapo::Api::Popups::PopupButtonDTO) override
    {
    }
    void ShowAlert(std::string, std::string, std::string) override {}
    // Completes at once and records nothing, unlike the OK dialog and the alert, which stay open
    // until the test closes them.
    Platform::Task<> ShowConfirmAsync(std::string, std::string, Drapo::Api::Popups::PopupButtonDTO,
                                      Drapo::Api::Popups::PopupButtonDTO) override
    {
        return Platform::Task<>::CompletedTask();
    }
    Platform::Task<> ShowOkDialogAsync(std::string title, std::string message, std::string ok) override
    {
        shown.push_back("native " + title + " | " + message + " | " + ok);
        return closed.Task();
    }
    Platform::Task<> ShowAlertAsync(std::string title, std::string message, std::string buttonTitle) override
    {
        shown.push_back("alert " + title + " | " + message + " | " + buttonTitle);
        return closed.Task();
    }
    std::vector<std::string> shown;
    // Shared by all open dialogs and alerts: completing it once closes every one of them, and any
    // shown afterwards is closed from the start.
    Platform::TaskCompletionSource<> closed;
};

TEST(PopupExtensionsTest, LocalizeTheKeysInOrderAndWaitForThePopup)
{
    FakeLocalization localization;
    FakePopups popups;
    // Both calls run up to their wait before returning, so the keys and texts can be checked right
    // after them. Starting the second while the first is still open shows that the two do not wait
    // for each other.
    auto native = NativePopupExtensions::ShowLocalizedOkDialogAsync(popups, localization, "T", "M", "O");
    auto alert = InGamePopupExtensions::ShowLocalizedAlertAsync(popups, localization, "T2", "M2", "O2");
    EXPECT_THAT(localization.asked, ElementsAre("T", "M", "O", "T2", "M2", "O2"));
    EXPECT_THAT(popups.shown, ElementsAre("native text of T | text of M | text of O",
                                          "alert text of T2 | text of M2 | text of O2"));
    EXPECT_FALSE(native.IsCompleted());
    // Continuations run inside this call: both tasks are complete on the next lines without any
    // loop being run.
    popups.closed.TrySetResult();
    EXPECT_TRUE(native.IsCompletedSuccessfully());
    EXPECT_TRUE(alert.IsCompletedSuccessfully());
}

} // namespace
