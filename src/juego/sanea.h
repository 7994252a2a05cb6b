#pragma once
// After a scenario "set", --set or a load: every part puts its values back in their
// ranges, so no stored value can index outside its array.

namespace brasalia {

struct Planta;

void Sanea_Planta(Planta& p);

} // namespace brasalia
