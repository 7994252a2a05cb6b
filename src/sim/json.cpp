#include "sim/json.h"

#include <cstdio>

namespace brasalia {

void Json::Cadena(std::string_view s) {
    texto_ += '"';
    for (char c : s) {
        switch (c) {
        case '"':
            texto_ += "\\\"";
            break;
        case '\\':
            texto_ += "\\\\";
            break;
        case '\n':
            texto_ += "\\n";
            break;
        case '\r':
            texto_ += "\\r";
            break;
        case '\t':
            texto_ += "\\t";
            break;
        default:
            // With a signed char, bytes of 0x80 and above are negative, so they go through the
            // unsigned char cast to reach the pass-through branch.
            if (static_cast<unsigned char>(c) < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(c));
                texto_ += buf;
            } else {
                texto_ += c; // UTF-8 passes through
            }
        }
    }
    texto_ += '"';
}

} // namespace brasalia
