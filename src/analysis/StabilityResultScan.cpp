// A result that overflowed to infinity is neither a number nor "N.A.": it is reported as the
// floating-point overflow it is. Finite operands give an infinity only through an overflow or a
// division by zero, both of which leave their flag: the results are scanned only when a stage left
// one of those flags or an input is itself infinite.
#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "analysis/StabilityStages.h"

namespace stability {

namespace {

// Infinity by its bits where Real is the x87 extended format (no floating-point load of the
// many NaN results); the library test elsewhere.
bool IsInfinite(const Real& v)
{
    if constexpr (std::numeric_limits<Real>::digits == 64 && sizeof(Real) >= 10) {
        std::uint64_t significand;
        std::uint16_t signAndExponent;
        std::memcpy(&significand, &v, sizeof significand);
        std::memcpy(&signAndExponent, reinterpret_cast<const unsigned char*>(&v) + 8, sizeof signAndExponent);
        return (signAndExponent & 0x7FFF) == 0x7FFF && significand == 0x8000000000000000ULL;
    } else {
        return std::isinf(v);
    }
}

struct TInfiniteResultScan {
    bool Found = false;
    bool Iterations = true;  // whether the steps of the contact search are scanned

    template <class T> void Input(const char*, T&) {}
    void Result(const char*, Real& value) { Found = Found || IsInfinite(value); }
    void Result(const char*, std::int32_t&) {}
    template <class S> void Group(const char*, S& group) { group.VisitFields(*this); }
    template <class S, std::size_t N> void Array(const char* name, std::array<S, N>& items)
    {
        if (!Iterations && std::strcmp(name, "Iterations") == 0)
            return;
        for (S& item : items)
            item.VisitFields(*this);
    }
};

// Visits the inputs of one level alone: the block's own, or those of a pedestal.
struct TInfiniteInputScan {
    bool Found = false;

    void Input(const char*, Real& value) { Found = Found || IsInfinite(value); }
    void Input(const char*, std::int32_t&) {}
    template <class T> void Result(const char*, T&) {}
    template <class S> void Group(const char*, S&) {}
    template <class S, std::size_t N> void Array(const char*, std::array<S, N>&) {}
};

constexpr int kInfinityFlags = FE_OVERFLOW | FE_DIVBYZERO;

// The contact search runs only for a biaxial resultant (neither eccentricity 0) whose kern sum is
// not within 1; otherwise its steps keep the N.A. the soil-pressure stage set, and most of the
// block's results need no scan.
bool ContactSearchMayHaveRun(const TStabilityData& s)
{
    return s.Ex != 0 && s.Ey != 0 && !(s.PressureBiaxial.KernSum <= 1);
}

}  // namespace

void StartOverflowWatch()
{
    // Clearing rewrites the whole floating-point environment; testing only reads it, and the flags
    // are clear in every cycle but the one after a fault.
    if (std::fetestexcept(kInfinityFlags) != 0)
        std::feclearexcept(kInfinityFlags);
}

bool ResultsMayBeInfinite(TStabilityData& s)
{
    if (std::fetestexcept(kInfinityFlags) != 0)
        return true;
    // Pedestals out of use take no part in any result.
    TInfiniteInputScan scan;
    s.VisitFields(scan);
    for (int k = 0; k < PedestalsInUse(s); ++k)
        s.Pedestals[k].VisitFields(scan);
    return scan.Found;
}

void CheckStabilityResultsFinite(TStabilityData& s)
{
    TInfiniteResultScan scan;
    scan.Iterations = ContactSearchMayHaveRun(s);
    s.VisitFields(scan);
    if (scan.Found)
        throw EOverflow();
}

}  // namespace stability
