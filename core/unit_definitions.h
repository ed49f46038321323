// The units' definitions, in metres, kilograms, litres, newtons and pascals, from which every
// exact factor of the conversion table is computed: ft = 0.3048 m, lb = 0.45359237 kg,
// US gal = 3.785411784 L, bbl = 42 US gal, kgf = 9.80665 N, atm = 101325 Pa, darcy = 9.869233E-13 m2.
#pragma once

namespace quillomat::units {

inline constexpr long double kFoot = 0.3048L;
inline constexpr long double kInch = kFoot / 12;
inline constexpr long double kYard = 3 * kFoot;
inline constexpr long double kMile = 5280 * kFoot;
inline constexpr long double kSquareFoot = kFoot * kFoot;
inline constexpr long double kAcre = 43560 * kSquareFoot;
inline constexpr long double kCubicFoot = kSquareFoot * kFoot; // m3
inline constexpr long double kPound = 0.45359237L;
inline constexpr long double kGallon = 3.785411784L;
inline constexpr long double kGallonsPerBarrel = 42;
inline constexpr long double kBarrel = kGallonsPerBarrel * kGallon / 1000; // m3
inline constexpr long double kKilogramForce = 9.80665L;
inline constexpr long double kAtmosphere = 101325;
inline constexpr long double kPsi = kPound * kKilogramForce / (kInch * kInch);
inline constexpr long double kKgfPerCm2 = kKilogramForce * 1E4L;
inline constexpr long double kDarcy = 9.869233E-13L;

} // namespace quillomat::units
