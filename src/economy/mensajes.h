#pragma once
// The message catalogue: every text the shops, the shift officer, the suppliers,
// the grid operator and the board send to the player, by number.

#include <string_view>

namespace brasalia {

// Text of message n (0..350); empty for a number without a text.
std::string_view Texto_Mensaje(int n);

} // namespace brasalia
