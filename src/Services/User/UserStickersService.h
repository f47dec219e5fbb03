/*
 * Declares the sticker store, where recording adds copies, a used event sets the number left and
 * Reset forgets them all.
 */
#pragma once

#include "Api/User/IUserStickersService.h"
#include "Platform/DI/Injection.h"

#include <map>
#include <memory>

namespace Drapo::ApplicationLayer::UserServices
{

// Stickers with their copies, by sticker id.
class UserStickersService final : public IUserStickersService
{
public:
    using Interfaces = Platform::DI::Interfaces<IUserStickersService>;

    bool ItemOwned(const Shared::Models::Dressup::Bidirectional::StickerModel& item) const override;
    void SetOwned(std::shared_ptr<const Shared::Models::Dressup::Bidirectional::StickerModel> item) override;
    void SetOwned(const Shared::Models::Dressup::Bidirectional::OwnedStickerModel& model) override;
    void SetUsed(const Shared::Models::Events::UsedStickerEvent& usedSticker) override;
    // Gives no value for an id without an entry; an entry recorded with 0 copies gives 0, which
    // ItemOwned treats as not owned.
    std::optional<int> TryGetOwnedCount(int stickerId) const override;
    void Reset() override;

private:
    std::map<int, Shared::Models::Dressup::Bidirectional::OwnedStickerModel> _ownedStickersById;
};

} // namespace Drapo::ApplicationLayer::UserServices
