#pragma once

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// The display position annotated on an enumeration member.
struct OrderAttribute final
{
    explicit constexpr OrderAttribute(int order) : Order(order) {}

    int Order;
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
