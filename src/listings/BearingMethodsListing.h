// The bearing capacity listing's part for Meyerhof, Hansen, Vesic and EN 1997-1 Annex D: every
// factor with its equation, for the concentric vertical load and for each method's governing
// service combination of the isolated footing.
#pragma once

class TComputationListing;
class TPMData;

// The heading the part starts with.
inline constexpr const char* kBearingMethodsHeading = "Bearing Capacity by Method";

void AddBearingMethods(TComputationListing& listing, const TPMData& record);
