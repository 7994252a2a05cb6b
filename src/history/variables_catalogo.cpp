// The catalogue of process variables: name, scale, units and the values of both start modes.

#include "history/variables.h"

namespace brasalia {

const std::array<Entrada_Catalogo, Numero_Variables> Catalogo_Variables = {{
    {"NIVEL DEL CALDERIN", 0.0f, 0.0f, "", 0.0f, 45.0f},                // 0
    {"PRESION CALDERIN", 0.0f, 0.0f, "", 0.0f, 12.67f},                 // 1
    {"TEMPERATURA CALDERA", 0.0f, 0.0f, "", 0.0f, 100.0f},              // 2
    {"POTENCIA DEMANDADA", 0.0f, 360.0f, "MW", 0.0f, 0.0f},             // 3
    {"NIVEL MOLINO A", 0.0f, 0.0f, "", 0.0f, 0.0f},                     // 4
    {"NIVEL MOLINO B", 0.0f, 0.0f, "", 0.0f, 0.0f},                     // 5
    {"NIVEL MOLINO C", 0.0f, 0.0f, "", 0.0f, 0.0f},                     // 6
    {"NIVEL MOLINO D", 0.0f, 0.0f, "", 0.0f, 0.0f},                     // 7
    {"VELOCIDAD ALIMENTADOR A", 0.0f, 0.0f, "", 0.0f, 0.0f},            // 8
    {"VELOCIDAD ALIMENTADOR B", 0.0f, 0.0f, "", 0.0f, 0.0f},            // 9
    {"VELOCIDAD ALIMENTADOR C", 0.0f, 0.0f, "", 0.0f, 0.0f},            // 10
    {"VELOCIDAD ALIMENTADOR D", 0.0f, 0.0f, "", 0.0f, 0.0f},            // 11
    {"VIBRACIONES MOLINO A", 0.0f, 0.0f, "", 0.0f, 0.0f},               // 12
    {"VIBRACIONES MOLINO B", 0.0f, 0.0f, "", 0.0f, 0.0f},               // 13
    {"VIBRACIONES MOLINO C", 0.0f, 0.0f, "", 0.0f, 0.0f},               // 14
    {"VIBRACIONES MOLINO D", 0.0f, 0.0f, "", 0.0f, 0.0f},               // 15
    {"TEMPERATURA FUEL", 0.0f, 150.0f, "º", 16.0f, 90.0f},              // 16
    {"PRESION DIF. FILTRO DE FUEL", 0.0f, 0.0f, "", 0.0f, 0.0f},        // 17
    {"VIBRACIONES BOMBA CONDENSADO 1", 0.0f, 0.0f, "", 0.0f, 0.0f},     // 18
    {"VIBRACIONES BOMBA CONDENSADO 2", 0.0f, 0.0f, "", 0.0f, 0.0f},     // 19
    {"POTENCIA SUMINISTRADA", 0.0f, 360.0f, "MW", 0.0f, 0.0f},          // 20
    {"NIVEL DEL CONDENSADOR", 0.0f, 0.0f, "", 0.0f, 40.0f},             // 21
    {"VACIO DEL CONDENSADOR", -100.0f, 0.0f, "", 0.0f, 0.0f},           // 22
    {"NIVEL DEL DESGASIFICADOR", 0.0f, 0.0f, "", 0.0f, 50.0f},          // 23
    {"RUIDO CALENTADOR BAJA PRESION 1", 0.0f, 0.0f, "", 0.0f, 0.0f},    // 24
    {"RUIDO CALENTADOR BAJA PRESION 2", 0.0f, 0.0f, "", 0.0f, 0.0f},    // 25
    {"VIBRACIONES BOMBA AA 1", 0.0f, 0.0f, "", 0.0f, 0.0f},             // 26
    {"VIBRACIONES BOMBA AA 2", 0.0f, 0.0f, "", 0.0f, 0.0f},             // 27
    {"VELOCIDAD BOMBA AGUA ALIMENT. 1", 0.0f, 0.0f, "", 0.0f, 0.0f},    // 28
    {"VELOCIDAD BOMBA AGUA ALIMENT. 2", 0.0f, 0.0f, "", 0.0f, 0.0f},    // 29
    {"RUIDO CALENTADOR ALTA PRESION 1", 0.0f, 0.0f, "", 0.0f, 0.0f},    // 30
    {"RUIDO CALENTADOR ALTA PRESION 2", 0.0f, 0.0f, "", 0.0f, 0.0f},    // 31
    {"CAUDAL AGUA DE CONDENSADO", 0.0f, 0.0f, "", 0.0f, 0.0f},          // 32
    {"NIVEL TANQUE REFRIG. AUXILIAR", 0.0f, 0.0f, "", 0.0f, 100.0f},    // 33
    {"NIVEL CALENTADOR BP 1", 0.0f, 0.0f, "", 0.0f, 0.0f},              // 34
    {"NIVEL CALENTADOR BP 2", 0.0f, 0.0f, "", 0.0f, 0.0f},              // 35
    {"NIVEL CALENTADOR AP 1", 0.0f, 0.0f, "", 0.0f, 0.0f},              // 36
    {"NIVEL CALENTADOR AP 2", 0.0f, 0.0f, "", 0.0f, 0.0f},              // 37
    {"TEMPERATURA CALENTADOR BP 1", 0.0f, 120.0f, "º", 0.0f, 0.0f},     // 38
    {"TEMPERATURA CALENTADOR BP 2", 0.0f, 140.0f, "º", 0.0f, 0.0f},     // 39
    {"TEMPERATURA DESGASIFICADOR", 0.0f, 160.0f, "º", 0.0f, 0.0f},      // 40
    {"TEMPERATURA CALENTADOR AP 1", 0.0f, 185.0f, "º", 0.0f, 0.0f},     // 41
    {"TEMPERATURA CALENTADOR AP 2", 0.0f, 210.0f, "º", 0.0f, 0.0f},     // 42
    {"TEMPERATURA ENTRA ECONO.", 0.0f, 210.0f, "º", 0.0f, 0.0f},        // 43
    {"PRESION DIF. FILTRO REFRIG. PRINC.", 0.0f, 0.0f, "", 0.0f, 0.0f}, // 44
    {"VIBRACIONES B. AGUA CIRCULACION 1", 0.0f, 0.0f, "", 0.0f, 0.0f},  // 45
    {"VIBRACIONES B. AGUA CIRCULACION 2", 0.0f, 0.0f, "", 0.0f, 0.0f},  // 46
    {"CAUDAL AGUA CIRCULACION", 0.0f, 0.0f, "", 0.0f, 100.0f},          // 47
    {"VIBRACIONES MOTOR REJILLA 1", 0.0f, 0.0f, "", 0.0f, 0.0f},        // 48
    {"VIBRACIONES MOTOR REJILLA 2", 0.0f, 0.0f, "", 0.0f, 0.0f},        // 49
    {"TEMPERATURA ACEITE BOMBA AA. 1", 0.0f, 80.0f, "º", 22.0f, 22.0f}, // 50
    {"TEMPERATURA ACEITE BOMBA AA. 2", 0.0f, 80.0f, "º", 22.0f, 22.0f}, // 51
    {"TEMPERATURA AGUA REFRIG. AUX.", 0.0f, 0.0f, "º", 25.0f, 25.0f},   // 52
    {"PRESION DIF. FILTRO ACEITE TURBINA", 0.0f, 0.0f, "", 0.0f, 0.0f}, // 53
    {"TEMPERATURA ACEITE TURBINA", 0.0f, 70.0f, "º", 40.0f, 40.0f},     // 54
    {"VIBRACIONES BOMBA ACEITE + AIRE 1", 0.0f, 0.0f, "", 0.0f, 0.0f},  // 55
    {"VIBRACIONES BOMBA ACEITE + AIRE 2", 0.0f, 0.0f, "", 0.0f, 0.0f},  // 56
    {"PRESION DIF. FILTRO AGUA ESTATOR", 0.0f, 0.0f, "", 0.0f, 0.0f},   // 57
    {"TEMPERATURA AGUA ESTATOR", 0.0f, 70.0f, "º", 25.0f, 36.0f},       // 58
    {"VIBRACIONES BOMBA AGUA ESTATOR 1", 0.0f, 0.0f, "", 0.0f, 0.0f},   // 59
    {"VIBRACIONES BOMBA AGUA ESTATOR 2", 0.0f, 0.0f, "", 0.0f, 0.0f},   // 60
    {"NIVEL TANQUE AGUA DEL ESTATOR", 0.0f, 0.0f, "", 0.0f, 45.0f},     // 61
    {"PRESION H2 TANQUE AGUA ESTATOR", 0.0f, 1.0f, "B", 0.0f, 0.0f},    // 62
    {"PRESION HIDROGENO ALTERNADOR", 0.0f, 5.50f, "B", 0.0f, 0.0f},     // 63
    {"TEMPERATURA DEL HIDROGENO", 0.0f, 70.0f, "º", 12.0f, 36.0f},      // 64
    {"VIBRACIONES VENTILADOR FORZADO 1", 0.0f, 0.0f, "", 0.0f, 0.0f},   // 65
    {"VIBRACIONES VENTILADOR FORZADO 2", 0.0f, 0.0f, "", 0.0f, 0.0f},   // 66
    {"VIBRACIONES VENTILADOR INDUCIDO 1", 0.0f, 0.0f, "", 0.0f, 0.0f},  // 67
    {"VIBRACIONES VENTILADOR INDUCIDO 2", 0.0f, 0.0f, "", 0.0f, 0.0f},  // 68
    {"VIBRACIONES VENTILADOR PRIMARIO 1", 0.0f, 0.0f, "", 0.0f, 0.0f},  // 69
    {"VIBRACIONES VENTILADOR PRIMARIO 2", 0.0f, 0.0f, "", 0.0f, 0.0f},  // 70
    {"TIRO DEL HOGAR", 0.0f, 0.0f, "", 0.0f, 0.0f},                     // 71
    {"VIBRACIONES CAL. AIRE SECUNDARIO 1", 0.0f, 0.0f, "", 0.0f, 0.0f}, // 72
    {"VIBRACIONES CAL. AIRE SECUNDARIO 2", 0.0f, 0.0f, "", 0.0f, 0.0f}, // 73
    {"TEMPERATURA AIRE SECUNDARIO", 0.0f, 380.0f, "º", 12.0f, 53.22f},  // 74
    {"VIBRACIONES EXTRACTOR CENIZA 1", 0.0f, 0.0f, "", 0.0f, 0.0f},     // 75
    {"VIBRACIONES EXTRACTOR CENIZA 2", 0.0f, 0.0f, "", 0.0f, 0.0f},     // 76
    {"VIBRACIONES EXTRACTOR CENIZA 3", 0.0f, 0.0f, "", 0.0f, 0.0f},     // 77
    {"VIBRACIONES COMPRESOR CENIZA 1", 0.0f, 0.0f, "", 0.0f, 0.0f},     // 78
    {"VIBRACIONES COMPRESOR CENIZA 2", 0.0f, 0.0f, "", 0.0f, 0.0f},     // 79
    {"VACIO EXTRACTOR CENIZA 1", 0.0f, 0.0f, "", 0.0f, 0.0f},           // 80
    {"VACIO EXTRACTOR CENIZA 2", 0.0f, 0.0f, "", 0.0f, 0.0f},           // 81
    {"VACIO EXTRACTOR CENIZA 3", 0.0f, 0.0f, "", 0.0f, 0.0f},           // 82
    {"NIVEL SILO CENIZAS", 0.0f, 0.0f, "", 0.0f, 0.0f},                 // 83
    {"NIVEL TOLVA CARBON A", 0.0f, 0.0f, "", 0.0f, 0.0f},               // 84
    {"NIVEL TOLVA CARBON B", 0.0f, 0.0f, "", 0.0f, 0.0f},               // 85
    {"NIVEL TOLVA CARBON C", 0.0f, 0.0f, "", 0.0f, 0.0f},               // 86
    {"NIVEL TOLVA CARBON D", 0.0f, 0.0f, "", 0.0f, 0.0f},               // 87
    {"NIVEL PILA DE CARBON", 0.0f, 0.0f, "", 0.0f, 0.0f},               // 88
    {"NIVEL ESCORIA CENICERO", 0.0f, 0.0f, "", 0.0f, 0.0f},             // 89
    {"NIVEL ESCORIA SILO 1", 0.0f, 0.0f, "", 0.0f, 0.0f},               // 90
    {"NIVEL ESCORIA SILO 2", 0.0f, 0.0f, "", 0.0f, 0.0f},               // 91
    {"NIVEL TANQUE REPOSICION", 0.0f, 0.0f, "", 0.0f, 0.0f},            // 92
    {"NIVEL TANQUE FUEL", 0.0f, 0.0f, "", 0.0f, 0.0f},                  // 93
    {"NIVEL TANQUE GASOIL", 0.0f, 0.0f, "", 0.0f, 0.0f},                // 94
    {"BOTELLAS HIDROGENO", 0.0f, 0.0f, "", 0.0f, 0.0f},                 // 95
    {"AMPERAJE ALAMBRES CAMPO 1", 0.0f, 0.0f, "", 0.0f, 0.0f},          // 96
    {"AMPERAJE ALAMBRES CAMPO 2", 0.0f, 0.0f, "", 0.0f, 0.0f},          // 97
    {"AMPERAJE ALAMBRES CAMPO 3", 0.0f, 0.0f, "", 0.0f, 0.0f},          // 98
    {"AMPERAJE ALAMBRES CAMPO 4", 0.0f, 0.0f, "", 0.0f, 0.0f},          // 99
    {"AMPERAJE ALAMBRES CAMPO 5", 0.0f, 0.0f, "", 0.0f, 0.0f},          // 100
    {"AMPERAJE ALAMBRES CAMPO 6", 0.0f, 0.0f, "", 0.0f, 0.0f},          // 101
    {"AMPERAJE ALAMBRES CAMPO 7", 0.0f, 0.0f, "", 0.0f, 0.0f},          // 102
    {"AMPERAJE ALAMBRES CAMPO 8", 0.0f, 0.0f, "", 0.0f, 0.0f},          // 103
    {"NIVEL TANQUE AGUA DULCE", 0.0f, 0.0f, "", 0.0f, 0.0f},            // 104
    {"NIVEL TANQUE AGUA FILTRADA", 0.0f, 0.0f, "", 0.0f, 0.0f},         // 105
    {"VIBRACIONES BOMBA RECIRCULACION 1", 0.0f, 0.0f, "", 0.0f, 0.0f},  // 106
    {"VIBRACIONES BOMBA RECIRCULACION 2", 0.0f, 0.0f, "", 0.0f, 0.0f},  // 107
    {"VIBRACIONES MOTOR 1 INTERCAMBIADOR", 0.0f, 0.0f, "", 0.0f, 0.0f}, // 108
    {"VIBRACIONES MOTOR 2 INTERCAMBIADOR", 0.0f, 0.0f, "", 0.0f, 0.0f}, // 109
    {"NIVEL TANQUE DE MOLIENDA", 0.0f, 0.0f, "", 0.0f, 0.0f},           // 110
    {"NIVEL TANQUE DE CALIZA", 0.0f, 0.0f, "", 0.0f, 0.0f},             // 111
    {"NIVEL POZO YESO CALIZA", 0.0f, 0.0f, "", 0.0f, 0.0f},             // 112
    {"DENSIDAD SALIDA BOMBAS DE YESO", 0.0f, 0.0f, "", 0.0f, 0.0f},     // 113
    {"NIVEL SILO DE YESO", 0.0f, 0.0f, "", 0.0f, 0.0f},                 // 114
    {"CANTIDAD SO2 DE SALIDA", 0.0f, 0.0f, "", 0.0f, 0.0f},             // 115
    {"VIBRACIONES BOMBA FUEL 1", 0.0f, 0.0f, "", 0.0f, 0.0f},           // 116
    {"VIBRACIONES BOMBA FUEL 2", 0.0f, 0.0f, "", 0.0f, 0.0f},           // 117
}};

} // namespace brasalia
