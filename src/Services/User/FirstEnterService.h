#pragma once

#include "Api/User/IFirstEnterService.h"
#include "Api/User/ITestingFirstEnterService.h"
#include "Platform/DI/Injection.h"

namespace Drapo::ApplicationLayer::UserServices
{

// The loading flag in memory and the execution count in the engine's own stored settings (not
// the typed store), so two instances share only the count.
class FirstEnterService final : public IFirstEnterService, public ITestingFirstEnterService
{
public:
    using Interfaces = Platform::DI::Interfaces<IFirstEnterService, ITestingFirstEnterService>;

    bool ApplicationIsLoading() const override { return _applicationIsLoading; }
    void TrackAppExecution() override;
    void StartAppLoading() override { _applicationIsLoading = true; }
    void FinishAppLoading() override { _applicationIsLoading = false; }
    void Reset() override;

private:
    bool _applicationIsLoading = false;
};

} // namespace Drapo::ApplicationLayer::UserServices
