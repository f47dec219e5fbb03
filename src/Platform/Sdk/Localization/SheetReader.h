#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Sdk::Localization
{

// A translation sheet as the package imports it.
struct Sheet
{
    struct Term
    {
        std::string Key;
        // One per language column, in the order of `Languages`; none where the row ends before
        // that column.
        std::vector<std::optional<std::string>> Texts;
    };

    // The header's language names, in column order (the columns after "Key"; a column without a
    // name is kept as an empty name, which no language has).
    std::vector<std::string> Languages;
    // In the order of their first row; a key's later row replaces its earlier one.
    std::vector<Term> Terms;
};

// Reads the sheet format of the package: UTF-8 CSV as spreadsheets export it.
//
//   Key,English,French
//   UI/Ok,OK,OK
//   "Common/Of","{0} of {1}","{0} sur {1}"
//   UI/Rules,"Line one
//   line two, with a comma and a ""quote""","..."
//
// - Cells are separated by commas and records by LF or CRLF. A cell that begins with a quote is
//   quoted: it ends at the next lone quote, holds commas and line breaks as they stand and a
//   doubled quote as one quote; after its closing quote comes a comma or the end of the record.
//   A quote inside an unquoted cell is kept as it stands.
// - The first record is the header: its first cell is "Key" (after an optional UTF-8 byte-order
//   mark), the others name the languages. Columns after the first 256 are ignored.
// - Every later record is a term: its key, then its text in each language. An empty key or an
//   empty record is skipped; cells past the last language are ignored; a row that ends early
//   leaves its last languages without a text. A repeated key takes the later row.
// - A text that is not valid UTF-8, ends inside a quoted cell, goes on after a closing quote,
//   holds a cell longer than `MaxCellBytes`, has no "Key" header or no term is not a sheet:
//   `Read` throws FormatException saying which, never quoting the text.
class SheetReader
{
public:
    static constexpr std::size_t MaxCellBytes = 1024 * 1024;
    static constexpr std::size_t MaxLanguageColumns = 256;

    static Sheet Read(std::string_view text);
};

} // namespace Platform::Sdk::Localization
