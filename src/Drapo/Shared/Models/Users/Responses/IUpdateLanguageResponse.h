/*
 * Gives code one way to read and replace language-dependent data, whichever reply record holds it.
 * The abstract interface declares a getter and a setter for each part, and the template under it
 * implements them all for a record that derives from it. A call goes through the interface to the
 * template, which casts itself to the record and uses the member of that name. The data stays in
 * the record, so the interface and the template have no fields of their own.
 */
#pragma once

#include "Drapo/Shared/Models/Dressup/Bidirectional/CategoryModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/CollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/ColorModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/HairGroupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/MakeupModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/SkinToneResponse.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StickerModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/StyleModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooCollectionModel.h"
#include "Drapo/Shared/Models/Dressup/Bidirectional/TattooLocationModel.h"
#include "Drapo/Shared/Models/Rewards/Responses/StarPassDataModel.h"
#include "Drapo/Shared/Models/Users/Responses/SpecialOffersResponse.h"

#include <utility>
#include <vector>

namespace Drapo::Shared::Models::Users::Responses
{

// The common view of the two replies that carry language-dependent data. The accessors carry a
// "Get" because the records hold these values as members of the same name.
class IUpdateLanguageResponse
{
public:
    // Virtual, so deleting a record through a pointer to this interface also runs the record's own
    // destructor.
    virtual ~IUpdateLanguageResponse() = default;

    // The getters return references into the object, so a result must not outlive it. A reference
    // also cannot express a missing list, which means callers get a vector in every case.
    virtual const std::vector<Dressup::Bidirectional::CategoryModel>& GetCategories() const = 0;
    // The setters take their argument by value, so a caller can move a list in and avoid a copy.
    virtual void SetCategories(std::vector<Dressup::Bidirectional::CategoryModel> value) = 0;
    virtual const std::vector<Dressup::Bidirectional::MakeupModel>& GetMakeups() const = 0;
    virtual void SetMakeups(std::vector<Dressup::Bidirectional::MakeupModel> value) = 0;
    virtual const std::vector<Dressup::Bidirectional::HairGroupModel>& GetHairGroups() const = 0;
    virtual void SetHairGroups(std::vector<Dressup::Bidirectional::HairGroupModel> value) = 0;
    virtual const std::vector<Dressup::Bidirectional::StickerModel>& GetStickers() const = 0;
    virtual void SetStickers(std::vector<Dressup::Bidirectional::StickerModel> value) = 0;
    virtual const std::vector<Dressup::Bidirectional::SkinToneResponse>& GetSkinTones() const = 0;
    virtual void SetSkinTones(std::vector<Dressup::Bidirectional::SkinToneResponse> value) = 0;
    virtual const std::vector<Dressup::Bidirectional::CollectionModel>& GetCollections() const = 0;
    virtual void SetCollections(std::vector<Dressup::Bidirectional::CollectionModel> value) = 0;
    virtual const std::vector<Dressup::Bidirectional::ColorModel>& GetColors() const = 0;
    virtual void SetColors(std::vector<Dressup::Bidirectional::ColorModel> value) = 0;
    virtual const std::vector<Dressup::Bidirectional::StyleModel>& GetStyles() const = 0;
    virtual void SetStyles(std::vector<Dressup::Bidirectional::StyleModel> value) = 0;
    virtual const std::vector<Dressup::Bidirectional::TattooCollectionModel>&
    GetTattooCollections() const = 0;
    virtual void SetTattooCollections(std::vector<Dressup::Bidirectional::TattooCollectionModel> value) = 0;
    virtual const std::vector<Dressup::Bidirectional::TattooLocationModel>& GetTattooLocations() const = 0;
    virtual void SetTattooLocations(std::vector<Dressup::Bidirectional::TattooLocationModel> value) = 0;
    // A single record and not a list, as is the special-offers part below.
    virtual const Rewards::Responses::StarPassDataModel& GetStarPassData() const = 0;
    virtual void SetStarPassData(Rewards::Responses::StarPassDataModel value) = 0;
    virtual const Responses::SpecialOffersResponse& GetSpecialOffers() const = 0;
    virtual void SetSpecialOffers(Responses::SpecialOffersResponse value) = 0;

protected:
    // Protected, so only derived classes can construct or copy this part, and a copy through the
    // interface cannot slice a record. The default constructor has to be spelled out because
    // declaring the copy constructor suppresses the implicit one.
    IUpdateLanguageResponse() = default;
    IUpdateLanguageResponse(const IUpdateLanguageResponse&) = default;
    // With the copy operations declared there are no implicit moves, so moving a record copies
    // this base part. That costs no data, as the interface has no fields.
    IUpdateLanguageResponse& operator=(const IUpdateLanguageResponse&) = default;
};

// The accessors of `IUpdateLanguageResponse` over the members of the same name of `Record`, so
// each reply that carries the language-dependent data lists them once, as its own members.
template <typename Record> class UpdateLanguageResponseAccessors : public IUpdateLanguageResponse
{
public:
    // Marked final like the other accessors, so a record supplies members and cannot override how
    // they are reached.
    const std::vector<Dressup::Bidirectional::CategoryModel>& GetCategories() const final
    {
        // The member must be the vector itself or convert to a reference to it; a conversion that
        // yields a vector by value would leave the returned reference dangling.
        return Self().Categories;
    }
    void SetCategories(std::vector<Dressup::Bidirectional::CategoryModel> value) final
    {
        // Replaces the whole list and does not merge, so element references or iterators taken
        // earlier through the getter must not be used afterwards.
        Self().Categories = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::MakeupModel>& GetMakeups() const final
    {
        // The name is looked up in Record when this body is instantiated, so a record without a
        // Makeups member fails to compile there.
        return Self().Makeups;
    }
    void SetMakeups(std::vector<Dressup::Bidirectional::MakeupModel> value) final
    {
        Self().Makeups = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::HairGroupModel>& GetHairGroups() const final
    {
        return Self().HairGroups;
    }
    void SetHairGroups(std::vector<Dressup::Bidirectional::HairGroupModel> value) final
    {
        Self().HairGroups = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::StickerModel>& GetStickers() const final
    {
        return Self().Stickers;
    }
    void SetStickers(std::vector<Dressup::Bidirectional::StickerModel> value) final
    {
        Self().Stickers = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::SkinToneResponse>& GetSkinTones() const final
    {
        return Self().SkinTones;
    }
    void SetSkinTones(std::vector<Dressup::Bidirectional::SkinToneResponse> value) final
    {
        Self().SkinTones = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::CollectionModel>& GetCollections() const final
    {
        return Self().Collections;
    }
    void SetCollections(std::vector<Dressup::Bidirectional::CollectionModel> value) final
    {
        Self().Collections = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::ColorModel>& GetColors() const final { return Self().Colors; }
    void SetColors(std::vector<Dressup::Bidirectional::ColorModel> value) final
    {
        Self().Colors = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::StyleModel>& GetStyles() const final { return Self().Styles; }
    void SetStyles(std::vector<Dressup::Bidirectional::StyleModel> value) final
    {
        Self().Styles = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::TattooCollectionModel>& GetTattooCollections() const final
    {
        // Tattoo collections and tattoo locations are separate members, and replacing one leaves
        // the other as it was.
        return Self().TattooCollections;
    }
    void SetTattooCollections(std::vector<Dressup::Bidirectional::TattooCollectionModel> value) final
    {
        Self().TattooCollections = std::move(value);
    }
    const std::vector<Dressup::Bidirectional::TattooLocationModel>& GetTattooLocations() const final
    {
        return Self().TattooLocations;
    }
    void SetTattooLocations(std::vector<Dressup::Bidirectional::TattooLocationModel> value) final
    {
        Self().TattooLocations = std::move(value);
    }
    // Returns the record's member by reference, under the same rule as the lists: no temporary may
    // arise on the way.
    const Rewards::Responses::StarPassDataModel& GetStarPassData() const final { return Self().StarPassData; }
    void SetStarPassData(Rewards::Responses::StarPassDataModel value) final
    {
        Self().StarPassData = std::move(value);
    }
    const Responses::SpecialOffersResponse& GetSpecialOffers() const final { return Self().SpecialOffers; }
    void SetSpecialOffers(Responses::SpecialOffersResponse value) final
    {
        // Uses the member name SpecialOffers, so a record that names it differently, as
        // ClientServicesDataModel does, would not fit this template.
        Self().SpecialOffers = std::move(value);
    }

protected:
    // Protected, because the template is only useful as a base: Self() needs a Record around this
    // object.
    UpdateLanguageResponseAccessors() = default;
    UpdateLanguageResponseAccessors(const UpdateLanguageResponseAccessors&) = default;
    UpdateLanguageResponseAccessors& operator=(const UpdateLanguageResponseAccessors&) = default;

private:
    // Valid only when Record derives from UpdateLanguageResponseAccessors<Record>, for example
    // struct R : UpdateLanguageResponseAccessors<R>. The cast is not checked at run time, so
    // passing some other record type as the argument would give undefined behaviour.
    Record& Self() { return static_cast<Record&>(*this); }
    // The const overload serves the getters; inside a const method *this is const, and casting it
    // to a plain Record& would not compile.
    const Record& Self() const { return static_cast<const Record&>(*this); }
};

} // namespace Drapo::Shared::Models::Users::Responses
