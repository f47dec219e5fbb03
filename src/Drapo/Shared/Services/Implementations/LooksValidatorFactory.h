#pragma once

#include "Drapo/Shared/Services/ILooksValidatorFactory.h"

#include <memory>

namespace Drapo::Shared::Services::Implementations
{

// Makes a `LooksValidator` per call. No state.
class LooksValidatorFactory final : public ILooksValidatorFactory
{
public:
    std::shared_ptr<ILooksValidator> CreateValidator(LooksValidatorCategories categories) const override;
};

} // namespace Drapo::Shared::Services::Implementations
