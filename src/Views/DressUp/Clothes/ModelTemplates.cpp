/*
 * Builds in code the object trees for the model and for the groups and masks it uses. Each
 * template pairs a name with a callback that receives a root object, adds child objects and
 * components to it, and stores references to them in the component that will drive them. Both
 * model templates go through BuildModel, and the sticker and tattoo templates share
 * SingleRendererItem. Positions and pictures are not set here; the components get those at run
 * time.
 */
#include "Views/DressUp/Clothes/ModelTemplates.h"

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Rendering/LayerMask.h"
#include "Platform/Engine/Sprites/SpriteMask.h"
#include "Platform/Engine/Sprites/SpriteRenderer.h"
#include "Views/DressUp/Clothes/CategoryMaskContainer.h"
#include "Views/DressUp/Clothes/GirlHairItem.h"
#include "Views/DressUp/Clothes/GirlMakeupItem.h"
#include "Views/DressUp/Clothes/SkinTone.h"
#include "Views/DressUp/Clothes/UnderwearComponent.h"

namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
{

using namespace Platform::Engine;

namespace
{

int GirlLayer()
{
    return LayerMask::NameToLayer("Girl");
}

// Each child is given the layer itself, so nothing here relies on a child taking it over from its
// parent.
GameObject& Child(const char* name, GameObject& parent)
{
    GameObject& child = GameObject::Create(name, &parent.GetTransform());
    child.SetLayer(GirlLayer());
    return child;
}

// A renderer of a group, drawn only once the group shows a picture on it.
Ref<SpriteRenderer> Renderer(const char* name, GameObject& group)
{
    GameObject& object = Child(name, group);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    object.SetActive(false);
    return Ref<SpriteRenderer>(renderer);
}

// Starts inactive like the renderers; the component is still reachable through the returned
// reference.
Ref<CategoryMaskContainer> MaskContainer(const char* name, GameObject& group)
{
    GameObject& object = Child(name, group);
    auto& container = object.AddComponent<CategoryMaskContainer>();
    object.SetActive(false);
    return Ref<CategoryMaskContainer>(container);
}

// Unlike the group renderers, this object stays active. GirlView switches the layer through
// SetEnabled when a look is applied, and until the first look the hidden model covers it.
UnderwearComponent& Underwear(const char* name, GameObject& model)
{
    GameObject& object = Child(name, model);
    auto& renderer = object.AddComponent<SpriteRenderer>();
    auto& underwear = object.AddComponent<UnderwearComponent>();
    underwear.spriteRenderer = Ref<SpriteRenderer>(renderer);
    return underwear;
}

// Puts the controlling components on the root and everything that is drawn under "Model". GirlView
// can thus hide the whole figure by deactivating that one child while it stays active itself.
GirlView& BuildModel(GameObject& root)
{
    root.SetLayer(GirlLayer());
    GameObject& model = Child("Model", root);

    GameObject& bodyObject = Child("Body", model);
    auto& body = bodyObject.AddComponent<SpriteRenderer>();
    // The body is the one renderer here with a fixed drawing order; the other layers receive
    // theirs from the positioning data.
    body.SetSortingOrder(ModelTemplates::BodySortingOrder);
    root.AddComponent<SkinTone>().girl = Ref<SpriteRenderer>(body);

    UnderwearComponent& top = Underwear("Underwear Top", model);
    UnderwearComponent& bottom = Underwear("Underwear Bottom", model);

    GameObject& makeUpObject = Child("Item Makeup", model);
    auto& makeUp = makeUpObject.AddComponent<GirlMakeupItem>();
    makeUp.fullFront = Renderer("FullFront", makeUpObject);

    GameObject& hairObject = Child("Item Hair", model);
    auto& hair = hairObject.AddComponent<GirlHairItem>();
    // Hair has three renderers so that one hairstyle can be drawn at separate depths, while
    // make-up needs a single one.
    hair.fullBack = Renderer("FullBack", hairObject);
    hair.fullMid = Renderer("FullMid", hairObject);
    hair.fullFront = Renderer("FullFront", hairObject);

    // Empty parents that GirlView passes to the pool when it spawns groups. Being under "Model",
    // the spawned groups are hidden and shown together with it.
    GameObject& clothes = Child("Clothes", model);
    GameObject& stickers = Child("Stickers", model);
    GameObject& tattoos = Child("Tattoos", model);

    auto& view = root.AddComponent<GirlView>();
    // These references must be in place before GirlView::Awake runs. It skips underwear, make-up
    // or hair that is null, so one forgotten here would stay unplaced without any error.
    view.girlObject = Ref<GameObject>(model);
    view.makeUp = Ref<GirlMakeupItem>(makeUp);
    view.hair = Ref<GirlHairItem>(hair);
    view.clothesContainer = Ref<Transform>(clothes.GetTransform());
    view.stickersContainer = Ref<Transform>(stickers.GetTransform());
    view.tattooContainer = Ref<Transform>(tattoos.GetTransform());
    view.topUnderwear = Ref<UnderwearComponent>(top);
    view.bottomUnderwear = Ref<UnderwearComponent>(bottom);
    return view;
}

// Works for an item type with a fullFront reference to a SpriteRenderer. The item sits on the root
// and its picture on a child, so the picture can be off while the item itself is active.
template <typename TItem> TItem& SingleRendererItem(GameObject& root)
{
    root.SetLayer(GirlLayer());
    auto& item = root.AddComponent<TItem>();
    item.fullFront = Renderer("FullFront", root);
    return item;
}

} // namespace

TypedTemplate<GirlView> ModelTemplates::Girl()
{
    return TypedTemplate<GirlView>("Girl", [](GameObject& root) { BuildModel(root); });
}

TypedTemplate<DressupGirlView> ModelTemplates::DressupGirl()
{
    return TypedTemplate<DressupGirlView>("Girl",
                                          [](GameObject& root)
                                          {
                                              // The wrapper goes on the same root as the GirlView
                                              // it refers to, so both live and die with one
                                              // object.
                                              GirlView& model = BuildModel(root);
                                              root.AddComponent<DressupGirlView>().girlView = Ref<GirlView>(model);
                                          });
}

TypedTemplate<GirlCategoryItem> ModelTemplates::CategoryItem()
{
    return TypedTemplate<GirlCategoryItem>("Item",
                                           [](GameObject& root)
                                           {
                                               root.SetLayer(GirlLayer());
                                               auto& item = root.AddComponent<GirlCategoryItem>();
                                               // All seven children start inactive, so a garment
                                               // that has, say, only a front picture leaves the
                                               // other renderers off.
                                               item.fullBack = Renderer("FullBack", root);
                                               item.sleevesBack = Renderer("SleevesBack", root);
                                               item.fullMid = Renderer("FullMid", root);
                                               item.fullFront = Renderer("FullFront", root);
                                               item.fullSleeves = Renderer("FullSleeves", root);
                                               // These hold containers only; the masks themselves
                                               // come from the separate Mask template.
                                               item.mainMask = MaskContainer("Mask", root);
                                               item.sleevesMask = MaskContainer("SleevesMask", root);
                                           });
}

TypedTemplate<GirlStickerItem> ModelTemplates::StickerItem()
{
    return TypedTemplate<GirlStickerItem>("Stickers",
                                          [](GameObject& root) { SingleRendererItem<GirlStickerItem>(root); });
}

TypedTemplate<GirlTattooItem> ModelTemplates::TattooItem()
{
    return TypedTemplate<GirlTattooItem>("Tattoo", [](GameObject& root) { SingleRendererItem<GirlTattooItem>(root); });
}

TypedTemplate<CategoryMask> ModelTemplates::Mask()
{
    return TypedTemplate<CategoryMask>("CategoryMask",
                                       [](GameObject& root)
                                       {
                                           root.SetLayer(GirlLayer());
                                           // The SpriteMask is added first because the
                                           // CategoryMask on the same object needs a reference to
                                           // it.
                                           auto& mask = root.AddComponent<SpriteMask>();
                                           root.AddComponent<CategoryMask>().mask = Ref<SpriteMask>(mask);
                                       });
}

} // namespace Drapo::PresentationLayer::Views::DressUp::Views::Clothes
