/*
 * Scales a length in inches to centimeters: 10 gives 25.4.
 */
#pragma once

namespace plenora::MeasurementsConverter {

constexpr float InchesToCentimeters(float inches) { return inches * 2.54f; }

}  // namespace plenora::MeasurementsConverter
