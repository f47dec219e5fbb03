#pragma once

#include <memory>

namespace Network::Data
{

// A look's slot or list of one kind of catalogue item: whether it wears a given item (by id),
// and putting one on. The items are the catalogue's records, shared.
template <typename T> class IItem
{
public:
    virtual ~IItem() = default;

    virtual bool Wearing(const T& item) const = 0;
    virtual void Add(std::shared_ptr<const T> item) = 0;
};

} // namespace Network::Data
