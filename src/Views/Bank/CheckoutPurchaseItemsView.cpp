/*
 * Builds one captioned button per diamond pack and destroys the buttons again when the list is
 * cleared. Showing starts with clearing, so a second list replaces the first.
 */
#include "Views/Bank/CheckoutPurchaseItemsView.h"

#include "Platform/Engine/Texture2D.h"
#include "Platform/Text/Formatter.h"
#include "Views/Common/Icons.h"
#include "Views/Common/TemplateParts.h"

#include <cstdlib>
#include <memory>

namespace Drapo::PresentationLayer::Views::Bank
{

using namespace Platform::Engine;
using namespace Common::TemplateParts;

namespace
{

const Color PackColor{0.36f, 0.62f, 0.95f, 1.0f};
const Color PopularColor{0.98f, 0.7f, 0.2f, 1.0f};

} // namespace

void CheckoutPurchaseItemsView::Show(const std::vector<ApplicationLayer::Bank::BankPurchaseModel>& packs)
{
    // `packs` must not be the reference returned by `Packs()`, because this call empties that
    // vector before the loop reads it.
    Clear();
    Transform* where = parent ? parent.Get() : &GetTransform();
    for (std::size_t index = 0; index < packs.size(); ++index)
    {
        const auto& pack = packs[index];
        // The offset grows downwards from the parent's top: with the default spacing of 170 the
        // third button sits at y = -340, and buttons 140 high leave gaps of 30.
        Button& button = CaptionedButton("CheckoutPurchaseItem", *where, {0.5f, 1.0f}, {640.0f, 140.0f},
                                         {0.0f, -itemSpacing * static_cast<float>(index)}, "",
                                         pack.IsMostPopular ? PopularColor : PackColor, 56.0f);
        auto* caption = button.GetTransform().GetChild(0).GetGameObject().GetComponent<Label>();
        caption->SetSpriteSheet({Common::Icons::Diamond()});
        caption->SetText(Platform::Text::Format(AmountFormat, pack.Amount));
        // The pack is captured by value, as the caller's vector may be gone when the tap comes.
        button.OnClick().AddListener([this, pack] { _purchaseClick.OnNext(pack); }).AddTo(button);
        _items.emplace_back(button.GetGameObject());
    }
    _packs = packs;
}

void CheckoutPurchaseItemsView::Clear()
{
    // An item whose object is already gone yields null and is skipped.
    for (auto& item : _items)
        if (auto* object = item.Get())
            Object::DestroyImmediate(*object);
    _items.clear();
    _packs.clear();
}

} // namespace Drapo::PresentationLayer::Views::Bank
