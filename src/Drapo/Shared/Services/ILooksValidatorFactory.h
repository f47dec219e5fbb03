#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Services/ILooksValidator.h"

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace Drapo::Shared::Services
{

// The catalogue's categories by their `DefaultName`, as the look validator reads them. The
// records are the catalogue's, shared.
using LooksValidatorCategories =
    std::map<std::string, std::shared_ptr<const Models::Dressup::Bidirectional::CategoryModel>, std::less<>>;

// Makes look validators over a catalogue's categories; the dress-up rules hold one per catalogue.
class ILooksValidatorFactory
{
public:
    virtual ~ILooksValidatorFactory() = default;

    // A new validator over a copy of the map (it shares the records).
    virtual std::shared_ptr<ILooksValidator> CreateValidator(LooksValidatorCategories categories) const = 0;
};

} // namespace Drapo::Shared::Services
