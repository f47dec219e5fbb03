/*
 * Checks that a text is exactly one JSON value in well-formed UTF-8, without building anything
 * from it. A single cursor moves forward through the text: Value looks at the first byte and picks
 * the reader for that kind, and Object and Array call Value again for their contents. Each reader
 * leaves the cursor just after what it accepted. The first false ends the whole check, so the
 * cursor's position no longer matters after a failure.
 */
#include "Platform/Net/JsonSyntax.h"

#include <cstddef>
#include <cstdint>

namespace Platform::Net
{

namespace
{

// Bytes that a string may hold as they are: printable ASCII but the quote and the backslash.
struct PlainStringBytes
{
    bool plain[256] = {};
    constexpr PlainStringBytes()
    {
        // Bytes from 0x80 up stay false, which sends them to the UTF-8 check instead of the fast
        // loop.
        for (int c = 0x20; c < 0x80; ++c)
            plain[c] = c != '"' && c != '\\';
    }
};
constexpr PlainStringBytes Plain;

class Validator
{
public:
    explicit Validator(std::string_view text) : _p(text.data()), _end(text.data() + text.size()) {}

    bool Run()
    {
        SkipBlanks();
        if (!Value(0))
            return false;
        SkipBlanks();
        // Anything left after the value fails the text: "1 2" stops at the 2.
        return _p == _end;
    }

private:
    // Bounds the recursion, so deeply nested input cannot exhaust the stack: 512 arrays inside one
    // another pass, and the 513th fails.
    static constexpr int MaxDepth = 512;

    void SkipBlanks()
    {
        while (_p < _end && (*_p == ' ' || *_p == '\t' || *_p == '\n' || *_p == '\r'))
            ++_p;
    }

    bool Literal(std::string_view word)
    {
        // The length is compared first, so the view never reaches past the end. Only the word
        // itself is matched: "truex" passes here and fails in the caller, which finds the x.
        if (static_cast<size_t>(_end - _p) < word.size() || std::string_view(_p, word.size()) != word)
            return false;
        _p += word.size();
        return true;
    }

    // Expects blanks to be skipped already. Only objects and arrays raise the depth.
    bool Value(int depth)
    {
        // Also where an empty or all-blank text fails.
        if (_p >= _end)
            return false;
        switch (*_p)
        {
        case '{':
            return Object(depth + 1);
        case '[':
            return Array(depth + 1);
        case '"':
            return String();
        case 't':
            return Literal("true");
        case 'f':
            return Literal("false");
        case 'n':
            return Literal("null");
        default:
            // Number also turns down every byte that can start no value.
            return Number();
        }
    }

    bool Object(int depth)
    {
        if (depth > MaxDepth)
            return false;
        ++_p;
        SkipBlanks();
        if (_p < _end && *_p == '}')
            return ++_p, true;
        while (true)
        {
            SkipBlanks();
            if (_p >= _end || *_p != '"' || !String())
                return false;
            SkipBlanks();
            if (_p >= _end || *_p != ':')
                return false;
            ++_p;
            SkipBlanks();
            if (!Value(depth))
                return false;
            SkipBlanks();
            if (_p >= _end)
                return false;
            if (*_p == '}')
                return ++_p, true;
            if (*_p != ',')
                return false;
            // After a comma the loop demands another key, so {"a":1,} fails at the brace.
            ++_p;
        }
    }

    bool Array(int depth)
    {
        if (depth > MaxDepth)
            return false;
        ++_p;
        SkipBlanks();
        if (_p < _end && *_p == ']')
            return ++_p, true;
        while (true)
        {
            SkipBlanks();
            if (!Value(depth))
                return false;
            SkipBlanks();
            if (_p >= _end)
                return false;
            if (*_p == ']')
                return ++_p, true;
            if (*_p != ',')
                return false;
            // A value must follow the comma: in [1,] the closing bracket reaches Number, which
            // refuses it.
            ++_p;
        }
    }

    static bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

    bool String()
    {
        ++_p; // opening quote
        while (_p < _end)
        {
            // The common run of plain bytes first, in one tight loop.
            while (_end - _p >= 4 && Plain.plain[static_cast<unsigned char>(_p[0])] &&
                   Plain.plain[static_cast<unsigned char>(_p[1])] && Plain.plain[static_cast<unsigned char>(_p[2])] &&
                   Plain.plain[static_cast<unsigned char>(_p[3])])
                _p += 4;
            // The fast loop can stop exactly at the end, so this must come before the next byte is
            // read.
            if (_p >= _end)
                return false;
            auto c = static_cast<unsigned char>(*_p);
            if (c == '"')
                return ++_p, true;
            if (c < 0x20)
                return false;
            if (c == '\\')
            {
                if (++_p >= _end)
                    return false;
                char e = *_p;
                if (e == 'u')
                {
                    // The cursor stands on the u, so five bytes are needed: the u and four hex
                    // digits.
                    if (_end - _p < 5 || !IsHex(_p[1]) || !IsHex(_p[2]) || !IsHex(_p[3]) || !IsHex(_p[4]))
                        return false;
                    _p += 5;
                    continue;
                }
                if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't')
                    return false;
                ++_p;
                continue;
            }
            // Takes plain bytes one at a time when fewer than four are left or a special byte is
            // among the next four.
            if (c < 0x80)
            {
                ++_p;
                continue;
            }
            if (!Utf8Sequence())
                return false;
        }
        return false;
    }

    // One multi-byte UTF-8 sequence: no overlong form, no surrogate, nothing above U+10FFFF.
    bool Utf8Sequence()
    {
        auto byte = [&](std::ptrdiff_t i) { return static_cast<unsigned char>(_p[i]); };
        auto continuation = [&](std::ptrdiff_t i) { return (byte(i) & 0xC0) == 0x80; };
        unsigned char c = byte(0);
        std::ptrdiff_t left = _end - _p;
        // Starts at C2 because C0 and C1 could only begin overlong forms of ASCII. A stray
        // continuation byte, 80 to BF, matches no range and fails at the end.
        if (c >= 0xC2 && c <= 0xDF)
        {
            if (left < 2 || !continuation(1))
                return false;
            _p += 2;
            return true;
        }
        if (c >= 0xE0 && c <= 0xEF)
        {
            if (left < 3 || !continuation(1) || !continuation(2))
                return false;
            // After E0, a second byte below A0 would be overlong; after ED, one above 9F would be
            // a surrogate: ED A0 80 would decode to U+D800.
            if ((c == 0xE0 && byte(1) < 0xA0) || (c == 0xED && byte(1) > 0x9F))
                return false;
            _p += 3;
            return true;
        }
        if (c >= 0xF0 && c <= 0xF4)
        {
            if (left < 4 || !continuation(1) || !continuation(2) || !continuation(3))
                return false;
            // After F0, a second byte below 90 would be overlong; F4 90 80 80 would be U+110000,
            // one past the last code point.
            if ((c == 0xF0 && byte(1) < 0x90) || (c == 0xF4 && byte(1) > 0x8F))
                return false;
            _p += 4;
            return true;
        }
        return false;
    }

    bool Digits()
    {
        const char* start = _p;
        while (_p < _end && *_p >= '0' && *_p <= '9')
            ++_p;
        // False when there was no digit at all, which is how "1." and "1e+" fail.
        return _p > start;
    }

    bool Number()
    {
        if (_p < _end && *_p == '-')
            ++_p;
        if (_p >= _end)
            return false;
        // A leading zero stands alone: in "01" the number ends after the 0, and the caller then
        // fails on the 1.
        if (*_p == '0')
            ++_p;
        else if (*_p < '1' || *_p > '9' || !Digits())
            return false;
        if (_p < _end && *_p == '.')
        {
            ++_p;
            if (!Digits())
                return false;
        }
        if (_p < _end && (*_p == 'e' || *_p == 'E'))
        {
            ++_p;
            if (_p < _end && (*_p == '+' || *_p == '-'))
                ++_p;
            if (!Digits())
                return false;
        }
        return true;
    }

    const char* _p;
    const char* _end;
};

} // namespace

bool IsValidJson(std::string_view text)
{
    return Validator(text).Run();
}

} // namespace Platform::Net
