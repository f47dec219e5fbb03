#pragma once

#include <memory>

namespace Drapo::ApplicationLayer::UserServices
{

// Whether the player owns an item of one kind of the catalogue, and the recording of a new one.
// The services hold the catalogue's records themselves (shared with the catalogue), keyed by id;
// a null record is ignored. Main thread only.
template <typename T> class IOwnedService
{
public:
    virtual ~IOwnedService() = default;

    virtual bool ItemOwned(const T& item) const = 0;
    virtual void SetOwned(std::shared_ptr<const T> item) = 0;
};

// Empties an ownership service, before the catalogue seeds it again from an initialization.
class IOwnedReset
{
public:
    virtual ~IOwnedReset() = default;

    virtual void Reset() = 0;
};

} // namespace Drapo::ApplicationLayer::UserServices
