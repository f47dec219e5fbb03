#pragma once

// The challenge result dialogs' tests: the dialogs made by the dialog system from their templates,
// each showing's claim presenter built from the container over the shared claim fixture, a result
// of three rewards (coins at 3 stars, diamonds at 1, a dress at 4) and the gift dialogs' pools
// (ChallengeResultDialogServices.h).

#include "ChallengeResultDialogServices.h"
#include "Platform/Core/Exceptions.h"
#include "Support/RewardViewTestSupport.h"

#include <utility>
#include <vector>

namespace ViewTests
{

class ChallengeResultDialogTest : public RewardViewTest, protected ChallengeResultDialogServices
{
protected:
    ChallengeResultDialogTest() : ChallengeResultDialogServices(container, rewards) {}

    // A gift whose slide-in fails.
    class ThrowingGiftView final : public ResultDialogs::ChallengeGiftView
    {
    public:
        Platform::Task<> Animate(int) override
        {
            return Platform::Task<>::FromException(std::make_exception_ptr(Platform::InvalidOperationException("no slide")));
        }
    };

    // The dialog system with these templates; with `throwingGifts` every gift fails its slide-in.
    void StartDialogs(std::vector<Framework::Dialogs::DialogPrefab> prefabs, bool throwingGifts = false)
    {
        if (throwingGifts)
            MakeDialogs(container, rewards, std::move(prefabs),
                        Platform::Engine::TypedTemplate<ResultDialogs::ChallengeGiftView>(
                            Platform::Engine::Template::WithTransform<Platform::Engine::RectTransform>(
                                "ThrowingGiftView",
                                [](Platform::Engine::GameObject& root)
                                {
                                    auto& view = root.AddComponent<ThrowingGiftView>();
                                    Drapo::PresentationLayer::Views::Gifts::GiftTemplates::Compose(
                                        view, static_cast<Platform::Engine::RectTransform&>(root.GetTransform()),
                                        Drapo::PresentationLayer::Views::Gifts::GiftTemplates::GiftCardSize);
                                })));
        else
            MakeDialogs(container, rewards, std::move(prefabs));
        loop.Step();
    }
    template <typename TDialog> TDialog& Dialog()
    {
        auto got = dialogues->Get<TDialog>();
        EXPECT_TRUE(got.IsCompletedSuccessfully());
        return *got.Result().Get();
    }
};

} // namespace ViewTests
