// The bearing capacity listing: Terzaghi's and Vesic's values with 2 decimals and their unit (none
// for a factor), then every method's factors with their equations.
#include <optional>

#include "core/PMClasses.h"
#include "core/Units.h"
#include "listings/BearingMethodsListing.h"
#include "listings/ComputationListing.h"

namespace {

struct TBearingRow {
    const char* Caption;
    Real TPMData::*Field;
    std::optional<TUnitKind> Unit = std::nullopt;  // none: a dimensionless factor
};

constexpr TBearingRow kGeneralRows[] = {
    {"Gamma w", &TPMData::GammaW, TUnitKind::UnitWeight},
    {"phi (radians)", &TPMData::PhiRad},
};

constexpr TBearingRow kTerzaghiRows[] = {
    {"a theta", &TPMData::ATheta},
    {"Nc", &TPMData::NcTerzaghi},
    {"Nq", &TPMData::NqTerzaghi},
    {"N gamma", &TPMData::NGammaTerzaghi},
    {"gamma'", &TPMData::GammaPrime, TUnitKind::UnitWeight},
    {"coefficient #1", &TPMData::TerzaghiCoef1},
    {"coefficient #3", &TPMData::TerzaghiCoef3},
    {"sigma zD'", &TPMData::SigmaZD, TUnitKind::Pressure},
};

constexpr TBearingRow kVesicRows[] = {
    {"Nc", &TPMData::NcVesic},          {"sc", &TPMData::Sc},          {"dc", &TPMData::Dc},
    {"Nq", &TPMData::NqVesic},          {"sq", &TPMData::Sq},          {"dq", &TPMData::Dq},
    {"N gamma", &TPMData::NGammaVesic}, {"s gamma", &TPMData::SGamma}, {"d gamma", &TPMData::DGamma},
    {"B/L", &TPMData::BOverL},          {"k", &TPMData::DepthK},
};

template <std::size_t N>
void AddRows(TComputationListing& listing, const TPMData& record, const TBearingRow (&rows)[N])
{
    for (const TBearingRow& row : rows)
        listing.AddValue(row.Caption, row.Unit ? UnitText(*row.Unit, record.Units) : "", 2,
                         record.*row.Field);
}

}  // namespace

TComputationListing BuildTerzaghiVesicListing(const TPMData& record)
{
    TComputationListing listing;
    AddRows(listing, record, kGeneralRows);
    listing.AddBlank();
    listing.AddHeading("Terzaghi Computations");
    AddRows(listing, record, kTerzaghiRows);
    listing.AddBlank();
    listing.AddHeading("Vesic Computations");
    AddRows(listing, record, kVesicRows);
    return listing;
}

TComputationListing BuildBearingListing(const TPMData& record)
{
    TComputationListing listing = BuildTerzaghiVesicListing(record);
    AddBearingMethods(listing, record);
    return listing;
}
