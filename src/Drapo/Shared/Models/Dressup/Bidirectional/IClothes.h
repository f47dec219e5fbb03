#pragma once

namespace Drapo::Shared::Models::Dressup::Bidirectional
{

// What the look validator needs of a clothes item: where it sits in the category tree.
class IClothes
{
public:
    virtual ~IClothes() = default;

    virtual int GetCategoryId() const = 0;
    virtual int GetSubCategoryId() const = 0;

protected:
    IClothes() = default;
    IClothes(const IClothes&) = default;
    IClothes& operator=(const IClothes&) = default;
};

} // namespace Drapo::Shared::Models::Dressup::Bidirectional
