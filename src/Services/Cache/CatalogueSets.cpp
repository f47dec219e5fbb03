/*
 * Gives each stored catalogue set the three answers in which the sets differ: whether saving is
 * on, the storage key of the data and the key of the save time. One macro writes all three from
 * the set's name, and the shared base classes ask for them through virtual calls, as
 * `DictionaryCache::LoadCache` does with `CacheKey`.
 */
#include "Services/Cache/CatalogueSets.h"

#include "Framework/Storage/LocalStorageKeys.h"

namespace Drapo::ApplicationLayer::Cache
{

using Framework::Storage::LocalStorageKeys;

// The name is pasted into every identifier: `Categories` gives `CategoriesData`,
// `EnableCategoriesCache`, `LastSavedCategories` and `LastSavedCategoriesDate`. All of these must
// exist under exactly that spelling, or the build fails. Keep `//` comments out of the body: the
// trailing backslashes would pull the following lines into them.
#define DRAPO_CATALOGUE_SET_KEYS(Name)                                                                           \
    bool Name##Data::SavingActive() const                                                                        \
    {                                                                                                            \
        return Switch(&CacheSavingModel::Enable##Name##Cache);                                                   \
    }                                                                                                            \
    std::string_view Name##Data::CacheKey() const                                                                \
    {                                                                                                            \
        return LocalStorageKeys::Dictionaries::LastSaved##Name;                                                  \
    }                                                                                                            \
    std::string_view Name##Data::SaveTimeKey() const                                                             \
    {                                                                                                            \
        return LocalStorageKeys::Dates::LastSaved##Name##Date;                                                   \
    }

DRAPO_CATALOGUE_SET_KEYS(Categories)
DRAPO_CATALOGUE_SET_KEYS(Clothes)
DRAPO_CATALOGUE_SET_KEYS(Collections)
DRAPO_CATALOGUE_SET_KEYS(Colors)
DRAPO_CATALOGUE_SET_KEYS(HairGroups)
DRAPO_CATALOGUE_SET_KEYS(Levels)
DRAPO_CATALOGUE_SET_KEYS(Makeups)
DRAPO_CATALOGUE_SET_KEYS(SkinTones)
DRAPO_CATALOGUE_SET_KEYS(Stickers)
DRAPO_CATALOGUE_SET_KEYS(Styles)
DRAPO_CATALOGUE_SET_KEYS(TattooCollections)

#undef DRAPO_CATALOGUE_SET_KEYS

} // namespace Drapo::ApplicationLayer::Cache
