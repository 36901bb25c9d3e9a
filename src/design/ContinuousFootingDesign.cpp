#include "design/ContinuousFootingDesign.h"

#include "core/PMClasses.h"
#include "design/ContinuousLoadCases.h"
#include "design/FootingFlexure.h"
#include "design/HeelFlexure.h"
#include "design/InteractionDiagram.h"
#include "design/StemWallDesign.h"

// Every step writes its results as it goes: an arithmetic fault raised inside one step leaves the
// results of the steps before it and the previous values of the rest.
void ContinuousFootingDesign(TPMData& record)
{
    ContinuousDerivedLoads(record);
    ContinuousStabilityChecks(record);
    StemVerticalSteel(record);
    BuildInteractionDiagram(record);
    StemShearStrength(record);
    StemDemands(record);
    StemHorizontalSteel(record);
    StemDeflections(record);
    FootingFlexure(record);
    ContinuousBearingPressures(record);
    FootingUltimateMoment(record);
    HeelTopFlexure(record);
}
