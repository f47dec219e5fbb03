#pragma once

#include "Api/DressUp/ISaveLookService.h"
#include "Platform/Rx/Subject.h"
#include "Support/Fakes/CallLog.h"

#include <map>
#include <optional>

namespace Support::Fakes
{

// The saved looks as a test keeps them: `looks` by challenge id (none until set). `Save` keeps no
// look (the look is a screen's object) but raises `Saved` with the id, as the service does; every
// call is logged with the challenge's id.
class FakeSaveLookService : public Drapo::DressUpServices::ISaveLookService
{
public:
    using SafeLookInfo = Drapo::DressUpServices::SafeLookInfo;

    void Save(int challengeId, const Network::Data::Look&) override
    {
        calls.Record("Save", challengeId);
        saved.OnNext(challengeId);
    }
    Platform::Rx::Observable<int> Saved() const override { return saved.AsObservable(); }
    std::optional<SafeLookInfo> Load(int challengeId) const override
    {
        calls.Record("Load", challengeId);
        const auto found = looks.find(challengeId);
        return found != looks.end() ? std::optional<SafeLookInfo>(found->second) : std::nullopt;
    }
    void DeleteSavedLooks() override
    {
        calls.Record("DeleteSavedLooks");
        looks.clear();
    }

    std::map<int, SafeLookInfo> looks;
    Platform::Rx::Subject<int> saved;
    mutable CallLog calls;
};

} // namespace Support::Fakes
