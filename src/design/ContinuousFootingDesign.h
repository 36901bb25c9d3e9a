// The continuous footing and stem wall design, written into the record's continuous block.
#pragma once

class TPMData;

void ContinuousFootingDesign(TPMData& record);
