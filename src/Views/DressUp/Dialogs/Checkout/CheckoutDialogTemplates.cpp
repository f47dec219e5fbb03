/*
 * Builds the object trees of the checkout dialog and of one strip cell in code. Each function
 * wraps a lambda that receives the root, creates the children and their components, and adds the
 * view component last, because its public references point at those parts. Nothing is looked up by
 * child name here, so a part that is renamed keeps working while a part that is left unassigned
 * leaves its reference empty. The strip and the cell depend on each other's geometry: cell size,
 * pivot and anchors have to fit the spacing that `CheckoutItems` uses.
 */
#include "Views/DressUp/Dialogs/Checkout/CheckoutDialogTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Views/Common/TemplateParts.h"

namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

// `Ink` is both the text colour and the colour given to the close button, so changing it alters
// both.
const Color Panel{0.99f, 0.95f, 0.97f, 1.0f};
const Color Ink{0.3f, 0.12f, 0.25f, 1.0f};

} // namespace

TypedTemplate<CheckoutDialog> CheckoutDialogTemplates::Dialog()
{
    return TypedTemplate<CheckoutDialog>(Template::WithTransform<RectTransform>(
        "CheckoutDialog",
        [](GameObject& root)
        {
            // Along the bottom edge, hanging below it until the slide brings it up by its height.
            RectTransform& rect = RectOf(root);
            rect.SetAnchorMin({0.0f, 0.0f});
            rect.SetAnchorMax({1.0f, 0.0f});
            // With the pivot on the top edge and y = 0, the panel spans -1300 to 0 from the
            // parent's bottom edge; at y = 1300 it spans 0 to 1300 and is fully in view.
            rect.SetPivot({0.5f, 1.0f});
            // The anchors span the parent's width, so a width delta of 0 means full width;
            // vertically they coincide, so the height is `PanelHeight` itself.
            rect.SetSizeDelta({0.0f, PanelHeight});
            rect.SetAnchoredPosition({0.0f, 0.0f});

            RectTransform& backdrop = Child("Fade", rect);
            // Stands on the root's top edge and reaches 4000 units up. As a child of the root it
            // rises with the panel, so it covers the area above the panel wherever the slide has
            // got to.
            backdrop.SetAnchorMin({0.0f, 1.0f});
            backdrop.SetAnchorMax({1.0f, 1.0f});
            backdrop.SetPivot({0.5f, 0.0f});
            backdrop.SetSizeDelta({0.0f, 4000.0f});
            backdrop.SetAnchoredPosition({0.0f, 0.0f});
            Fill(backdrop, {0.0f, 0.0f, 0.0f, 0.6f}, true);
            backdrop.GetGameObject().SetActive(false);

            RectTransform& panel = Stretch(Child("Panel", rect));
            Fill(panel, Panel, true);
            Label& title = Text(Place(Child("Title", panel), {0.5f, 1.0f}, {1000.0f, 100.0f}, {0.0f, -40.0f}), 64.0f, Ink);
            Label& message =
                Text(Place(Child("Message", panel), {0.5f, 1.0f}, {1000.0f, 90.0f}, {0.0f, -150.0f}), 44.0f, Ink);

            RectTransform& strip = Place(Child("Items", panel), {0.0f, 1.0f}, {1045.0f, 180.0f}, {40.0f, -270.0f});
            RectTransform& cells = Child("Parent", strip);
            cells.SetAnchorMin({0.0f, 0.5f});
            cells.SetAnchorMax({0.0f, 0.5f});
            cells.SetPivot({0.0f, 0.5f});
            // Zero width is enough, because cells are placed from this parent's left edge and not
            // laid out by its size. At a spacing of 200 and a cell width of 180, the fifth cell
            // spans 800 to 980 and still fits the 1045 wide strip; a sixth would end at 1180.
            cells.SetSizeDelta({0.0f, 180.0f});
            cells.SetAnchoredPosition({0.0f, 0.0f});
            auto& itemStrip = strip.GetGameObject().AddComponent<CheckoutItems>();
            itemStrip.parent = Ref<Transform>(cells);

            Button& getIt = CaptionedButton("GetIt", panel, {0.5f, 1.0f}, {640.0f, 160.0f}, {0.0f, -520.0f},
                                            "Get it", GetItColor(), 60.0f);
            // The pack list covers the place of the get-it button, as the two are alternatives.
            // Both leave the template active, so the choice between them is made at run time.
            RectTransform& packs = Place(Child("Purchase", panel), {0.5f, 1.0f}, {1040.0f, 400.0f}, {0.0f, -460.0f});
            auto& purchase = packs.GetGameObject().AddComponent<Bank::Purchases::CheckoutPurchaseItemsView>();
            purchase.parent = Ref<Transform>(packs);
            Button& keyVoting = CaptionedButton("KeyVoting", panel, {0.5f, 1.0f}, {640.0f, 140.0f},
                                                {0.0f, -880.0f}, "Vote for keys", VotingColor(), 52.0f);
            Button& powerUps = CaptionedButton("PowerUps", panel, {0.5f, 1.0f}, {640.0f, 140.0f},
                                               {0.0f, -1060.0f}, "Bank", BankColor(), 52.0f);

            // A child of the get-it button, so it moves with the button and can't be seen while
            // the button is inactive.
            RectTransform& spinner = Place(Child("Loader", getIt.GetTransform()), {1.0f, 0.5f}, {80.0f, 80.0f},
                                           {-30.0f, 0.0f});
            Fill(spinner, Color::White());
            auto& loader = spinner.GetGameObject().AddComponent<Loading::Loader>();
            spinner.GetGameObject().SetActive(false);

            Button& close = CaptionedButton("CloseButton", panel, {1.0f, 1.0f}, {110.0f, 110.0f}, {-20.0f, -20.0f},
                                            "X", Ink, 56.0f);

            auto& dialog = root.AddComponent<CheckoutDialog>();
            dialog.title = Ref<Label>(title);
            dialog.message = Ref<Label>(message);
            dialog.powerUps = Ref<Button>(powerUps);
            dialog.getIt = Ref<Button>(getIt);
            dialog.keyVoting = Ref<Button>(keyVoting);
            dialog.purchase = Ref<Bank::Purchases::CheckoutPurchaseItemsView>(purchase);
            dialog.items = Ref<CheckoutItems>(itemStrip);
            dialog.loader = Ref<Loading::Loader>(loader);
            dialog.fade = Ref<GameObject>(backdrop.GetGameObject());
            // `closeButton` is inherited from the dialog's base classes; `CheckoutDialog` itself
            // doesn't declare it.
            dialog.closeButton = Ref<Button>(close);
        }));
}

TypedTemplate<CheckoutItem> CheckoutDialogTemplates::Item()
{
    return TypedTemplate<CheckoutItem>(Template::WithTransform<RectTransform>(
        "CheckoutItem",
        [](GameObject& root)
        {
            RectTransform& rect = RectOf(root);
            rect.SetAnchorMin({0.0f, 0.5f});
            rect.SetAnchorMax({0.0f, 0.5f});
            // The left pivot and left anchors make the anchored x the cell's left edge, which
            // `CheckoutItems::Show` counts on when it sets x to a multiple of its spacing. A
            // centred pivot would shift the strip left by 90.
            rect.SetPivot({0.0f, 0.5f});
            rect.SetSizeDelta({180.0f, 180.0f});
            Fill(rect, CellColor());
            RectTransform& pictureRect = Place(Child("Image", rect), {0.5f, 0.5f}, {150.0f, 150.0f}, {0.0f, 0.0f});
            Image& picture = Fill(pictureRect, Color::White());
            RectTransform& tag = Place(Child("RenewTag", rect), {1.0f, 1.0f}, {60.0f, 60.0f}, {0.0f, 0.0f});
            Fill(tag, RenewColor());
            tag.GetGameObject().SetActive(false);

            auto& item = root.AddComponent<CheckoutItem>();
            item.image = Ref<Image>(picture);
            item.renewTag = Ref<GameObject>(tag.GetGameObject());
        }));
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Dialogs::Checkout
