// The stability analysis of the footing with its pedestals, written into the record's stability block.
#pragma once

class TPMData;

void StabilityAnalysis(TPMData& record);
