#pragma once

namespace Drapo::DressUpServices
{

// Tucking the worn tops into the worn bottom, possible while a tuckable top and a tuckable
// bottom are both worn.
class ITuckService
{
public:
    virtual ~ITuckService() = default;

    virtual void SetTuckState(bool tucked) = 0;
    virtual bool TuckAvailable() const = 0;
};

} // namespace Drapo::DressUpServices
