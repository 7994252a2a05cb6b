#pragma once
// A trip asks for its record ("a trip happened, record it"): the plant steps know only
// the store, and the game level, which owns the disk work, listens through the store.

namespace brasalia {

struct Planta;

class Registrador_Disparo {
public:
    // Called by a trip before it changes anything: the listener takes the moment now
    // and writes it after the step, so a trip never waits for the disk or fails on it.
    virtual void Disparo(const Planta& p) = 0;

protected:
    ~Registrador_Disparo() = default;
};

// The store's link to its listener. It is no part of the game: a copy of a store (a
// scratch store, a test's comparison) starts unlinked and records nothing.
class Enlace_Registrador {
public:
    Enlace_Registrador() = default;
    Enlace_Registrador(const Enlace_Registrador&) {}
    Enlace_Registrador& operator=(const Enlace_Registrador&) { return *this; }

    void Enlaza(Registrador_Disparo* r) { r_ = r; }
    Registrador_Disparo* operator->() const { return r_; }
    explicit operator bool() const { return r_ != nullptr; }

private:
    Registrador_Disparo* r_ = nullptr;
};

} // namespace brasalia
