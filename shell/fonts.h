/*
 * Named font specs for the designs. Each one gives a face and a size, and the optional third and
 * fourth values set bold and italic in FontSpec's member order. No spec here uses 0 points, so
 * none of them falls back to the screen's default size.
 */
#pragma once
#include "shell/design.h"

namespace pomrin::fonts {

// The faces the designs use, named by face and size in points (9_75 is
// 9.75 pt), so every screen writes them the same way.
inline constexpr FontSpec kMincho9{Face::Mincho, 9};
// The third value is bold: this is Mincho 9 pt bold and not italic.
inline constexpr FontSpec kMincho9Bold{Face::Mincho, 9, true};
inline constexpr FontSpec kMincho9_75{Face::Mincho, 9.75};
inline constexpr FontSpec kMincho12{Face::Mincho, 12};
inline constexpr FontSpec kMincho12Bold{Face::Mincho, 12, true};
inline constexpr FontSpec kMincho14_25{Face::Mincho, 14.25};
// Both flags are set here, bold first and then italic.
inline constexpr FontSpec kMincho18BoldItalic{Face::Mincho, 18, true, true};
inline constexpr FontSpec kMincho18Bold{Face::Mincho, 18, true};
inline constexpr FontSpec kMincho18{Face::Mincho, 18};
inline constexpr FontSpec kMincho20{Face::Mincho, 20};
inline constexpr FontSpec kMincho20_25{Face::Mincho, 20.25};
inline constexpr FontSpec kMincho24{Face::Mincho, 24};
inline constexpr FontSpec kMincho36Bold{Face::Mincho, 36, true};
inline constexpr FontSpec kMincho48{Face::Mincho, 48};
// Fractional sizes such as 11.25 are kept whole in FontSpec's double points.
inline constexpr FontSpec kGothic11_25{Face::Gothic, 11.25};
inline constexpr FontSpec kGothic18Bold{Face::Gothic, 18, true};
inline constexpr FontSpec kPGothic8_25{Face::PGothic, 8.25};
inline constexpr FontSpec kPGothic9Bold{Face::PGothic, 9, true};
inline constexpr FontSpec kPGothic9{Face::PGothic, 9};
inline constexpr FontSpec kPGothic10_5Bold{Face::PGothic, 10.5, true};
inline constexpr FontSpec kPGothic10_5{Face::PGothic, 10.5};
inline constexpr FontSpec kPGothic12Bold{Face::PGothic, 12, true};
inline constexpr FontSpec kPGothic18Bold{Face::PGothic, 18, true};
inline constexpr FontSpec kPGothic18{Face::PGothic, 18};
inline constexpr FontSpec kPGothic20Bold{Face::PGothic, 20, true};
inline constexpr FontSpec kPGothic24Bold{Face::PGothic, 24, true};

}  // namespace pomrin::fonts
