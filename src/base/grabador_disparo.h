#pragma once
// Who writes the last-trip record. The game level provides one and hangs it on the
// store; a trip calls it before it changes anything, so the plant code itself holds no
// file I/O.

namespace brasalia {

struct Planta;

class Grabador_Disparo {
public:
    virtual ~Grabador_Disparo() = default;
    // The whole game state as it stands at the trip. False when it could not be written;
    // the trip goes on regardless.
    virtual bool Graba(const Planta& p) = 0;
};

} // namespace brasalia
