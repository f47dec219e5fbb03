#pragma once

#include "Api/Navigation/INavigationService.h"

#include <vector>

namespace Support::Fakes
{

// Keeps every confirmed state in order.
class FakeNavigationService : public Drapo::Api::Navigation::INavigationService
{
public:
    void ConfirmChange(Drapo::Api::Navigation::NavigationState state) override { confirmed.push_back(state); }
    std::vector<Drapo::Api::Navigation::NavigationState> confirmed;
};

} // namespace Support::Fakes
