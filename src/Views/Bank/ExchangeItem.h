#pragma once

#include "Drapo/Shared/Models/Balance/MerchandiseModel.h"
#include "Framework/Core/Views/BaseView.h"
#include "Framework/ViewPool/IPoolingGameObject.h"
#include "Framework/ViewPool/IView.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/UI/Button.h"
#include "Platform/Engine/UI/UIEvent.h"
#include "Views/Bank/RewardCard/BaseRewardCard.h"
#include "Views/DressUp/Items/ItemCostWithAtlasView.h"

#include <functional>
#include <optional>

namespace Drapo::PresentationLayer::Views::Bank
{

// One exchange pack in the bank: what it gives on a reward card with the pack picture for its
// amount, and its price in its currency. A tap raises `Click` with the pack. Pooled ("default"
// pool, "exchangeItem"). Main thread only.
class ExchangeItem : public Framework::Core::Views::BaseView,
                     public ApplicationLayer::ViewPool::IView<Shared::Models::Balance::MerchandiseModel>,
                     public ApplicationLayer::ViewPool::IPoolingGameObject
{
public:
    Platform::Engine::Ref<RewardCard::BaseRewardCard> rewardCard;
    Platform::Engine::Ref<::Drapo::DressUp::Views::Clothes::ItemCostWithAtlasView> price;
    Platform::Engine::Ref<Platform::Engine::Button> button;

    void Show(const Shared::Models::Balance::MerchandiseModel& model) override;

    Platform::Engine::UIEvent<const Shared::Models::Balance::MerchandiseModel&>& Click() { return _click; }
    // Makes `handler` the item's one tap handler, replacing the one set before.
    void SetClickHandler(std::function<void(const Shared::Models::Balance::MerchandiseModel&)> handler);

    const std::optional<Shared::Models::Balance::MerchandiseModel>& Model() const { return _model; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::optional<Shared::Models::Balance::MerchandiseModel> _model;
    Platform::Engine::UIEvent<const Shared::Models::Balance::MerchandiseModel&> _click;
    Platform::Rx::Disposable _handler;
    Platform::Rx::Disposable _tap;
};

} // namespace Drapo::PresentationLayer::Views::Bank
