// The isolated column footing design to ACI 318-19 strength design.
#pragma once

class TPMData;

// The design runs only when "Use Square Reinforcement" is ticked and
// FootingDim1 x FootingDim2 x Fy x Fc is not exactly 0; otherwise the previous results stay (the
// compute-all cycle clears the combination rows, ClearCombinationTable).
bool SquareFootingDesignApplies(const TPMData& record);

// Writes the section results and the strength checks into the record's square block.
void SquareFootingDesign(TPMData& record);
