// The 144 alarms: text and colour class, by number.

#include "alarms/alarmas.h"

namespace brasalia {

const std::array<Entrada_Alarma, Numero_Alarmas + 1> Tabla_Alarmas = {{
    {"", 8},                                    // 0: unused
    {"BAJO NIVEL TANQUE COMBUSTIBLE", 3},       // 1
    {"ALTA TEMPERATURA EN ALIMENTADORES", 1},   // 2
    {"PARADO MOLINO A", 3},                     // 3
    {"FUGAS EN CALDERA", 1},                    // 4
    {"NINGUN EYECTOR DE SERVICIO", 1},          // 5
    {"MUY ALTO NIVEL CALDERIN", 1},             // 6
    {"MUY ALTO NIVEL CONDENSADOR", 1},          // 7
    {"MUY ALTO NIVEL DESGASIFICADOR", 1},       // 8
    {"SIN BOMBA AGUA ALIMENTACION", 1},         // 9
    {"FUERA SERVICIO CALENTADOR ALTA", 3},      // 10
    {"SIN VAPOR CUERPO DE ALTA P.", 1},         // 11
    {"ALTO NIVEL CALENTADOR AP", 3},            // 12
    {"REBOSANDO TANQUE AGUA REFRIG. AUX.", 3},  // 13
    {"SIN BOMBA AGUA CIRCULACION", 1},          // 14
    {"SIN REJILLAS AGUA CIRCULACION", 1},       // 15
    {"PRESION DIF. FILTRO ACEITE TURBINA", 1},  // 16
    {"PRESION DIF. FILTRO AGUA ESTATOR", 1},    // 17
    {"MUY ALTO NIVEL TANQUE A. ESTATOR", 1},    // 18
    {"VIBRACIONES BOMBA A. ESTATOR", 1},        // 19
    {"PARADO VENTILAD. FORZADO", 1},            // 20
    {"MUY ALTA OPACIDAD", 1},                   // 21
    {"ALTO NIVEL DE S02", 1},                   // 22
    {"PARADO SISTEMA MOLIENDA CALIZA", 3},      // 23
    {"VIBRACIONES B. RECIRCULACION", 3},        // 24
    {"SISTEMA SIN EXTRACTOR CENIZA", 6},        // 25
    {"MUY ALTO NIVEL EN TOLVAS CENIZA", 1},     // 26
    {"ARRANCADO COMPRESOR CENIZA", 3},          // 27
    {"AVERIA EN TRIPPER", 3},                   // 28
    {"SOPLANDO LA CALDERA", 3},                 // 29
    {"MUY ALTO NIVEL DE ESCORIA CENICERO", 1},  // 30
    {"ALTO NIVEL SILO ESCORIAS", 3},            // 31
    {"REBOSANDO TANQUE DE REPOSICION", 3},      // 32
    {"ALTO NIVEL TANQUE DE REPOSICION", 3},     // 33
    {"ALTA PRESION DESMINERALIZADOR", 3},       // 34
    {"AUTOMATISMO AVERIADO", 6},                // 35
    {"DISPARO DE CALDERA", 5},                  // 36
    {"FALLO EN BOMBAS COMBUSTIBLE", 1},         // 37
    {"AVISO PARADA DE ALIMENTADOR", 6},         // 38
    {"PARADO MOLINO B", 3},                     // 39
    {"DESVIO POTENCIA SUMINISTRADA", 1},        // 40
    {"DESVIO POTENCIA REACTIVA", 1},            // 41
    {"ALTO / BAJO NIVEL CALDERIN", 3},          // 42
    {"ALTO / BAJO NIVEL CONDENSADOR", 3},       // 43
    {"ALTO / BAJO NIVEL DESGASIFICADOR", 3},    // 44
    {"VIBRACIONES B.A. ALIMENTACION", 1},       // 45
    {"ALTO RUIDO EN CALENTADORES A.P.", 3},     // 46
    {"SIN VAPOR CUERPO DE MEDIA P.", 1},        // 47
    {"SIN EXTRACCION CALENTADOR AP", 3},        // 48
    {"TEMPERATURA AGUA REFRIG. AUX.", 1},       // 49
    {"VIBRACIONES B. AGUA CIRCULACION", 1},     // 50
    {"VIBRACIONES REJILLAS CIRCULACION", 1},    // 51
    {"TEMPERATURA ACEITE TURBINA", 1},          // 52
    {"TEMPERATURA AGUA ESTATOR", 1},            // 53
    {"ALTO / BAJO NIVEL TANQUE A. ESTATOR", 3}, // 54
    {"DESVIACION EN TIRO DEL HOGAR", 1},        // 55
    {"PARADO VENTILAD. INDUCIDO", 1},           // 56
    {"ALTA OPACIDAD", 3},                       // 57
    {"NINGUNA BOMBA DE CALIZA", 3},             // 58
    {"PARADOS ELEVADORES CALIZA", 3},           // 59
    {"NINGUNA BOMBA DE RECIRCULACION", 3},      // 60
    {"VIBRACIONES EXTRACTOR CENIZA", 3},        // 61
    {"ALTO NIVEL EN TOLVAS CENIZA", 3},         // 62
    {"VIBRACIONES COMPRESOR CENIZA", 3},        // 63
    {"ATASCO EN EL TRIPPER", 3},                // 64
    {"SISTEMA SOPLADO EN MODO MANUAL", 3},      // 65
    {"ALTO NIVEL DE ESCORIA CENICERO", 3},      // 66
    {"TRITURADOR PARADO", 3},                   // 67
    {"BAJO NIVEL TANQUE AGUA DULCE", 3},        // 68
    {"BAJO NIVEL TANQUE AGUA FILTRADA", 3},     // 69
    {"AVISO FINALIZADA REGENERACION", 6},       // 70
    {"TRANSPORTE EN ESPERA", 6},                // 71
    {"DESACOPLADO DE LA RED", 5},               // 72
    {"ALTA TEMPERATURA DE FUEL", 3},            // 73
    {"VIBRACIONES MOTOR MOLINO CARBON", 1},     // 74
    {"PARADO MOLINO C", 3},                     // 75
    {"ALTO / BAJO NIVEL ALGUN MOLINO", 3},      // 76
    {"NINGUNA BOMBA REPOSICION", 3},            // 77
    {"MUY BAJO NIVEL CALDERIN", 1},             // 78
    {"MUY BAJO NIVEL CONDENSADOR", 1},          // 79
    {"MUY BAJO NIVEL DESGASIFICADOR", 1},       // 80
    {"TEMPERATURA ACEITE B. A. A.", 1},         // 81
    {"FUERA SERVICIO CALENTADOR BAJA", 3},      // 82
    {"SIN EXTRACCION EYECTOR SERVICIO", 1},     // 83
    {"ALTO NIVEL CALENTADOR BP", 3},            // 84
    {"SIN BOMBA REFRIG. AUXILIAR", 1},          // 85
    {"BAJO CAUDAL AGUA CIRCULACION", 3},        // 86
    {"ALTA PRESION DIFER. FILTRO REF PR", 3},   // 87
    {"NINGUNA BOMBA ACEITE + AIRE", 1},         // 88
    {"NINGUNA BOMBA AGUA ESTATOR", 1},          // 89
    {"MUY BAJO NIVEL TANQUE A. ESTATOR", 1},    // 90
    {"BAJA PRESION BOTELLAS H2", 3},            // 91
    {"PARADO VENTILAD. PRIMARIO", 1},           // 92
    {"VIBRACIONES CAL. AIRE SECUNDARIO", 3},    // 93
    {"VIBRACIONES CAMBIADOR CALOR", 3},         // 94
    {"BAJO NIVEL SILO CALIZA", 3},              // 95
    {"ALTO NIVEL SILO DE YESO", 3},             // 96
    {"TOLVA CENIZAS ATASCADA", 3},              // 97
    {"NIVEL DE SERVICIO TOLVAS DE CENIZA", 3},  // 98
    {"ALGUN CAMPO QUITADO", 3},                 // 99
    {"AUTOMATISMO TRIPPER PARADO", 3},          // 100
    {"POCO CARBON APILADO", 3},                 // 101
    {"ESCORIAS EN CALDERA", 3},                 // 102
    {"CINTA ARRASTRE ESCORIA PARADA", 3},       // 103
    {"NINGUNA BOMBA DE AGUA DULCE", 1},         // 104
    {"NINGUNA BOMBA DE AGUA FILTRADA", 3},      // 105
    {"DESMINERALIZADOR ARRANCADO", 3},          // 106
    {"CAMBIO DE CARGA DEMANDADA", 6},           // 107
    {"CARGA MAXIMA LIMITADA", 5},               // 108
    {"BAJA PRESION DE FUEL", 3},                // 109
    {"VIBRACIONES BOMBA DE FUEL", 1},           // 110
    {"PARADO MOLINO D", 3},                     // 111
    {"PERDIDA LLAMA ALGUN MECHERO", 3},         // 112
    {"BAJO NIVEL TANQUE REPOSICION", 3},        // 113
    {"VIBRACIONES B. CONDENSADO", 1},           // 114
    {"SIN BOMBA DE CONDENSADO", 1},             // 115
    {"ABIERTA VRT REP EXCESO CONDENSAD", 3},    // 116
    {"TEMPERATURA HIDROGENO", 1},               // 117
    {"ALTO RUIDO EN CALENTADORES B.P.", 3},     // 118
    {"BAJO VACIO EN CONDENSADOR", 1},           // 119
    {"SIN EXTRACCION CALENTADOR BP", 3},        // 120
    {"BAJO NIVEL TANQUE AGUA REFRIG. AUX.", 1}, // 121
    {"AVISO DEL CAMBIO DE LAS MAREAS", 6},      // 122
    {"SIN BOMBA DE REFUERZO REFR. PR.", 1},     // 123
    {"FALLO BOMBAS ACEITE CIERRES", 3},         // 124
    {"VIBRACIONES BOMBA A. +AIRE", 1},          // 125
    {"ALTA / BAJA PRESION A. ESTATOR", 1},      // 126
    {"PRESION H2 ALTERNADOR", 1},               // 127
    {"VIBRACIONES EN VENTILADORES", 1},         // 128
    {"PARADO CALENT. AIRE SECUNDARIO", 3},      // 129
    {"PARADO CAMBIADOR CALOR", 3},              // 130
    {"BAJO NIVEL TANQUE MEZCLA CALIZA", 3},     // 131
    {"NINGUNA BOMBA DE YESO", 3},               // 132
    {"PARADO SISTEMA DE AIRE OXIDACION", 3},    // 133
    {"ALTO NIVEL SILO CENIZAS", 3},             // 134
    {"ALTO AMPERAJE ALAMBRES CAMPOS", 3},       // 135
    {"PARADA DE CINTA DE CARBONES", 3},         // 136
    {"ALTO / BAJO NIVEL TOLVAS CARBON", 3},     // 137
    {"ALGUN SOPLADOR AVERIADO", 3},             // 138
    {"ELEVADORES PARADOS", 3},                  // 139
    {"ALTA PRESION FILTRO MONOVALVE", 3},       // 140
    {"FILTRO MONOVALVE VACIADO", 3},            // 141
    {"CONSUMO DE AGUA EN EXCESO", 3},           // 142
    {"BOMBEAR A CEMENTOS", 6},                  // 143
    {"TOLVA CEMENTOS LLENADA", 6},              // 144
}};

} // namespace brasalia
