#pragma once
// Every state struct lists its fields once, by name, for whatever walks the store
// (the runner's JSON dump, state comparisons in tests).
//
//     template <class V> void Visita(V& v, Estado_X& s) { BR_CAMPO(s, Campo_A); ... }

#define BR_CAMPO(s, campo) v(#campo, (s).campo)
