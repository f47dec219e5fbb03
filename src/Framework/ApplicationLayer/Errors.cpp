#include "Framework/ApplicationLayer/Errors.h"

#include "Platform/Core/Exceptions.h"

namespace Drapo::ApplicationLayer
{

namespace
{

ErrorDialogModel Make(const char* title, const char* message, const char* buttonLabel, ErrorType type)
{
    ErrorDialogModel model;
    model.Title = title;
    model.Message = message;
    model.ButtonLabel = buttonLabel;
    model.ErrorType = type;
    return model;
}

} // namespace

ErrorDialogModel& Errors::LockedFeatureError()
{
    static ErrorDialogModel model = Make("UI/UnlockNewFeatureHeader", "UI/UnlockNewFeatureMessage",
                                         "UI/UnlockNewFeatureButtonLabel", ErrorType::LockedFeature);
    return model;
}

ErrorDialogModel& Errors::InternetError()
{
    static ErrorDialogModel model =
        Make("UI/ConnectionIssue", "UI/NoNetworkMessage", "UI/Refresh", ErrorType::NoInternet);
    return model;
}

ErrorDialogModel& Errors::OutOfMoney()
{
    static ErrorDialogModel model =
        Make("UI/OutOfMoney", "UI/VisitShopMessage", "UI/Shop", ErrorType::OutOfMoney);
    return model;
}

ErrorDialogModel& Errors::LockedLevel()
{
    static ErrorDialogModel model =
        Make("UI/LockedLevelHeader", "UI/LockedLevelMessage", "UI/LockedLevelButton", ErrorType::LockedLevel);
    return model;
}

const std::map<ErrorType, ErrorDialogModel*>& Errors::Map()
{
    static const std::map<ErrorType, ErrorDialogModel*> map{
        {ErrorType::LockedFeature, &LockedFeatureError()},
        {ErrorType::NoInternet, &InternetError()},
        {ErrorType::OutOfMoney, &OutOfMoney()},
        {ErrorType::LockedLevel, &LockedLevel()},
    };
    return map;
}

ErrorDialogModel& Errors::GetError(ErrorType errorType,
                                   std::optional<std::map<std::string, std::string>> params,
                                   std::function<void()> doOnSubmit)
{
    const auto it = Map().find(errorType);
    if (it == Map().end())
        throw Platform::KeyNotFoundException("No error dialog of type " +
                                             std::to_string(static_cast<int>(errorType)));
    ErrorDialogModel& model = *it->second;
    model.Params = std::move(params);
    model.DoOnSubmit = std::move(doOnSubmit);
    return model;
}

} // namespace Drapo::ApplicationLayer
