#pragma once

#include <memory>

namespace Drapo::DressUpServices
{

// Putting an item of one kind on the look being edited (or taking it off, by the kind's rule),
// and whether the look wears it now. The items are the catalogue's records, shared.
template <typename T> class IWearingService
{
public:
    virtual ~IWearingService() = default;

    virtual void Wear(std::shared_ptr<const T> item) = 0;
    // False while no look is being edited.
    virtual bool IsWearingNow(const T& item) const = 0;
};

} // namespace Drapo::DressUpServices
