#pragma once

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/LayoutGroup.h"
#include "Views/Bank/Rewards/PropsCounter.h"

#include <optional>
#include <string>

namespace Drapo::PresentationLayer::Views::Bank::RewardCard
{

// The block under a reward card: a title, a subtitle, the item's price and a count badge, each
// shown only when it has something to show and the template does not hide it. The setters keep
// what to show; `Build` shows it and says whether anything is shown (`IsEmpty`). The texts are
// written as given (callers escape what comes from outside). Every part may be left unset by the
// template. Main thread only.
class RewardDescriptionView : public Platform::Engine::Behaviour
{
public:
    static constexpr int DefaultPadding = 20;
    static constexpr int CounterPadding = 120;

    Platform::Engine::Ref<Platform::Engine::LayoutGroup> layoutGroup;
    bool hidePrompt = false;
    Platform::Engine::Ref<Rewards::PropsCounter> counter;
    bool hideTitle = false;
    Platform::Engine::Ref<Platform::Engine::Label> title;
    bool hideSubTitle = false;
    Platform::Engine::Ref<Platform::Engine::Label> subTitle;
    bool hideAmount = false;
    // The price, until the price view with the currency's picture takes its place.
    Platform::Engine::Ref<Platform::Engine::Label> currencyAmount;

    // Nothing to show but the last currency, and not empty until the next `Build`.
    void Reset();
    RewardDescriptionView& SetTitle(std::string text);
    RewardDescriptionView& SetSubtitle(std::string text);
    RewardDescriptionView& SetPrice(Shared::Models::Balance::Currency currency, int newPrice);
    RewardDescriptionView& SetItemCount(int count);
    // Shows the parts that have content (a title or subtitle that was set counts, even empty; a
    // price above 0; a count above 0), sets `IsEmpty` and the layout's left inset.
    void Build();

    bool IsEmpty() const { return _isEmpty; }
    const std::optional<std::string>& TitleText() const { return _titleText; }
    const std::optional<std::string>& SubtitleText() const { return _subtitleText; }
    int ItemCount() const { return _itemCount; }

protected:
    // The left inset clears the badge: `CounterPadding` with a count of 1 or more, else
    // `DefaultPadding`.
    virtual void SetLayoutPadding();
    void SetLeftPadding(int left);

private:
    bool _isEmpty = false;
    std::optional<std::string> _titleText;
    std::optional<std::string> _subtitleText;
    Shared::Models::Balance::Currency _currency = Shared::Models::Balance::Currency::Diamond;
    int _price = 0;
    int _itemCount = 0;
};

// The description of a special-offer bundle's reward: its inset is always `DefaultPadding`.
class BundleRewardDescriptionView final : public RewardDescriptionView
{
protected:
    void SetLayoutPadding() override;
};

} // namespace Drapo::PresentationLayer::Views::Bank::RewardCard
