/*
 * Builds the clothes card and the clothes list as object trees in code. `CardAt` describes the
 * card at a given scale; `Card` uses it at full size and `List` at `CardScale`, so both carry the
 * same marks and wiring. The build callbacks create the child objects first and then hand them to
 * the card or view through its `Ref` fields, which `ClothesItemView` and `ClothesView` work with
 * later.
 */
#include "Views/DressUp/ClothesList/ClothesListTemplates.h"

#include "Views/Common/TemplateParts.h"
#include "Views/DressUp/Items/ItemCardTemplates.h"
#include "Views/DressUp/Lists/ItemListTemplates.h"
#include "Views/Tutorial/Microonboarding/MicroonboardingTemplates.h"

namespace Drapo::DressUp::Views::Clothes
{

using namespace Platform::Engine;
using namespace PresentationLayer::Views::Common::TemplateParts;
using PresentationLayer::Views::DressUp::Views::Clothes::Clothes::ClothesRecyclingListView;

namespace
{

const Color DirtyMark{0.96f, 0.66f, 0.25f, 1.0f};
const Color NewMark{0.35f, 0.62f, 0.9f, 1.0f};
const Color Header{0.95f, 0.82f, 0.89f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};

// Makes a 150 by 56 label with a filled background and a white caption stretched over it. It is
// returned inactive, since `ClothesItemView::UpdateView` decides which marks show.
GameObject& Mark(RectTransform& card, const char* name, const char* caption, Color color, Vector2 anchor, Vector2 position)
{
    RectTransform& rect = Place(Child(name, card), anchor, {150.0f, 56.0f}, position);
    Fill(rect, color);
    Text(Stretch(Child("Text", rect)), 30.0f, Color::White()).SetText(caption);
    rect.GetGameObject().SetActive(false);
    return rect.GetGameObject();
}

// Puts both anchors and the pivot on the top left corner, so position is measured from the
// parent's corner and resizing or scaling leaves that corner in place.
RectTransform& TopLeft(RectTransform& rect)
{
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    return rect;
}

} // namespace

namespace
{

// The clothes card's own marks over the base card, at `scale`.
TypedTemplate<ClothesItemView> CardAt(float scale)
{
    return ItemCardTemplates::Card<ClothesItemView>(
        "ClothesItemView", true,
        [scale](ClothesItemView& card, RectTransform& rect)
        {
            // With the pivot at the top left, the scale below shrinks the card towards that
            // corner, where the row begins, instead of towards its middle.
            TopLeft(rect);
            rect.SetLocalScale({scale, scale, 1.0f});
            // A tap on the card also completes this onboarding step, besides whatever tap handler
            // the card is given.
            if (auto* button = card.itemButton.Get())
                ::Drapo::PresentationLayer::Views::Tutorial::Microonboarding::MicroonboardingTemplates::CompleteOnClick(
                    *button, Shared::Models::Users::Bidirectional::OnboardingSteps::TutorialDressCodeItemSelect);
            // `Unworn` and `Renew` share one place because `UpdateView` never shows both.
            // `NewLabel` sits 70 lower, which leaves 14 below a mark 56 high, so it can show
            // together with either.
            card.unworn = Ref<GameObject>(Mark(rect, "Unworn", "WORN", DirtyMark, {0.0f, 1.0f}, {16.0f, -90.0f}));
            card.renew = Ref<GameObject>(Mark(rect, "Renew", "RENEW", DirtyMark, {0.0f, 1.0f}, {16.0f, -90.0f}));
            card.newLabel = Ref<GameObject>(Mark(rect, "NewLabel", "NEW", NewMark, {0.0f, 1.0f}, {16.0f, -160.0f}));
            RectTransform& partner = Place(Child("PartnerButton", rect), {1.0f, 1.0f}, {80.0f, 80.0f}, {-16.0f, -160.0f});
            Fill(partner, Color::White(), true);
            auto& partnerButton = partner.GetGameObject().AddComponent<Button>();
            auto& partnerView = partner.GetGameObject().AddComponent<PresentationLayer::Views::DressUp::Views::Clothes::Partners::PartnerButtonView>();
            partnerView.button = Ref<Button>(partnerButton);
            // Hidden until `UpdateView` finds an item with a link and no tutorial available.
            partner.GetGameObject().SetActive(false);
            card.partnerButtonView = Ref<PresentationLayer::Views::DressUp::Views::Clothes::Partners::PartnerButtonView>(partnerView);
        });
}

} // namespace

TypedTemplate<ClothesItemView> ClothesListTemplates::Card()
{
    return CardAt(1.0f);
}

TypedTemplate<ClothesView> ClothesListTemplates::List()
{
    return TypedTemplate<ClothesView>(Template::WithTransform<RectTransform>(
        "ClothesList",
        [](GameObject& root)
        {
            RectTransform& rect = Stretch(RectOf(root));

            // The header is anchored along the whole top edge, so a width delta of 0 makes it as
            // wide as the list, while its height stays `HeaderHeight`.
            RectTransform& header = Child("Header", rect);
            header.SetAnchorMin({0.0f, 1.0f});
            header.SetAnchorMax({1.0f, 1.0f});
            header.SetPivot({0.5f, 1.0f});
            header.SetSizeDelta({0.0f, HeaderHeight});
            Fill(header, Header);
            Button& owned = CaptionedButton("Owned", header, {0.0f, 0.5f}, {260.0f, 70.0f}, {20.0f, 0.0f}, "MINE", Ink, 34.0f);
            Button& shop = CaptionedButton("Shop", header, {1.0f, 0.5f}, {260.0f, 70.0f}, {-20.0f, 0.0f}, "SHOP", Ink, 34.0f);

            RectTransform& scroller = Stretch(Child("Scroller", rect));
            // Lowers the scroller's top edge by the header's height: in a list 1000 high, the
            // header takes 90 and the scroller the remaining 910.
            scroller.SetOffsetMax({0.0f, -HeaderHeight});
            ItemListTemplates::BuildScroller(scroller);

            // The row's geometry: a card of the list's scale (never shown).
            RectTransform& prefabRect = TopLeft(Child("RowPrefab", scroller));
            // The scale is multiplied into the size here, whereas the real cards keep their full
            // size and get a local scale. Both must use the same `CardScale`, or the rows would
            // not fit the cards: at 0.75, a card 400 wide needs a row 300 wide.
            prefabRect.SetSizeDelta({ItemCardTemplates::CardWidth * CardScale, ItemCardTemplates::CardHeight * CardScale});
            auto& sample = prefabRect.GetGameObject().AddComponent<ClothesItemView>();
            prefabRect.GetGameObject().SetActive(false);

            auto& list = scroller.GetGameObject().AddComponent<ClothesRecyclingListView>();
            list.ChildPrefab = Ref<ClothesItemView>(sample);
            list.RowPadding = 12.0f;
            // The visible cards are built from this template; the sample above has only the bare
            // component, without marks, buttons or icon.
            list.childTemplate = CardAt(CardScale);

            // The view sits on the root and the list on the scroller, so the view reaches the list
            // and the header's buttons only through these references.
            auto& view = root.AddComponent<ClothesView>();
            view.theList = Ref<ClothesRecyclingListView>(list);
            view.owned = Ref<Button>(owned);
            view.shop = Ref<Button>(shop);
        }));
}

} // namespace Drapo::DressUp::Views::Clothes
