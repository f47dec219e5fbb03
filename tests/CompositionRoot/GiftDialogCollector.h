#pragma once

// The player's part at the gift dialog in the whole-game flow tests: once a gift dialog has stood
// for a second and its Collect button takes taps, the currency gifts it shows are recorded and
// Collect is tapped, once per dialog; every dialog shown is counted and the time it went is kept.

#include <utility>
#include <vector>

#include "Drapo/Shared/Models/Balance/Currency.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/UI/Button.h"
#include "Views/Gifts/Dialogs/GiftDialog.h"
#include "Views/Gifts/GiftViewWithPath.h"
#include "Views/Gifts/GiftsGridView.h"

namespace Support
{

struct GiftDialogRecord
{
    int dialogs = 0;
    // The currency gifts of the gift dialog shown, as (currency, amount).
    std::vector<std::pair<Drapo::Shared::Models::Balance::Currency, int>> gifts;
    double dialogClosedAt = -1.0; // engine seconds
};

class GiftDialogCollector
{
public:
    // Called each frame with the engine's seconds.
    void Step(double now, GiftDialogRecord& record)
    {
        auto* object = Platform::Engine::GameObject::Find("GiftDialog");
        auto* dialog = object != nullptr
                           ? object->GetComponent<Drapo::PresentationLayer::Views::Gifts::Dialogs::GiftDialog>()
                           : nullptr;
        if (dialog == nullptr)
        {
            if (_dialogSince >= 0.0)
                record.dialogClosedAt = now;
            _dialogSince = -1.0;
            return;
        }
        if (_dialogSince < 0.0)
        {
            _dialogSince = now;
            _collected = false;
            ++record.dialogs;
        }
        auto* collect = dialog->closeButton.Get();
        if (!_collected && now - _dialogSince > 1.0 && collect != nullptr && collect->Interactable())
        {
            _collected = true;
            if (auto* grid = dialog->gridView.Get())
                for (const auto& view : grid->Active())
                    if (const auto* gift = view.Get(); gift != nullptr && gift->CurrentViewModel().Reward.Currency)
                        record.gifts.emplace_back(*gift->CurrentViewModel().Reward.Currency,
                                                  gift->CurrentViewModel().Reward.CurrencyAmount.value_or(0));
            collect->OnClick().Invoke();
        }
    }

private:
    double _dialogSince = -1.0;
    bool _collected = false;
};

} // namespace Support
