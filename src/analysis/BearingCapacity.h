// Bearing capacity of the soil under the footing (Terzaghi and Vesic), written into the record.
#pragma once

class TPMData;

void BearingCapacity(TPMData& record);
