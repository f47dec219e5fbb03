/*
 * Turns CSV text into a Sheet: a header of language names, then one term per key. Read strips a
 * byte order mark, checks the whole text as UTF-8, and then pulls records from a CsvCursor that
 * moves through the text once. Malformed input ends in a FormatException, so a caller gets a
 * complete sheet or none. Rows may be shorter or longer than the header.
 */
#include "Platform/Sdk/Localization/SheetReader.h"

#include "Platform/Core/Exceptions.h"

#include <unordered_map>

namespace Platform::Sdk::Localization
{

namespace
{

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code points past
// U+10FFFF).
bool IsValidUtf8(std::string_view text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    std::size_t i = 0;
    while (i < size)
    {
        const unsigned char lead = bytes[i];
        if (lead < 0x80)
        {
            ++i;
            continue;
        }
        std::size_t length = 0;
        // Bounds for the second byte, narrowed for four lead bytes. E0 9F BF would be an overlong
        // U+07FF, ED A0 80 the surrogate U+D800, and F4 90 80 80 would be U+110000; F0 below 90 is
        // overlong too.
        unsigned char min = 0x80;
        unsigned char max = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
            length = 2;
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            length = 3;
            if (lead == 0xE0)
                min = 0xA0;
            else if (lead == 0xED)
                max = 0x9F;
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            length = 4;
            if (lead == 0xF0)
                min = 0x90;
            else if (lead == 0xF4)
                max = 0x8F;
        }
        else
            return false;
        // A sequence cut off by the end of the text is refused before its later bytes are read.
        if (size - i < length)
            return false;
        if (bytes[i + 1] < min || bytes[i + 1] > max)
            return false;
        for (std::size_t k = 2; k < length; ++k)
            if (bytes[i + k] < 0x80 || bytes[i + k] > 0xBF)
                return false;
        i += length;
    }
    return true;
}

// Walks the records of a CSV text.
class CsvCursor
{
public:
    // Keeps a view, not a copy, so the text must outlive the cursor.
    explicit CsvCursor(std::string_view text) : _text(text) {}

    // The next record's first `maxCells` cells (the rest are read and dropped); false at the end.
    bool NextRecord(std::vector<std::string>& cells, std::size_t maxCells)
    {
        // A line break at the very end adds no record; a blank line in between is a record with
        // one empty cell.
        if (_pos >= _text.size())
            return false;
        cells.clear();
        std::string cell;
        while (true)
        {
            cell.clear();
            if (_pos < _text.size() && _text[_pos] == '"')
                ReadQuoted(cell);
            else
            {
                // Quotes count just at the start of a cell; in a"b the quote is ordinary text.
                std::size_t end = _text.find_first_of(",\r\n", _pos);
                if (end == std::string_view::npos)
                    end = _text.size();
                Append(cell, _text.substr(_pos, end - _pos));
                _pos = end;
            }
            if (cells.size() < maxCells)
                cells.push_back(std::move(cell));
            if (_pos >= _text.size())
                return true;
            const char separator = _text[_pos++];
            // A comma as the last character still yields a final empty cell, since the loop runs
            // once more at the end.
            if (separator == ',')
                continue;
            // CR LF is one line end; a lone CR or LF ends the record too.
            if (separator == '\r' && _pos < _text.size() && _text[_pos] == '\n')
                ++_pos;
            return true;
        }
    }

private:
    void ReadQuoted(std::string& cell)
    {
        ++_pos;
        while (true)
        {
            const std::size_t quote = _text.find('"', _pos);
            if (quote == std::string_view::npos)
                throw FormatException("The sheet ends inside a quoted cell.");
            Append(cell, _text.substr(_pos, quote - _pos));
            _pos = quote + 1;
            // A doubled quote stands for one: "a""b" is read as the pieces a, a quote, and b. A
            // single quote closes the cell.
            if (_pos < _text.size() && _text[_pos] == '"')
            {
                Append(cell, "\"");
                ++_pos;
                continue;
            }
            break;
        }
        if (_pos < _text.size() && _text[_pos] != ',' && _text[_pos] != '\n' && _text[_pos] != '\r')
            throw FormatException("A quoted cell of the sheet goes on after its closing quote.");
    }

    static void Append(std::string& cell, std::string_view piece)
    {
        // Checked before appending and against the pieces already gathered, so a quoted cell
        // cannot pass the limit bit by bit.
        if (cell.size() + piece.size() > SheetReader::MaxCellBytes)
            throw FormatException("A cell of the sheet is longer than " + std::to_string(SheetReader::MaxCellBytes) +
                                  " bytes.");
        cell.append(piece);
    }

    std::string_view _text;
    std::size_t _pos = 0;
};

} // namespace

Sheet SheetReader::Read(std::string_view text)
{
    // Left in place, the mark would become part of the first cell and the "Key" test would fail.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    // Cells are cut at ASCII characters, which never occur inside a multi-byte sequence, so each
    // cell of a valid text is valid too.
    if (!IsValidUtf8(text))
        throw FormatException("The sheet is not valid UTF-8.");

    CsvCursor cursor(text);
    std::vector<std::string> cells;
    // The extra cell is the key column; languages past MaxLanguageColumns are dropped.
    if (!cursor.NextRecord(cells, MaxLanguageColumns + 1) || cells.empty() || cells.front() != "Key")
        throw FormatException("The text is not a sheet: its first cell is not \"Key\".");

    Sheet sheet;
    sheet.Languages.assign(cells.begin() + 1, cells.end());
    const std::size_t columns = sheet.Languages.size() + 1;
    std::unordered_map<std::string, std::size_t> rowOfKey;
    // Limiting a row to the header's width keeps the index into Texts in range.
    while (cursor.NextRecord(cells, columns))
    {
        // Skips blank lines and rows without a key.
        if (cells.front().empty())
            continue;
        Sheet::Term term;
        term.Texts.resize(sheet.Languages.size());
        // Cells the row lacks stay unset, while an empty cell is stored as an empty text.
        for (std::size_t column = 1; column < cells.size(); ++column)
            term.Texts[column - 1] = std::move(cells[column]);
        term.Key = std::move(cells.front());
        // A repeated key replaces the whole earlier row but keeps its place: rows a, b, a give the
        // third row, then b. The map copies the key, as the term is moved afterwards.
        auto [at, added] = rowOfKey.try_emplace(term.Key, sheet.Terms.size());
        if (added)
            sheet.Terms.push_back(std::move(term));
        else
            sheet.Terms[at->second] = std::move(term);
    }
    if (sheet.Terms.empty())
        throw FormatException("The sheet has no term.");
    return sheet;
}

} // namespace Platform::Sdk::Localization
