// Wire records read from JSON: a catalogue item, the start-up reply, the language reply and an
// analytics event (input: one byte choosing the record, then the text). A text reads as the
// record or is refused with JsonException; a record read and written in either dialect (declared
// names, the hub's camel case) reads back to the same text.

#include "Drapo/Shared/Models/Dressup/Bidirectional/ShortClothesModel.h"
#include "Drapo/Shared/Models/Users/Requests/AnalyticsEventModel.h"
#include "Drapo/Shared/Models/Users/Responses/InitializationResponse.h"
#include "Drapo/Shared/Models/Users/Responses/UpdateLanguageResponse.h"
#include "Platform/Text/Json.h"
#include "Support/FuzzSupport.h"

#include <string>

namespace
{

using Platform::Text::JsonOptions;
namespace Json = Platform::Text::Json;

template <typename T>
void ReadWriteRead(std::string_view text)
{
    T record;
    try
    {
        record = Json::Deserialize<T>(text);
    }
    catch (const Platform::Text::JsonException&)
    {
        return;
    }
    for (JsonOptions options : {JsonOptions::Declared(), JsonOptions::Hub()})
    {
        const std::string written = Json::Serialize(record, options);
        std::string again;
        try
        {
            again = Json::Serialize(Json::Deserialize<T>(written), options);
        }
        catch (const Platform::Text::JsonException&)
        {
            Fuzz::Fail("a record read and written does not read again");
        }
        Fuzz::Require(again == written, "a record read and written reads back to another text");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    const std::string_view text = Fuzz::AsText(data + 1, size - 1);
    using namespace Drapo::Shared::Models;
    switch (data[0] % 4)
    {
    case 0:
        ReadWriteRead<Dressup::Bidirectional::ShortClothesModel>(text);
        break;
    case 1:
        ReadWriteRead<Users::Responses::InitializationResponse>(text);
        break;
    case 2:
        ReadWriteRead<Users::Responses::UpdateLanguageResponse>(text);
        break;
    default:
        ReadWriteRead<Users::Requests::AnalyticsEventModel>(text);
        break;
    }
    return 0;
}
