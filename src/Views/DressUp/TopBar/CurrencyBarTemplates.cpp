/*
 * Builds the currency bar's object tree and hands its parts to `CurrenciesView`. One function
 * fills a given root, and both templates go through it: `Bar` makes that root the template itself,
 * while `Layer` creates it beneath a canvas. Labels, badge, button and tween groups are made first
 * or alongside the view, then reach it through its public fields, so the view never has to search
 * the tree by name.
 */
#include "Views/DressUp/TopBar/CurrencyBarTemplates.h"

#include "Platform/Engine/UI/Canvas.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"
#include "Views/Common/Tweeners/ColorTweener.h"
#include "Views/Common/Tweeners/ScaleTweener.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::TopBar
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

constexpr Color Pill{0.22f, 0.13f, 0.2f, 0.92f};
constexpr Color DimPill{0.42f, 0.38f, 0.41f, 0.92f};

void BuildBar(GameObject& root)
{
    RectTransform& rect = Place(RectOf(root), {1.0f, 1.0f}, {CurrencyBarTemplates::Width, CurrencyBarTemplates::Height},
                                {0.0f, -240.0f});
    // The pill, labels and badge hang from this child while the button sits on the root, so the
    // press can shrink the look without resizing the button's own object.
    RectTransform& content = Stretch(Child("Content", rect));
    Image& pill = Fill(content, Pill, true);
    pill.SetSprite(Common::Icons::Disc());
    auto& button = rect.GetGameObject().AddComponent<Common::ExtendedButtons::ExtendedEventButton>();
    button.SetTargetGraphic(&pill);

    // Both labels share one anchor and a width of 190, so their starts at 70 and 270 leave 10
    // units between them; wider labels need a larger step.
    const auto label = [&](const char* name, float x)
    {
        Label& text = Text(Place(Child(name, content), {0.0f, 0.5f}, {190.0f, 80.0f}, {x, 0.0f}), 42.0f,
                           Color::White(), TextAnchor::MiddleLeft);
        // The coin comes first and the diamond second in both labels; text that picks a sprite by
        // its position relies on this order.
        text.SetSpriteSheet({Common::Icons::Coin(), Common::Icons::Diamond()});
        return Ref<Label>(text);
    };

    auto& view = root.AddComponent<CurrenciesView>();
    view.coinsLabel = label("CoinsLabel", 70.0f);
    view.diamondsLabel = label("DiamondsLabel", 270.0f);
    view.currencyButton = Ref<Common::ExtendedButtons::ExtendedEventButton>(button);

    RectTransform& badge = Place(Child("Notifier", content), {0.0f, 1.0f}, {56.0f, 56.0f}, {8.0f, 8.0f});
    Image& back = Fill(badge, Color::White());
    back.SetSprite(Common::Icons::Disc());
    Image& icon = Fill(Place(Child("NotifierIcon", badge), {0.5f, 0.5f}, {36.0f, 36.0f}, {}), Color::White());
    view.notifierBackground = Ref<Image>(back);
    view.notifierIcon = Ref<Image>(icon);

    view.cashIncreaseColor = {1.0f, 0.84f, 0.3f, 1.0f};
    view.diamondsIncreaseColor = {0.45f, 0.9f, 1.0f, 1.0f};
    view.ticketsIncreaseColor = {0.6f, 1.0f, 0.6f, 1.0f};
    view.critValue = 400;
    // The values are positional, in the field order of `BankNotifierModel`: swapping the two
    // colours or the two sizes would still compile. Priority 2 puts the offer above the daily
    // bonus at 1 when both are pending.
    view.notifierPresets = {
        {NotifierType::None, {std::nullopt, Color::White(), Color::White(), 36.0f, 56.0f, false, 0}},
        {NotifierType::Daily,
         {Common::Icons::Spark(), Color::White(), {0.35f, 0.75f, 0.35f, 1.0f}, 36.0f, 56.0f, true, 1}},
        {NotifierType::Offer,
         {Common::Icons::Spark(), Color::White(), {0.95f, 0.3f, 0.45f, 1.0f}, 36.0f, 56.0f, true, 2}},
    };

    // The dim look of a low balance: the pill turns grey.
    {
        auto& object = GameObject::CreateWithTransform<RectTransform>("ColorGroup", &rect);
        auto& tween = object.AddComponent<Common::Tweeners::ColorTweener>();
        tween.target = Ref<Graphic>(pill);
        tween.fromInitColor = true;
        tween.customInitColor = Pill;
        tween.destinationColor = DimPill;
        tween.tweenTime = 0.15f;
        auto& group = object.AddComponent<Common::Tweeners::TweenGroup>();
        group.OnValidate();
        view.colorTweenGroup = Ref<Common::Tweeners::TweenGroup>(group);
    }
    // The press: the content shrinks a little.
    {
        auto& object = GameObject::CreateWithTransform<RectTransform>("TransformGroup", &rect);
        auto& tween = object.AddComponent<Common::Tweeners::ScaleTweener>();
        // Scales the content, not the root: at 0.94 a bar of 470 by 100 is drawn at 441.8 by 94.
        tween.target = Ref<Transform>(content);
        tween.destinationScale = {0.94f, 0.94f, 1.0f};
        tween.tweenTime = 0.1f;
        auto& group = object.AddComponent<Common::Tweeners::TweenGroup>();
        group.OnValidate();
        view.transformTweenGroup = Ref<Common::Tweeners::TweenGroup>(group);
    }
}

} // namespace

TypedTemplate<CurrenciesView> CurrencyBarTemplates::Bar()
{
    return TypedTemplate<CurrenciesView>(Template::WithTransform<RectTransform>("CurrencyBar", BuildBar));
}

Template CurrencyBarTemplates::Layer()
{
    return Template::WithTransform<RectTransform>("TopBarCanvas",
                                                  [](GameObject& root)
                                                  {
                                                      root.AddComponent<Canvas>().SetSortingOrder(CanvasSortingOrder);
                                                      BuildBar(GameObject::CreateWithTransform<RectTransform>(
                                                          "CurrencyBar", &root.GetTransform()));
                                                  });
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::TopBar
