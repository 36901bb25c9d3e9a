// A scanner of plain JSON documents, the kind a study sends one per line: objects, arrays, numbers,
// texts without escapes and only printable ASCII, true, false, null and whitespace. It gives its
// handler the events the general parser (nlohmann's SAX interface) gives for the same document,
// numbers with the same values and kinds, at a fraction of the cost; keys and the text of a float
// come as views into the document. Anything else, and anything
// malformed, it leaves to the general parser, which also words the errors.
#pragma once

#include <array>
#include <bit>
#include <clocale>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

enum class TScanOutcome {
    Read,     // the whole document, every event taken
    Stopped,  // the handler refused an event
    Beyond,   // not a plain document: the general parser must read it
};

// The long double nearest to ±significand * 10^exponent (ties to even), when the significand is at
// most 19 digits and |exponent| at most 19: the quotient or product of two integers of 64 bits,
// rounded once, needs no more than 128-bit integer arithmetic. That is the value std::strtold
// gives, found without its general multi-precision machinery. Only for the x87 extended format;
// false elsewhere and beyond those limits.
inline bool ExactDecimal(bool negative, std::uint64_t significand, int exponent, long double& out)
{
#if defined(__x86_64__) || defined(__i386__)
    if constexpr (std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384) {
        using U128 = unsigned __int128;
        constexpr std::uint64_t kTopBit = std::uint64_t{1} << 63;
        std::uint64_t mantissa = 0;  // with its top bit set, the value being mantissa * 2^scale
        int scale = 0;
        bool up = false;  // whether the truncated mantissa is rounded up
        if (significand == 0) {
            out = negative ? -0.0L : 0.0L;
            return true;
        }
        if (exponent < -19 || exponent > 19)
            return false;
        std::uint64_t power = 1;
        for (int i = exponent < 0 ? -exponent : exponent; i > 0; --i)
            power *= 10;
        if (exponent >= 0) {
            const U128 n = static_cast<U128>(significand) * power;
            const auto high = static_cast<std::uint64_t>(n >> 64);
            const int bits =
                high ? 128 - std::countl_zero(high) : 64 - std::countl_zero(static_cast<std::uint64_t>(n));
            if (bits <= 64) {
                mantissa = static_cast<std::uint64_t>(n) << (64 - bits);
                scale = bits - 64;
            } else {
                const int dropped = bits - 64;
                mantissa = static_cast<std::uint64_t>(n >> dropped);
                scale = dropped;
                const U128 rest = n & ((static_cast<U128>(1) << dropped) - 1);
                const U128 half = static_cast<U128>(1) << (dropped - 1);
                up = rest > half || (rest == half && (mantissa & 1));
            }
        } else {
            // significand << shift over 10^-exponent has 64 or 65 bits.
            const int shift = 64 + (64 - std::countl_zero(power)) - (64 - std::countl_zero(significand));
            const U128 n = static_cast<U128>(significand) << shift;
            U128 quotient = n / power;
            const auto remainder = static_cast<std::uint64_t>(n - quotient * power);
            scale = -shift;
            if (quotient >> 64) {
                const bool odd = quotient & 1;
                quotient >>= 1;
                ++scale;
                up = odd && (remainder != 0 || (quotient & 1));
            } else {
                const U128 twice = static_cast<U128>(remainder) * 2;
                up = twice > power || (twice == power && (quotient & 1));
            }
            mantissa = static_cast<std::uint64_t>(quotient);
        }
        if (up && ++mantissa == 0) {
            mantissa = kTopBit;
            ++scale;
        }
        // The x87 layout: the 64-bit mantissa with its integer bit, then sign and biased exponent.
        const auto signAndExponent =
            static_cast<std::uint16_t>((negative ? 0x8000 : 0) | (16383 + 63 + scale));
        unsigned char bytes[sizeof(long double)] = {};
        std::memcpy(bytes, &mantissa, sizeof mantissa);
        std::memcpy(bytes + sizeof mantissa, &signAndExponent, sizeof signAndExponent);
        std::memcpy(&out, bytes, sizeof out);
        return true;
    }
#endif
    return false;
}

template <class Handler> class TPlainJsonScanner {
  public:
    TScanOutcome Scan(const std::string& text, Handler& handler)
    {
        At = text.data();
        End = At + text.size();
        Depth = 0;
        Point = 0;
        // Each turn reads one value, then the separators and closing brackets after it.
        for (;;) {
            SkipWhitespace();
            if (At == End)
                return TScanOutcome::Beyond;
            bool valueEnded = true;
            switch (*At) {
            case '{':
                if (Depth == Open.size())
                    return TScanOutcome::Beyond;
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
                Open[Depth++] = '{';
                if (const TScanOutcome k = Key(handler); k != TScanOutcome::Read)
                    return k;
                valueEnded = false;
                break;
            case '[':
                if (Depth == Open.size())
                    return TScanOutcome::Beyond;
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
                Open[Depth++] = '[';
                valueEnded = false;
                break;
            case '"':
                if (!String())
                    return TScanOutcome::Beyond;
                Token.assign(Text);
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
                if (Depth == 0)
                    return At == End ? TScanOutcome::Read : TScanOutcome::Beyond;
                if (At == End)
                    return TScanOutcome::Beyond;
                const char c = *At++;
                if (c == ',') {
                    if (Open[Depth - 1] == '{')
                        if (const TScanOutcome k = Key(handler); k != TScanOutcome::Read)
                            return k;
                    break;
                }
                if (c != (Open[Depth - 1] == '{' ? '}' : ']'))
                    return TScanOutcome::Beyond;
                --Depth;
                if (!(c == '}' ? handler.end_object() : handler.end_array()))
                    return TScanOutcome::Stopped;
            }
        }
    }

  private:
    static constexpr std::size_t kUnknownSize = static_cast<std::size_t>(-1);  // as the parser says

    static constexpr int kExactDigits = 19;  // decimal digits that always fit 64 bits

    const char* At = nullptr;
    const char* End = nullptr;
    char Point = 0;  // the locale's decimal point, looked up once a document when a float needs it
    std::array<char, 32> Open{};  // the brackets open, innermost last; deeper is left to the parser
    std::size_t Depth = 0;
    std::string_view Text;  // the last text or key read, in the document
    std::string Token;      // the text of a value or number as the handler takes it

    void SkipWhitespace()
    {
        while (At != End && static_cast<unsigned char>(*At) <= ' ' &&
               (*At == ' ' || *At == '\t' || *At == '\n' || *At == '\r'))
            ++At;
    }

    bool Literal(const char* word)
    {
        for (; *word; ++word, ++At)
            if (At == End || *At != *word)
                return false;
        return true;
    }

    // The bytes a plain text holds as they are: printable ASCII but the quote and the backslash.
    static constexpr std::array<bool, 256> kPlainBytes = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c)
            plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return plain;
    }();

    // A text from its opening quote; escapes, which need decoding, are left to the parser.
    bool String()
    {
        const char* first = ++At;
        while (At != End && kPlainBytes[static_cast<unsigned char>(*At)])
            ++At;
        if (At == End || *At != '"')
            return false;
        Text = std::string_view(first, static_cast<std::size_t>(At++ - first));
        return true;
    }

    // A member's name and its colon.
    TScanOutcome Key(Handler& handler)
    {
        SkipWhitespace();
        if (At == End || *At != '"' || !String())
            return TScanOutcome::Beyond;
        if (!handler.key(Text))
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
        // The whole part; up to 19 digits cannot overflow, a 20th may.
        std::uint64_t magnitude = 0;
        bool overflow = false;
        int significant = 0;  // the digits in `magnitude`, leading zeros not counted
        if (*At == '0') {
            ++At;
        } else {
            const char* safeEnd = End - At > kExactDigits ? At + kExactDigits : End;
            for (; At != safeEnd && IsDigit(*At); ++At, ++significant)
                magnitude = magnitude * 10 + static_cast<std::uint64_t>(*At - '0');
            for (; At != End && IsDigit(*At); ++At, ++significant) {
                const auto digit = static_cast<std::uint64_t>(*At - '0');
                overflow = overflow || magnitude > (std::numeric_limits<std::uint64_t>::max() - digit) / 10;
                magnitude = magnitude * 10 + digit;
            }
        }
        bool whole = true;
        int fraction = 0;  // the fraction's digits in `magnitude`
        if (At != End && *At == '.') {
            whole = false;
            if (++At == End || !IsDigit(*At))
                return TScanOutcome::Beyond;
            for (; At != End && IsDigit(*At); ++At) {
                if (significant >= kExactDigits) {
                    significant = kExactDigits + 1;  // too many for the exact conversion
                    continue;
                }
                magnitude = magnitude * 10 + static_cast<std::uint64_t>(*At - '0');
                significant += magnitude != 0;
                ++fraction;
            }
        }
        int exponent = 0;
        if (At != End && (*At == 'e' || *At == 'E')) {
            whole = false;
            bool down = false;
            if (++At != End && (*At == '+' || *At == '-'))
                down = *At++ == '-';
            if (At == End || !IsDigit(*At))
                return TScanOutcome::Beyond;
            for (; At != End && IsDigit(*At); ++At)
                exponent = exponent > 99999 ? exponent : exponent * 10 + (*At - '0');
            exponent = down ? -exponent : exponent;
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
        if (Point == 0) {
            const char* point = std::localeconv()->decimal_point;
            Point = point == nullptr ? '.' : *point;
        }
        if (Point != '.')
            return TScanOutcome::Beyond;
        const std::string_view token(first, static_cast<std::size_t>(At - first));
        long double x = 0;
        if (significant > kExactDigits || whole ||
            !ExactDecimal(negative, magnitude, exponent - fraction, x)) {
            Token.assign(token);
            char* stop = nullptr;
            x = std::strtold(Token.c_str(), &stop);
            if (stop != Token.c_str() + Token.size() || !std::isfinite(x))
                return TScanOutcome::Beyond;  // the parser names a number beyond every type
        }
        return handler.number_float(x, token) ? TScanOutcome::Read : TScanOutcome::Stopped;
    }
};
