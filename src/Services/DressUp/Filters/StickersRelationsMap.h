#pragma once

#include "Api/Cache/ICacheService.h"
#include "Services/DressUp/Filters/BaseRelationsMap.h"
#include "Services/DressUp/Filters/SubjectDto.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

// The facets of the sticker list: subject and location. Subjects are keyed by their text (exact
// comparison), not by the record's subject id, so two subject ids of one text form one option;
// the map numbers the texts 0, 1, 2, ... in the order it meets them.
class StickersRelationsMap final : public BaseRelationsMap
{
public:
    explicit StickersRelationsMap(std::shared_ptr<Cache::ICacheService> cacheService);

    void Add(const Shared::Models::Dressup::Bidirectional::StickerModel& sticker);
    // The id given to the text, or the next one (the number of texts known so far).
    int GetSubjectId(const std::string& subject);
    // Null for an id the map never gave.
    const SubjectDto* GetSubject(int id) const;
    // The location text of the first sticker met at that location; empty for an unknown one.
    std::string GetLocation(int id) const;

    bool CheckId(int itemId, RelationType relationType, int relationId) const override;

private:
    std::shared_ptr<Cache::ICacheService> _cacheService;
    std::unordered_map<std::string, int> _subjectIds;
    std::unordered_map<int, SubjectDto> _subjects;
    std::unordered_map<int, std::string> _locations;
};

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
