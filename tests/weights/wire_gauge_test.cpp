#include <gtest/gtest.h>

#include <memory>

#include "weights/weight_calculators.h"

namespace keldora {
namespace {

TEST(WireGauge, DiameterGoesToTheNearestHalfGauge) {
  const struct {
    float diameter;
    float gauge;
  } cases[] = {
      {0.0808f, 12.0f},    // raw 12.0008
      {0.5f, -3.5f},       // raw -3.72
      {0.3249f, 0.0f},     // raw just below 0
      {0.324861f, 0.0f},   // raw just above 0
      {0.0285f, 21.0f},    // raw 20.99
      {0.0263f, 21.5f},    // raw 21.68
      {0.0253f, 22.0f},    // raw 22.02
      {0.99f, -9.5f},      // raw -9.61
  };
  for (const auto& test : cases)
    EXPECT_EQ(WireDiameterToGauge(test.diameter), test.gauge) << "diameter " << test.diameter;
}

TEST(WireGauge, GaugeGivesTheDiameterOfTheProgression) {
  EXPECT_FLOAT_EQ(WireGaugeToDiameter(0), 0.324861f);
  EXPECT_FLOAT_EQ(WireGaugeToDiameter(1), 0.324861f / 1.122933f);
  EXPECT_NEAR(WireGaugeToDiameter(12), 0.0808f, 0.00005f);
  EXPECT_NEAR(WireGaugeToDiameter(40), 0.00314f, 0.00001f);
  // Both directions agree on whole and half gauges.
  for (const float gauge : {1.0f, 6.5f, 12.0f, 20.0f, 36.5f})
    EXPECT_EQ(WireDiameterToGauge(WireGaugeToDiameter(gauge)), gauge) << "gauge " << gauge;
}

}  // namespace
}  // namespace keldora
