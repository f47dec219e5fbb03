#pragma once

#include "Api/Partners/IPartnersProvider.h"
#include "Support/Fakes/CallLog.h"

#include <map>

namespace Support::Fakes
{

// The partner brands as a test sets them: `settings` by brand id (none: no settings); the
// actions are logged with the item's id.
class FakePartnersProvider : public Drapo::ApplicationLayer::Partners::IPartnersProvider
{
public:
    void DoPartnerAction(std::shared_ptr<const Clothes> partnerClothes) override
    {
        calls.Record("DoPartnerAction", partnerClothes ? partnerClothes->Id : 0);
    }
    std::optional<std::string> GetPartnerName(const Clothes&) const override { return std::nullopt; }
    std::shared_ptr<const Drapo::ApplicationLayer::Partners::PartnerModel> GetPartnerModel(const Clothes& clothes) const override
    {
        const auto found = settings.find(clothes.BrandId);
        return found == settings.end() ? nullptr : found->second;
    }

    std::map<int, std::shared_ptr<const Drapo::ApplicationLayer::Partners::PartnerModel>> settings;
    CallLog calls;
};

} // namespace Support::Fakes
