#pragma once

/// The families that a `TextFormat` may name.
namespace fretzel::FontFamily {

inline constexpr char ANTON[] = "Anton";
inline constexpr char ROPA_SANS[] = "RopaSans";
inline constexpr char HELVETICA[] = "Helvetica";
inline constexpr char HELVETICA_NEUE_LT[] = "HelveticaNeueLt";
inline constexpr char LOUISVILLE_SCRIPT[] = "LouisvilleScript";

} // namespace fretzel::FontFamily
