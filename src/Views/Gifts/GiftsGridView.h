#pragma once

#include "Api/Rewards/GiftDialogModel.h"
#include "Platform/Engine/Behaviour.h"
#include "Platform/Engine/Ref.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tasks/Task.h"
#include "Views/Bank/RewardCard/BaseRewardCard.h"

#include <vector>

namespace Drapo::PresentationLayer::Views::Gifts
{

// The grid of a gift dialog: one reward card per gift under `parentTransform`, in rows of
// `columnsNum` centred on it, in the order `GetOrderedGifts` gives (by stars, highest first, equal
// stars in their given order). The cards stay until `Clear` or the next `Show`. Collecting ends at
// once: the cards do not fly anywhere yet. Main thread only.
class GiftsGridView : public Platform::Engine::Behaviour
{
public:
    Platform::Engine::Ref<Platform::Engine::Transform> parentTransform;
    int columnsNum = 2;
    float horizontalOffset = 300.0f;
    float verticalOffset = 320.0f;
    Platform::Engine::Vector2 cardSize{260.0f, 280.0f};

    GiftsGridView& ShowAnimations(bool showAnimations, bool useDelay);
    // Completes when every gift is placed.
    Platform::Task<> Show(const std::vector<::Drapo::Api::Rewards::GiftViewModel>& gifts);
    void Clear();
    Platform::Task<> CollectRewards();

    // The order in which the grid lays the gifts out.
    virtual std::vector<::Drapo::Api::Rewards::GiftViewModel>
    GetOrderedGifts(const std::vector<::Drapo::Api::Rewards::GiftViewModel>& gifts) const;

    // The cards placed, in placement order.
    const std::vector<Platform::Engine::Ref<Bank::RewardCard::BaseRewardCard>>& Active() const { return _active; }

private:
    bool _showAnimations = false;
    bool _useDelayBetweenRewards = false;
    std::vector<Platform::Engine::Ref<Bank::RewardCard::BaseRewardCard>> _active;
};

} // namespace Drapo::PresentationLayer::Views::Gifts
