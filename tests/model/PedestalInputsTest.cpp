// A pedestal added by raising the count is given a size, so that it is drawn and weighs something.
#include <gtest/gtest.h>

#include "core/PedestalInputs.h"

TEST(PedestalInputs, AddedPedestalsTakeTheFirstOnesSizeOrAFootSquare)
{
    struct Case {
        const char* Name;
        std::uint8_t Units;
        int From, To;
        double Lpx, Lpy, H;  // expected of slot 2 (index 1)
    };
    // Pedestal #1 is 1.333 x 2 x 2.5 when it is counted (From > 0).
    for (const Case& c :
         {Case{"copies the first", 0, 1, 3, 1.333, 2, 2.5}, Case{"no first: one foot", 0, 0, 2, 1, 1, 0},
          Case{"no first: 0.3 m", 1, 0, 2, 0.3, 0.3, 0}}) {
        SCOPED_TRACE(c.Name);
        TStabilityData s;
        if (c.From > 0) {
            s.Pedestals[0].Lpx = 1.333L;
            s.Pedestals[0].Lpy = 2;
            s.Pedestals[0].H = 2.5L;
        }
        SizeAddedPedestals(s, c.From, c.To, c.Units);
        EXPECT_NEAR(double(s.Pedestals[1].Lpx), c.Lpx, 1e-15);
        EXPECT_NEAR(double(s.Pedestals[1].Lpy), c.Lpy, 1e-15);
        EXPECT_NEAR(double(s.Pedestals[1].H), c.H, 1e-15);
        EXPECT_EQ(s.Pedestals[3].Lpx, 0);  // beyond the new count: untouched
    }
    // A slot that already has a plan keeps it, and lowering the count changes nothing.
    TStabilityData s;
    s.Pedestals[0].Lpx = s.Pedestals[0].Lpy = 2;
    s.Pedestals[1].Lpx = 3;
    SizeAddedPedestals(s, 1, 2, 0);
    EXPECT_EQ(s.Pedestals[1].Lpx, 3);
    EXPECT_EQ(s.Pedestals[1].Lpy, 0);
    SizeAddedPedestals(s, 2, 1, 0);
    EXPECT_EQ(s.Pedestals[1].Lpx, 3);
}
