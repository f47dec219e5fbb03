#pragma once

#include "Framework/ApplicationLayer/ErrorType.h"

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace Drapo::ApplicationLayer
{

// An error dialog: its localization keys, its kind, the parameters of its texts (may be none)
// and what pressing its button does (may be none).
class ErrorDialogModel
{
public:
    std::string Title;
    std::string Message;
    std::string ButtonLabel;
    ::Drapo::ApplicationLayer::ErrorType ErrorType = ::Drapo::ApplicationLayer::ErrorType::LockedFeature;
    std::optional<std::map<std::string, std::string>> Params;
    std::function<void()> DoOnSubmit;
};

} // namespace Drapo::ApplicationLayer
