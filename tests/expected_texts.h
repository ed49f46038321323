// What the window shows in the cases that several tests check, each text written once. These are
// the tests' own statement of the results, typed here and not taken from core/ or ui/, so that a
// typo in a factor, a caption or a message fails them. tests/e2e/desktop.py reads the one-line
// ones the real-window tests need from here too.
#pragma once

namespace quillomat::expected {

// The release as the caption ("Quillomat V..."), the credits, the bug report and the metainfo name it.
inline constexpr char kRelease[] = "022312 Beta";

// Results, as the output fields show them.
inline constexpr char kBbl10CuM[] = " 1.59"; // 10 bbl
inline constexpr char kBbl10Gal[] = " 420";
inline constexpr char kBbl1234_5CuM[] = " 196.2855"; // 1234.5 bbl, typed "1.234,5" where "," is decimal
inline constexpr char kBbl1234_5Gal[] = " 51849";
inline constexpr char kKgMinus2Lb[] = "-4.41"; // -2 kg
inline constexpr char kCMinus40F[] = "-40"; // -40 C

// The cu.m output's description: its formula, then a line on how far the rounded factor is off.
inline constexpr char kCuMFormula[] = "bbl x 0.159 = cu.m";
inline constexpr char kCuMAccuracy[] = "Exact factor 0.158987294928 (deviation +0.008 %)";

// Message box texts. Each message of a failed conversion begins with its error's heading, which a
// literal beside it continues: EXPECTED_TYPE_MISMATCH " The gal field is empty: ...".
#define EXPECTED_TYPE_MISMATCH "Error 13: type mismatch."
#define EXPECTED_OVERFLOW "Error 6: overflow."
inline constexpr char kAbcInBbl[]
    = EXPECTED_TYPE_MISMATCH " \"abc\" in the Volume bbl field is not a number.";
inline constexpr char kGalEmpty[] = EXPECTED_TYPE_MISMATCH " The gal field is empty: type a number into it.";
inline constexpr char kPsiInputOverflow[]
    = EXPECTED_OVERFLOW " \"1e309\" in the psi field is beyond the largest number the calculator can hold.";
// 1E306 km2: the second of its three outputs, acre, overflows.
inline constexpr char kResultOverflow[]
    = EXPECTED_OVERFLOW " The result in the acre field, from \"1E306\" in the km2 "
                        "field, is beyond the largest number the calculator can hold.";
// A point typed where "." groups digits and "," is the decimal separator, as under de_DE.
inline constexpr char kPointInBblUnderDeDe[]
    = EXPECTED_TYPE_MISMATCH " \"1.5\" in the Volume bbl field is not a "
                             "number. This desktop writes numbers like 1.234,5.";

} // namespace quillomat::expected
