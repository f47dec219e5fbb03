/*
 * Counts failed boots and decides when one of them should offer the reinstall screen. The remote
 * setting's arrival loads the stored time and count; each CanShowDeleteDialog call then moves both
 * in memory, and SaveData writes them out. Asking is therefore not a pure query: every call counts
 * as a failure.
 */
#include "Services/Loading/LoadingErrorFlowService.h"

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Text/Json.h"
#include "Platform/Text/SavedTime.h"

#include <exception>

namespace Drapo::ApplicationLayer::Loading
{

LoadingErrorFlowService::LoadingErrorFlowService(std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync)
    : _timeSync(std::move(timeSync))
{
}

void LoadingErrorFlowService::UpdateModel(const LoadingErrorFlowModel& model)
{
    _remoteModel = model;
    LoadData();
}

void LoadingErrorFlowService::LoadData()
{
    const std::string stored = Platform::Engine::PlayerPrefs::GetString(SavedDataKey);
    if (!stored.empty())
    {
        try
        {
            const auto record = Platform::Text::Json::Deserialize<SavedLoadingErrorFlow>(stored);
            // With the minimum date the elapsed time exceeds any ordinary window, so the next
            // check clears the count read below.
            _time = Platform::Text::ParseSavedTime(record.savedTime).value_or(Platform::DateTime::MinValue());
            _count = record.showedCount;
            return;
        }
        catch (const std::exception&)
        {
            // Not a record: as if none was stored.
        }
    }
    _time = _timeSync->TimeUtcNow();
    _count = 0;
}

bool LoadingErrorFlowService::CanShowDialog() const
{
    return !_remoteModel || _remoteModel->IsEnableErrorDialog;
}

bool LoadingErrorFlowService::CanShowDeleteDialog()
{
    if (!_remoteModel)
        _remoteModel = LoadingErrorFlowModel{};
    const Platform::DateTime now = _timeSync->TimeUtcNow();
    const Platform::TimeSpan elapsed = now - _time;
    const Platform::TimeSpan window = Platform::TimeSpan::FromMinutes(_remoteModel->MinutesToClearShowValue);
    const Platform::TimeSpan left = window - elapsed;
    // With a window of 30 minutes, 10 elapsed leave 20 and keep the count; 30 leave 0 and clear
    // it. A clock set back by 5 leaves 35, which clears it too, as does no elapsed time at all.
    if (left <= Platform::TimeSpan::Zero() || left >= window)
        _count = 0;
    _time = now;
    if (_remoteModel->ShowDeleteDialogAfter == 0)
        return false;
    const std::int32_t next = _count + 1;
    // With a setting of 2 and a count of 0, the first call stores 1 and returns false; the second
    // reaches 2, clears the count and returns true.
    if (next >= _remoteModel->ShowDeleteDialogAfter)
    {
        _count = 0;
        return true;
    }
    _count = next;
    return false;
}

void LoadingErrorFlowService::SaveData()
{
    SavedLoadingErrorFlow record;
    record.savedTime = Platform::Text::FormatSavedTime(_time);
    record.showedCount = _count;
    Platform::Engine::PlayerPrefs::SetString(SavedDataKey, Platform::Text::Json::Serialize(record));
    Platform::Engine::PlayerPrefs::Save();
}

} // namespace Drapo::ApplicationLayer::Loading
