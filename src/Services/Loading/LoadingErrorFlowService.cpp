#include "Services/Loading/LoadingErrorFlowService.h"

#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Text/CultureInfo.h"
#include "Platform/Text/DateTimeFormatter.h"
#include "Platform/Text/Json.h"

#include <exception>

namespace Drapo::ApplicationLayer::Loading
{

namespace
{

// The number written by `count` digits at `at`; -1 when they are not all digits.
int Digits(std::string_view text, std::size_t at, std::size_t count)
{
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i)
    {
        if (text[i] < '0' || text[i] > '9')
            return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

} // namespace

LoadingErrorFlowService::LoadingErrorFlowService(std::shared_ptr<::Framework::Core::TimeSynchronizer::ITimeSync> timeSync)
    : _timeSync(std::move(timeSync))
{
}

std::optional<Platform::DateTime> LoadingErrorFlowService::ParseSavedTime(std::string_view text)
{
    // dd/MM/yyyy HH:mm:ss
    if (text.size() != 19 || text[2] != '/' || text[5] != '/' || text[10] != ' ' || text[13] != ':' ||
        text[16] != ':')
        return std::nullopt;
    const int day = Digits(text, 0, 2);
    const int month = Digits(text, 3, 2);
    const int year = Digits(text, 6, 4);
    const int hour = Digits(text, 11, 2);
    const int minute = Digits(text, 14, 2);
    const int second = Digits(text, 17, 2);
    if (day < 0 || month < 0 || year < 0 || hour < 0 || minute < 0 || second < 0)
        return std::nullopt;
    try
    {
        return Platform::DateTime(year, month, day, hour, minute, second, Platform::DateTimeKind::Utc);
    }
    catch (const std::exception&)
    {
        return std::nullopt; // a day or an hour out of its range
    }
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
            _time = ParseSavedTime(record.savedTime).value_or(Platform::DateTime::MinValue());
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
    if (left <= Platform::TimeSpan::Zero() || left >= window)
        _count = 0;
    _time = now;
    if (_remoteModel->ShowDeleteDialogAfter == 0)
        return false;
    const std::int32_t next = _count + 1;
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
    record.savedTime =
        Platform::Text::FormatDateTime(_time, TimerFormat, Platform::Text::CultureInfo::InvariantCulture());
    record.showedCount = _count;
    Platform::Engine::PlayerPrefs::SetString(SavedDataKey, Platform::Text::Json::Serialize(record));
    Platform::Engine::PlayerPrefs::Save();
}

} // namespace Drapo::ApplicationLayer::Loading
