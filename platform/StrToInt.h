#pragma once
// Text to a 32-bit integer, the way the game's input boxes and stored scores
// are read.
//
// Accepted: spaces before the number, then at most one "+" or "-", then
// either decimal digits or hexadecimal digits introduced by "$", "x" or "0x"
// (x and the digits in either case). Nothing may follow the digits.
//
// Range: a decimal number must fit a signed 32-bit integer. A hexadecimal
// number may use all 32 bits unsigned and is taken as the signed value with
// the same bits, so "$FFFFFFFF" is -1 and "$80000000" is the smallest
// integer; a "-" before it negates that value with wrap-around ("-$10" is
// -16, "-$FFFFFFFF" is 1). Hex digits beyond 32 bits are no number.
//
// Anything else, the empty text and blanks alone included, raises
// platform::Error "'<text>' is not a valid integer value".

#include <optional>
#include <string>
#include <string_view>

namespace platform {

int StrToInt(const std::string& text);

// The same conversion without the error: nothing when `text` is no number.
std::optional<int> TryStrToInt(std::string_view text);

}  // namespace platform
