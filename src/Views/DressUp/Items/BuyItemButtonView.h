#pragma once

#include "Framework/Core/Views/BaseViewWithPresenter.h"
#include "Framework/Dialogs/DialoguesSystem.h"
#include "Framework/Shop/ShopItem.h"
#include "Platform/Core/Logger.h"
#include "Platform/DI/Injection.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/Image.h"
#include "Platform/Engine/UI/Label.h"
#include "Platform/Engine/UI/RectTransform.h"
#include "Platform/Tasks/Task.h"
#include "Presenters/DressUp/Clothes/BuyItemButtonPresenter.h"
#include "Presenters/DressUp/Clothes/IBuyItemButtonView.h"
#include "Views/Loading/Loader.h"

#include <memory>
#include <optional>

namespace Drapo::DressUp::Views::Clothes
{

// The buy, renew, owned or locked button of every item card, in one control:
//   hidden     not owned, not worn: width 0, the card's text block wide (429);
//   compact    owned and not worn (and, here, worn, owned and clean): width 18, text block 429;
//   expanded   worn and not owned or in need of renewal: width 136.75, the plus or renew icon,
//              text block 294; the only state that takes taps, which buy the item at once;
//   locked     `Close(level)`: the badge with the unlock level, expanded;
//   open       `Open()`: the plain tab of cards without a price.
// Widths are tweened (0.4 s while worn, 0.3 s otherwise); the text block changes at once. While a
// purchase runs the screen-wide blocker stands and the button spins. Main thread only.
class BuyItemButtonView
    : public ::Framework::Core::Views::BaseViewWithPresenter<
          PresentationLayer::Presenters::DressUp::Clothes::BuyItemButtonPresenter,
          PresentationLayer::Presenters::DressUp::Clothes::IBuyItemButtonView>,
      public PresentationLayer::Presenters::DressUp::Clothes::IBuyItemButtonView
{
public:
    static constexpr float ExpandedSize = 136.75f;
    static constexpr float CompactSize = 18.0f;
    static constexpr float ExpandedLabelSize = 429.0f;
    static constexpr float CompactLabelSize = 294.0f;

    Platform::Engine::Ref<PresentationLayer::Views::Loading::Loader> loader;
    Platform::Engine::Ref<Platform::Engine::Button> buyButton;
    Platform::Engine::Color ownedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Engine::Color ownedWearingColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Engine::Color closedColor{1.0f, 1.0f, 1.0f, 1.0f};
    Platform::Engine::Ref<Platform::Engine::Image> back;
    Platform::Engine::Ref<Platform::Engine::Image> area;
    Platform::Engine::Ref<Platform::Engine::Image> buttonImage;
    std::optional<Platform::Engine::Sprite> closeSprite;
    std::optional<Platform::Engine::Sprite> plusSprite;
    std::optional<Platform::Engine::Sprite> renewIcon;
    Platform::Engine::Ref<Platform::Engine::Label> levelLabel;
    Platform::Engine::Ref<Platform::Engine::RectTransform> labels;
    Platform::Engine::Ref<Platform::Engine::RectTransform> rect;

    void Construct(std::shared_ptr<::Framework::Dialogs::DialoguesSystem> dialoguesSystem,
                   std::shared_ptr<Platform::ILogger> logger);
    using InjectMethod = Platform::DI::Method<&BuyItemButtonView::Construct, ::Framework::Core::Views::BaseView>;

    // What a tap buys; set by every SetModel.
    const std::shared_ptr<const ::Framework::Shop::ShopItem>& ShopItem() const { return _shopItem; }
    // The button may be tapped in its present state.
    bool IsInteractable() const { return _isInteractable; }

    void ShowLoader() override;
    void HideLoader() override;
    void ShowOutOfMoneyError() override;
    virtual void OnItemBuyClick();
    virtual void SetModel(std::shared_ptr<const ::Framework::Shop::ShopItem> model, bool itemOwned, bool isWearingNow,
                          bool isDirty);
    void Open();
    void Close(int level);
    // The busy state: no taps and a spinning loader, or back to the state and stopped.
    void ShowItems(bool show);

protected:
    void Awake() override;
    void OnDestroy() override;

    // Applies the tappable state to the button, `IsInteractable` and the tap area.
    void SetTappable(bool tappable);
    void StopWidthTween();
    void TweenWidth(float width, float seconds);
    void SetWidth(float width);
    void SetLabelsWidth(float width);

    std::shared_ptr<const ::Framework::Shop::ShopItem> _shopItem;
    bool _isInteractable = false;

private:
    static Platform::Task<> ShowDialogLogged(Platform::Task<> show, std::shared_ptr<Platform::ILogger> logger,
                                             const char* failure);

    std::shared_ptr<::Framework::Dialogs::DialoguesSystem> _dialoguesSystem;
    std::shared_ptr<Platform::ILogger> _logger;
    // The blocker this button put up and has not taken down yet: a button destroyed mid-purchase
    // takes it down as it goes, so the screen never stays blocked.
    bool _blockerShown = false;
};

} // namespace Drapo::DressUp::Views::Clothes
