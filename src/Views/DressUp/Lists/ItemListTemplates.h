#pragma once

#include "Api/DressUp/ViewType.h"
#include "Platform/Engine/Template.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/RectMask2D.h"
#include "Platform/Engine/UI/ScrollRect.h"
#include "Views/Common/TemplateParts.h"
#include "Views/DressUp/Bottom/BottomBarTemplates.h"
#include "Views/DressUp/Cards/CardHint.h"
#include "Views/DressUp/Items/ItemCardTemplates.h"

#include <functional>
#include <optional>
#include <string>

namespace Drapo::DressUp::Views::Clothes
{

// A dress-up list in code, stretched over its parent: a header strip (a back button, a caption,
// the owned / shop buttons of a list with header) over a vertical recycling list of cards made
// from `card` at `CardScale`, whose geometry an inactive sample card gives.
class ItemListTemplates
{
public:
    static constexpr float HeaderHeight = 90.0f;
    static constexpr float CardScale = 0.75f;

    struct Header
    {
        // The header's caption; none when empty.
        std::string caption;
        // The view a back button switches to; no back button without one.
        std::optional<ApplicationLayer::UserServices::ViewType> back;
        // The owned / shop buttons (a list with header).
        bool ownedAndShop = false;
    };

    template <typename TView, typename TList, typename TCard>
    static Platform::Engine::TypedTemplate<TView> List(std::string name, Platform::Engine::TypedTemplate<TCard> card, Header header)
    {
        return Platform::Engine::TypedTemplate<TView>(Platform::Engine::Template::WithTransform<Platform::Engine::RectTransform>(
            std::move(name),
            [card, header](Platform::Engine::GameObject& root)
            {
                using namespace Platform::Engine;
                using namespace PresentationLayer::Views::Common::TemplateParts;
                RectTransform& rect = Stretch(RectOf(root));
                Button* owned = nullptr;
                Button* shop = nullptr;
                Label* caption = BuildHeader(rect, header, owned, shop);

                RectTransform& scroller = Stretch(Child("Scroller", rect));
                scroller.SetOffsetMax({0.0f, -HeaderHeight});
                BuildScroller(scroller);

                // The row's geometry: a card of the list's scale (never shown).
                RectTransform& prefabRect = SampleRect(scroller);
                auto& sample = prefabRect.GetGameObject().template AddComponent<TCard>();
                prefabRect.GetGameObject().SetActive(false);

                auto& list = scroller.GetGameObject().template AddComponent<TList>();
                list.ChildPrefab = Ref<TCard>(sample);
                list.RowPadding = 12.0f;
                list.childTemplate = card;

                auto& view = root.template AddComponent<TView>();
                view.theList = Ref<TList>(list);
                if constexpr (requires { view.panelHeader; })
                {
                    if (caption)
                        view.panelHeader = Ref<Label>(*caption);
                }
                if constexpr (requires { view.owned; })
                {
                    if (owned)
                        view.owned = Ref<Button>(*owned);
                    if (shop)
                        view.shop = Ref<Button>(*shop);
                }
            }));
    }

    // A list's card: the base card scaled for the list, anchored at its top left, with the
    // passing hint of a locked card over its picture; the buy button `addView` makes (the general
    // one by default), then `more` adds the card's own pieces.
    template <typename TCard>
    static Platform::Engine::TypedTemplate<TCard> Card(std::string name, float scale, ItemCardTemplates::AddButtonView addView = {},
                                                       std::function<void(TCard&, Platform::Engine::RectTransform&)> more = {})
    {
        if (!addView)
            addView = ItemCardTemplates::ButtonView(false);
        return ItemCardTemplates::Card<TCard>(std::move(name), std::move(addView),
                                              [scale, more](TCard& card, Platform::Engine::RectTransform& rect)
                                              {
                                                  Scale(rect, scale);
                                                  if constexpr (requires { card.cardHint; })
                                                      card.cardHint = Platform::Engine::Ref<
                                                          PresentationLayer::Views::DressUp::Views::Clothes::CardHint>(Hint(rect));
                                                  if (more)
                                                      more(card, rect);
                                              });
    }

    // The header strip; the owned and shop buttons when asked for. Returns its caption (none
    // without one).
    static Platform::Engine::Label* BuildHeader(Platform::Engine::RectTransform& rect, const Header& header, Platform::Engine::Button*& owned,
                            Platform::Engine::Button*& shop);
    // The scroll view over `scroller`; returns its content.
    static Platform::Engine::RectTransform& BuildScroller(Platform::Engine::RectTransform& scroller);
    // The sample card's rectangle under `scroller`.
    static Platform::Engine::RectTransform& SampleRect(Platform::Engine::RectTransform& scroller);
    // Anchors the card at its top left at `scale`.
    static void Scale(Platform::Engine::RectTransform& rect, float scale);
    // A card's hint, hidden.
    static PresentationLayer::Views::DressUp::Views::Clothes::CardHint& Hint(Platform::Engine::RectTransform& card);
};

} // namespace Drapo::DressUp::Views::Clothes
