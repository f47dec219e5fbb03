#pragma once

#include "Framework/ApplicationLayer/ErrorDialogModel.h"

#include <map>

namespace Drapo::ApplicationLayer
{

// One shared dialog model per error type, built once. Main thread only (the models are shared
// and `GetError` changes them).
class Errors
{
public:
    static ErrorDialogModel& LockedFeatureError();
    static ErrorDialogModel& InternetError();
    static ErrorDialogModel& OutOfMoney();
    static ErrorDialogModel& LockedLevel();
    static const std::map<ErrorType, ErrorDialogModel*>& Map();

    // The shared model of that type, after setting its parameters and submit action (the latest
    // call's values stay on the shared model).
    static ErrorDialogModel& GetError(ErrorType errorType,
                                      std::optional<std::map<std::string, std::string>> params,
                                      std::function<void()> doOnSubmit);
};

} // namespace Drapo::ApplicationLayer
