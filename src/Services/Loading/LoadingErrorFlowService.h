#pragma once

#include "Api/Loading/ILoadingErrorFlowService.h"
#include "Api/RemoteConfig/IRemoteConfig.h"
#include "Api/TimeSynchronizer/ITimeSync.h"
#include "Platform/Core/DateTime.h"
#include "Platform/Core/IDisposable.h"
#include "Platform/DI/Injection.h"
#include "Services/Loading/LoadingErrorFlowModel.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Drapo::ApplicationLayer::Loading
{

// The counter of failed boots: kept in memory across reboots, and on the device under
// "SavedLoadingErrorFlow" (written only by SaveData and at disposal). The stored record is read
// when the remote setting arrives; a record that does not read as one counts as absent (the
// count starts at now, 0), and a date in it that does not parse reads as the minimum date.
class LoadingErrorFlowService final : public ILoadingErrorFlowService,
                                      public ::Drapo::Api::RemoteConfig::IRemoteConfig<LoadingErrorFlowModel>,
                                      public Platform::IDisposable
{
public:
    using Interfaces = Platform::DI::Interfaces<ILoadingErrorFlowService,
                                                ::Drapo::Api::RemoteConfig::IRemoteConfig<LoadingErrorFlowModel>,
                                                Platform::IDisposable>;
    using Inject = Platform::DI::Constructor<std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync>>;

    static constexpr const char* SavedDataKey = "SavedLoadingErrorFlow";
    static constexpr const char* Key = "loadingErrorFlow";

    explicit LoadingErrorFlowService(std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync);

    std::string RemoteConfigKey() const override { return Key; }
    void UpdateModel(const LoadingErrorFlowModel& model) override;

    bool CanShowDialog() const override;
    bool CanShowDeleteDialog() override;
    void SaveData() override;
    void Dispose() override { SaveData(); }

private:
    void LoadData();

    std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> _timeSync;
    std::optional<LoadingErrorFlowModel> _remoteModel;
    Platform::DateTime _time;
    std::int32_t _count = 0;
};

} // namespace Drapo::ApplicationLayer::Loading
