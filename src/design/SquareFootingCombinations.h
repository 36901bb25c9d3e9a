// The isolated footing under each generated load combination: the soil pressure of each service
// combination with the footing in partial contact where it lifts, and the concrete demands of each
// strength combination, including two-way shear with moment transfer (ACI 318-19 8.4.4.2).
#pragma once

#include "core/Globals.h"
#include "design/LoadCombinations.h"

class TPMData;
struct TSquareFootingData;

// Soil pressure under one service combination: the column loads plus the footing's weight (taken with
// the dead load's factor), moments at the base M + V T. The soil above the footing is not added: the
// allowable net bearing pressure already leaves out the overburden.
struct TServicePressure {
    Real P = 0;           // kip ; kN
    Real M1 = 0, M2 = 0;  // k-ft ; kN-m
    Real QMax = 0;        // ksf ; kPa; NaN when the resultant lies outside the footing or pulls it up
    Real ContactPct = 0;
    std::int32_t LiftedCorners = 0;
};
TServicePressure ServicePressure(const TPMData& record, const TLoadFactors& factors);

// One direction of a footing under a one-way eccentric load: the net factored moment at the worse
// column face and the shear at d from it. The gross pressure is P_gross = Pu + the footing's factored
// weight at e = M / P_gross (trapezoid within the kern, triangle beyond); the weight bends nothing,
// so it is taken off again as a uniform pressure. Lengths in ft ; m, forces kip ; kN.
struct TFaceDemand {
    Real Mu = 0;  // k-ft ; kN-m
    Real Vu = 0;  // kip ; kN; 0 when d from the face lies beyond the footing
};
TFaceDemand EccentricFaceDemand(Real pGross, Real moment, Real weightPressure, Real span, Real width,
                                Real column, Real depth);

// Two-way shear stress with moment transfer at an interior column, ACI 318-19 8.4.4.2.2-3 and
// 8.4.4.2.1: gamma_f = 1 / (1 + (2/3) sqrt(b1 / b2)), gamma_v = 1 - gamma_f,
// Jc = d b1^3 / 6 + b1 d^3 / 6 + d b2 b1^2 / 2, c = b1 / 2 (R8.4.4.2.3), b1 along the moment's span.
struct TMomentTransfer {
    Real GammaF = 0, GammaV = 0;
    Real Jc = 0;      // in^4 ; mm^4
    Real C = 0;       // in ; mm
    Real Stress = 0;  // gamma_v Msc c / Jc: psi ; MPa
};
// b1, b2 and d in in ; mm; msc in k-ft ; kN-m.
TMomentTransfer MomentTransfer(Real b1, Real b2, Real d, Real msc, bool si);

// Writes every combination row of the record (Square.Combinations) and the governing rows; the
// design's section results (EffDepth1/2, Rho1/2 and the strengths) must be written first.
void SquareFootingCombinations(TPMData& record);

// Leaves the combination rows and the governing rows as a record that was never designed holds
// them: nothing written. The compute-all cycle calls it whenever the design does not run, so that
// rows of an earlier design do not outlive it.
void ClearCombinationTable(TSquareFootingData& q);
