/*
 * Files stickers under two facets, subject and location, and keeps the texts needed to display
 * those options. A subject's option id comes from this map's own numbering, so it has meaning only
 * within this instance, whereas a location uses the id on the record. `Add` fills the text tables
 * before it records the relations, and `CheckId` turns a subject id back into its text to compare
 * it with the cached sticker.
 */
#include "Services/DressUp/Filters/StickersRelationsMap.h"

#include <array>

namespace Drapo::ApplicationLayer::DressUpServices::Filters
{

StickersRelationsMap::StickersRelationsMap(std::shared_ptr<Cache::ICacheService> cacheService)
    : _cacheService(std::move(cacheService))
{
}

int StickersRelationsMap::GetSubjectId(const std::string& subject)
{
    // The size is read before the insertion, so with two texts known a third gets 2. A known text
    // keeps its number, as `try_emplace` leaves an existing entry alone. Ids stay unique because
    // entries are never erased.
    auto [at, added] = _subjectIds.try_emplace(subject, static_cast<int>(_subjectIds.size()));
    return at->second;
}

void StickersRelationsMap::Add(const Shared::Models::Dressup::Bidirectional::StickerModel& sticker)
{
    const std::string& subject = sticker.Subject;
    const int subjectId = GetSubjectId(subject);
    // Later stickers with the same text or location change nothing here: the first one's sort key
    // and location text stay.
    _subjects.try_emplace(subjectId, SubjectDto{subjectId, sticker.SubjectOrderId, subject});
    _locations.try_emplace(sticker.LocationId, static_cast<const std::string&>(sticker.Location));

    AddRelation(RelationType::Subject, subjectId, sticker.Id,
                std::array{RelatedOption{RelationType::Location, sticker.LocationId}});
    AddRelation(RelationType::Location, sticker.LocationId, sticker.Id,
                std::array{RelatedOption{RelationType::Subject, subjectId}});
}

const SubjectDto* StickersRelationsMap::GetSubject(int id) const
{
    auto at = _subjects.find(id);
    // The pointer stays valid while the map grows, since `unordered_map` does not move its
    // elements on rehash.
    return at == _subjects.end() ? nullptr : &at->second;
}

std::string StickersRelationsMap::GetLocation(int id) const
{
    auto at = _locations.find(id);
    return at == _locations.end() ? std::string() : at->second;
}

bool StickersRelationsMap::CheckId(int itemId, RelationType relationType, int relationId) const
{
    auto sticker = _cacheService->GetStickerById(itemId);
    if (!sticker)
        return false;
    switch (relationType)
    {
    case RelationType::Location:
        return sticker->LocationId == relationId;
    case RelationType::Subject: {
        const SubjectDto* subject = GetSubject(relationId);
        // The record does not carry this map's number, so the texts are compared. An id that was
        // never given has no subject and matches nothing.
        return subject && static_cast<const std::string&>(sticker->Subject) == subject->Name;
    }
    default:
        return false;
    }
}

} // namespace Drapo::ApplicationLayer::DressUpServices::Filters
