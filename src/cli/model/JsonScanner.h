// A scanner of plain JSON documents, the kind a study sends one per line: objects, arrays, numbers,
// texts without escapes and only printable ASCII, true, false, null and whitespace. It gives its
// handler the events the general parser (nlohmann's SAX interface) gives for the same document,
// numbers with the same values and kinds, at a fraction of the cost. Anything else, and anything
// malformed, it leaves to the general parser, which also words the errors.
#pragma once

#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

enum class TScanOutcome {
    Read,     // the whole document, every event taken
    Stopped,  // the handler refused an event
    Beyond,   // not a plain document: the general parser must read it
};

template <class Handler> class TPlainJsonScanner {
  public:
    TScanOutcome Scan(const std::string& text, Handler& handler)
    {
        At = text.data();
        End = At + text.size();
        Open.clear();
        // Each turn reads one value, then the separators and closing brackets after it.
        for (;;) {
            SkipWhitespace();
            if (At == End)
                return TScanOutcome::Beyond;
            bool valueEnded = true;
            switch (*At) {
            case '{':
                ++At;
                if (!handler.start_object(kUnknownSize))
                    return TScanOutcome::Stopped;
                SkipWhitespace();
                if (At != End && *At == '}') {
                    ++At;
                    if (!handler.end_object())
                        return TScanOutcome::Stopped;
                    break;
                }
                Open.push_back('{');
                if (const TScanOutcome k = Key(handler); k != TScanOutcome::Read)
                    return k;
                valueEnded = false;
                break;
            case '[':
                ++At;
                if (!handler.start_array(kUnknownSize))
                    return TScanOutcome::Stopped;
                SkipWhitespace();
                if (At != End && *At == ']') {
                    ++At;
                    if (!handler.end_array())
                        return TScanOutcome::Stopped;
                    break;
                }
                Open.push_back('[');
                valueEnded = false;
                break;
            case '"':
                if (!String())
                    return TScanOutcome::Beyond;
                if (!handler.string(Token))
                    return TScanOutcome::Stopped;
                break;
            case 't':
                if (!Literal("true"))
                    return TScanOutcome::Beyond;
                if (!handler.boolean(true))
                    return TScanOutcome::Stopped;
                break;
            case 'f':
                if (!Literal("false"))
                    return TScanOutcome::Beyond;
                if (!handler.boolean(false))
                    return TScanOutcome::Stopped;
                break;
            case 'n':
                if (!Literal("null"))
                    return TScanOutcome::Beyond;
                if (!handler.null())
                    return TScanOutcome::Stopped;
                break;
            default:
                if (const TScanOutcome n = Number(handler); n != TScanOutcome::Read)
                    return n;
                break;
            }
            if (!valueEnded)
                continue;
            // After a value: a comma and the next value, or brackets closing.
            for (;;) {
                SkipWhitespace();
                if (Open.empty())
                    return At == End ? TScanOutcome::Read : TScanOutcome::Beyond;
                if (At == End)
                    return TScanOutcome::Beyond;
                const char c = *At++;
                if (c == ',') {
                    if (Open.back() == '{')
                        if (const TScanOutcome k = Key(handler); k != TScanOutcome::Read)
                            return k;
                    break;
                }
                if (c != (Open.back() == '{' ? '}' : ']'))
                    return TScanOutcome::Beyond;
                Open.pop_back();
                if (!(c == '}' ? handler.end_object() : handler.end_array()))
                    return TScanOutcome::Stopped;
            }
        }
    }

  private:
    static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);  // as the parser says

    const char* At = nullptr;
    const char* End = nullptr;
    std::string Open;   // the brackets open, innermost last
    std::string Token;  // the text of the last key, text or number read

    void SkipWhitespace()
    {
        while (At != End && (*At == ' ' || *At == '\t' || *At == '\n' || *At == '\r'))
            ++At;
    }

    bool Literal(const char* word)
    {
        for (; *word; ++word, ++At)
            if (At == End || *At != *word)
                return false;
        return true;
    }

    // A text from its opening quote: printable ASCII only, no escapes (those need decoding).
    bool String()
    {
        const char* first = ++At;
        for (; At != End; ++At) {
            const unsigned char c = static_cast<unsigned char>(*At);
            if (c == '"') {
                Token.assign(first, At++);
                return true;
            }
            if (c < 0x20 || c == '\\' || c >= 0x80)
                return false;
        }
        return false;
    }

    // A member's name and its colon.
    TScanOutcome Key(Handler& handler)
    {
        SkipWhitespace();
        if (At == End || *At != '"' || !String())
            return TScanOutcome::Beyond;
        if (!handler.key(Token))
            return TScanOutcome::Stopped;
        SkipWhitespace();
        if (At == End || *At != ':')
            return TScanOutcome::Beyond;
        ++At;
        return TScanOutcome::Read;
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // A number by the JSON grammar. Without a fraction or an exponent it is a signed whole number
    // when it has a minus sign, an unsigned one when not, and a float when beyond its type; the
    // float is what std::strtold makes of the token, as the general parser converts it.
    TScanOutcome Number(Handler& handler)
    {
        const char* first = At;
        const bool negative = *At == '-';
        if (negative)
            ++At;
        if (At == End || !IsDigit(*At))
            return TScanOutcome::Beyond;
        std::uint64_t magnitude = 0;
        bool overflow = false;
        if (*At == '0') {
            ++At;
        } else {
            for (; At != End && IsDigit(*At); ++At) {
                const auto digit = static_cast<std::uint64_t>(*At - '0');
                overflow = overflow || magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10;
                magnitude = magnitude * 10 + digit;
            }
        }
        bool whole = true;
        if (At != End && *At == '.') {
            whole = false;
            if (++At == End || !IsDigit(*At))
                return TScanOutcome::Beyond;
            while (At != End && IsDigit(*At))
                ++At;
        }
        if (At != End && (*At == 'e' || *At == 'E')) {
            whole = false;
            if (++At != End && (*At == '+' || *At == '-'))
                ++At;
            if (At == End || !IsDigit(*At))
                return TScanOutcome::Beyond;
            while (At != End && IsDigit(*At))
                ++At;
        }
        if (whole && !overflow) {
            constexpr auto kMostNegative =
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + 1;
            if (!negative)
                return handler.number_unsigned(magnitude) ? TScanOutcome::Read : TScanOutcome::Stopped;
            if (magnitude <= kMostNegative) {
                // Negated in unsigned arithmetic: the most negative value has no positive counterpart.
                const auto n = static_cast<std::int64_t>(0 - magnitude);
                return handler.number_integer(n) ? TScanOutcome::Read : TScanOutcome::Stopped;
            }
        }
        // The general parser writes the locale's decimal point into the token it converts and hands
        // on; only with a point are the two alike.
        const char* point = std::localeconv()->decimal_point;
        if (point != nullptr && *point != '.')
            return TScanOutcome::Beyond;
        Token.assign(first, At);
        char* stop = nullptr;
        const long double x = std::strtold(Token.c_str(), &stop);
        if (stop != Token.c_str() + Token.size() || !std::isfinite(x))
            return TScanOutcome::Beyond;  // the parser names a number beyond every type
        return handler.number_float(x, Token) ? TScanOutcome::Read : TScanOutcome::Stopped;
    }
};
