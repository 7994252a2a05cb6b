/*
 * Turns two row lists into named numbers. BR_VARIABLES and BR_ALARMAS are X-macros: each applies
 * the macro passed as X to every row, so one list of rows can be expanded more than once, here
 * into constants. Variables run from 0 to 117 and alarms from 1 to 144, in row order without gaps.
 * The highest alarm number equals Numero_Alarmas, so an alarm number indexes
 * Estado_Alarmas::Alarmas, whose slot 0 is unused, and a row past 144 would fall outside that
 * array unless Numero_Alarmas grew with it.
 */
#pragma once
// The one table of the process variables and the alarms. Each row carries everything
// the program knows of one of them: the name code uses (p.Variables[var::Presion_Calderin],
// Cuenta_Alarma(p, alarma::Disparo_Caldera)), its number, its text and, for a variable,
// its catalogue data, for an alarm its colour class. The catalogue of variables and the
// alarm table are built from these rows.

#include <cstdint>

namespace brasalia {

// Used as a bound, it is one past the highest screen number.
inline constexpr int Numero_Pantallas = 14; // plant and record screens 0..13

// X(name, number, text, scale minimum, scale maximum, units, value at "Empezar desde
//   Cero", value at "Empezar Para Acoplar")
#define BR_VARIABLES(X)                                                                            \
    X(Nivel_Calderin, 0, "NIVEL DEL CALDERIN", 0, 0, "", 0, 45)                                    \
    X(Presion_Calderin, 1, "PRESION CALDERIN", 0, 0, "", 0, 12.67f)                                \
    X(Temperatura_Caldera, 2, "TEMPERATURA CALDERA", 0, 0, "", 0, 100)                             \
    X(Potencia_Demandada, 3, "POTENCIA DEMANDADA", 0, 360, "MW", 0, 0)                             \
    X(Nivel_Molino_A, 4, "NIVEL MOLINO A", 0, 0, "", 0, 0)                                         \
    X(Nivel_Molino_B, 5, "NIVEL MOLINO B", 0, 0, "", 0, 0)                                         \
    X(Nivel_Molino_C, 6, "NIVEL MOLINO C", 0, 0, "", 0, 0)                                         \
    X(Nivel_Molino_D, 7, "NIVEL MOLINO D", 0, 0, "", 0, 0)                                         \
    X(Velocidad_Alimentador_A, 8, "VELOCIDAD ALIMENTADOR A", 0, 0, "", 0, 0)                       \
    X(Velocidad_Alimentador_B, 9, "VELOCIDAD ALIMENTADOR B", 0, 0, "", 0, 0)                       \
    X(Velocidad_Alimentador_C, 10, "VELOCIDAD ALIMENTADOR C", 0, 0, "", 0, 0)                      \
    X(Velocidad_Alimentador_D, 11, "VELOCIDAD ALIMENTADOR D", 0, 0, "", 0, 0)                      \
    X(Vibraciones_Molino_A, 12, "VIBRACIONES MOLINO A", 0, 0, "", 0, 0)                            \
    X(Vibraciones_Molino_B, 13, "VIBRACIONES MOLINO B", 0, 0, "", 0, 0)                            \
    X(Vibraciones_Molino_C, 14, "VIBRACIONES MOLINO C", 0, 0, "", 0, 0)                            \
    X(Vibraciones_Molino_D, 15, "VIBRACIONES MOLINO D", 0, 0, "", 0, 0)                            \
    X(Temperatura_Fuel, 16, "TEMPERATURA FUEL", 0, 150, "º", 16, 90)                               \
    X(Presion_Dif_Filtro_Fuel, 17, "PRESION DIF. FILTRO DE FUEL", 0, 0, "", 0, 0)                  \
    X(Vibraciones_Bomba_Condensado_1, 18, "VIBRACIONES BOMBA CONDENSADO 1", 0, 0, "", 0, 0)        \
    X(Vibraciones_Bomba_Condensado_2, 19, "VIBRACIONES BOMBA CONDENSADO 2", 0, 0, "", 0, 0)        \
    X(Potencia_Suministrada, 20, "POTENCIA SUMINISTRADA", 0, 360, "MW", 0, 0)                      \
    X(Nivel_Condensador, 21, "NIVEL DEL CONDENSADOR", 0, 0, "", 0, 40)                             \
    X(Vacio_Condensador, 22, "VACIO DEL CONDENSADOR", -100, 0, "", 0, 0)                           \
    X(Nivel_Desgasificador, 23, "NIVEL DEL DESGASIFICADOR", 0, 0, "", 0, 50)                       \
    X(Ruido_Calentador_Baja_Presion_1, 24, "RUIDO CALENTADOR BAJA PRESION 1", 0, 0, "", 0, 0)      \
    X(Ruido_Calentador_Baja_Presion_2, 25, "RUIDO CALENTADOR BAJA PRESION 2", 0, 0, "", 0, 0)      \
    X(Vibraciones_Bomba_Aa_1, 26, "VIBRACIONES BOMBA AA 1", 0, 0, "", 0, 0)                        \
    X(Vibraciones_Bomba_Aa_2, 27, "VIBRACIONES BOMBA AA 2", 0, 0, "", 0, 0)                        \
    X(Velocidad_Bomba_Agua_Aliment_1, 28, "VELOCIDAD BOMBA AGUA ALIMENT. 1", 0, 0, "", 0, 0)       \
    X(Velocidad_Bomba_Agua_Aliment_2, 29, "VELOCIDAD BOMBA AGUA ALIMENT. 2", 0, 0, "", 0, 0)       \
    X(Ruido_Calentador_Alta_Presion_1, 30, "RUIDO CALENTADOR ALTA PRESION 1", 0, 0, "", 0, 0)      \
    X(Ruido_Calentador_Alta_Presion_2, 31, "RUIDO CALENTADOR ALTA PRESION 2", 0, 0, "", 0, 0)      \
    X(Caudal_Agua_Condensado, 32, "CAUDAL AGUA DE CONDENSADO", 0, 0, "", 0, 0)                     \
    X(Nivel_Tanque_Refrig_Auxiliar, 33, "NIVEL TANQUE REFRIG. AUXILIAR", 0, 0, "", 0, 100)         \
    X(Nivel_Calentador_Bp_1, 34, "NIVEL CALENTADOR BP 1", 0, 0, "", 0, 0)                          \
    X(Nivel_Calentador_Bp_2, 35, "NIVEL CALENTADOR BP 2", 0, 0, "", 0, 0)                          \
    X(Nivel_Calentador_Ap_1, 36, "NIVEL CALENTADOR AP 1", 0, 0, "", 0, 0)                          \
    X(Nivel_Calentador_Ap_2, 37, "NIVEL CALENTADOR AP 2", 0, 0, "", 0, 0)                          \
    X(Temperatura_Calentador_Bp_1, 38, "TEMPERATURA CALENTADOR BP 1", 0, 120, "º", 0, 0)           \
    X(Temperatura_Calentador_Bp_2, 39, "TEMPERATURA CALENTADOR BP 2", 0, 140, "º", 0, 0)           \
    X(Temperatura_Desgasificador, 40, "TEMPERATURA DESGASIFICADOR", 0, 160, "º", 0, 0)             \
    X(Temperatura_Calentador_Ap_1, 41, "TEMPERATURA CALENTADOR AP 1", 0, 185, "º", 0, 0)           \
    X(Temperatura_Calentador_Ap_2, 42, "TEMPERATURA CALENTADOR AP 2", 0, 210, "º", 0, 0)           \
    X(Temperatura_Entra_Econo, 43, "TEMPERATURA ENTRA ECONO.", 0, 210, "º", 0, 0)                  \
    X(Presion_Dif_Filtro_Refrig_Princ, 44, "PRESION DIF. FILTRO REFRIG. PRINC.", 0, 0, "", 0, 0)   \
    X(Vibraciones_B_Agua_Circulacion_1, 45, "VIBRACIONES B. AGUA CIRCULACION 1", 0, 0, "", 0, 0)   \
    X(Vibraciones_B_Agua_Circulacion_2, 46, "VIBRACIONES B. AGUA CIRCULACION 2", 0, 0, "", 0, 0)   \
    X(Caudal_Agua_Circulacion, 47, "CAUDAL AGUA CIRCULACION", 0, 0, "", 0, 100)                    \
    X(Vibraciones_Motor_Rejilla_1, 48, "VIBRACIONES MOTOR REJILLA 1", 0, 0, "", 0, 0)              \
    X(Vibraciones_Motor_Rejilla_2, 49, "VIBRACIONES MOTOR REJILLA 2", 0, 0, "", 0, 0)              \
    X(Temperatura_Aceite_Bomba_Aa_1, 50, "TEMPERATURA ACEITE BOMBA AA. 1", 0, 80, "º", 22, 22)     \
    X(Temperatura_Aceite_Bomba_Aa_2, 51, "TEMPERATURA ACEITE BOMBA AA. 2", 0, 80, "º", 22, 22)     \
    X(Temperatura_Agua_Refrig_Aux, 52, "TEMPERATURA AGUA REFRIG. AUX.", 0, 0, "º", 25, 25)         \
    X(Presion_Dif_Filtro_Aceite_Turbina, 53, "PRESION DIF. FILTRO ACEITE TURBINA", 0, 0, "", 0, 0) \
    X(Temperatura_Aceite_Turbina, 54, "TEMPERATURA ACEITE TURBINA", 0, 70, "º", 40, 40)            \
    X(Vibraciones_Bomba_Aceite_Aire_1, 55, "VIBRACIONES BOMBA ACEITE + AIRE 1", 0, 0, "", 0, 0)    \
    X(Vibraciones_Bomba_Aceite_Aire_2, 56, "VIBRACIONES BOMBA ACEITE + AIRE 2", 0, 0, "", 0, 0)    \
    X(Presion_Dif_Filtro_Agua_Estator, 57, "PRESION DIF. FILTRO AGUA ESTATOR", 0, 0, "", 0, 0)     \
    X(Temperatura_Agua_Estator, 58, "TEMPERATURA AGUA ESTATOR", 0, 70, "º", 25, 36)                \
    X(Vibraciones_Bomba_Agua_Estator_1, 59, "VIBRACIONES BOMBA AGUA ESTATOR 1", 0, 0, "", 0, 0)    \
    X(Vibraciones_Bomba_Agua_Estator_2, 60, "VIBRACIONES BOMBA AGUA ESTATOR 2", 0, 0, "", 0, 0)    \
    X(Nivel_Tanque_Agua_Estator, 61, "NIVEL TANQUE AGUA DEL ESTATOR", 0, 0, "", 0, 45)             \
    X(Presion_H2_Tanque_Agua_Estator, 62, "PRESION H2 TANQUE AGUA ESTATOR", 0, 1, "B", 0, 0)       \
    X(Presion_Hidrogeno_Alternador, 63, "PRESION HIDROGENO ALTERNADOR", 0, 5.50f, "B", 0, 0)       \
    X(Temperatura_Hidrogeno, 64, "TEMPERATURA DEL HIDROGENO", 0, 70, "º", 12, 36)                  \
    X(Vibraciones_Ventilador_Forzado_1, 65, "VIBRACIONES VENTILADOR FORZADO 1", 0, 0, "", 0, 0)    \
    X(Vibraciones_Ventilador_Forzado_2, 66, "VIBRACIONES VENTILADOR FORZADO 2", 0, 0, "", 0, 0)    \
    X(Vibraciones_Ventilador_Inducido_1, 67, "VIBRACIONES VENTILADOR INDUCIDO 1", 0, 0, "", 0, 0)  \
    X(Vibraciones_Ventilador_Inducido_2, 68, "VIBRACIONES VENTILADOR INDUCIDO 2", 0, 0, "", 0, 0)  \
    X(Vibraciones_Ventilador_Primario_1, 69, "VIBRACIONES VENTILADOR PRIMARIO 1", 0, 0, "", 0, 0)  \
    X(Vibraciones_Ventilador_Primario_2, 70, "VIBRACIONES VENTILADOR PRIMARIO 2", 0, 0, "", 0, 0)  \
    X(Tiro_Hogar, 71, "TIRO DEL HOGAR", 0, 0, "", 0, 0)                                            \
    X(Vibraciones_Cal_Aire_Secundario_1, 72, "VIBRACIONES CAL. AIRE SECUNDARIO 1", 0, 0, "", 0, 0) \
    X(Vibraciones_Cal_Aire_Secundario_2, 73, "VIBRACIONES CAL. AIRE SECUNDARIO 2", 0, 0, "", 0, 0) \
    X(Temperatura_Aire_Secundario, 74, "TEMPERATURA AIRE SECUNDARIO", 0, 380, "º", 12, 53.22f)     \
    X(Vibraciones_Extractor_Ceniza_1, 75, "VIBRACIONES EXTRACTOR CENIZA 1", 0, 0, "", 0, 0)        \
    X(Vibraciones_Extractor_Ceniza_2, 76, "VIBRACIONES EXTRACTOR CENIZA 2", 0, 0, "", 0, 0)        \
    X(Vibraciones_Extractor_Ceniza_3, 77, "VIBRACIONES EXTRACTOR CENIZA 3", 0, 0, "", 0, 0)        \
    X(Vibraciones_Compresor_Ceniza_1, 78, "VIBRACIONES COMPRESOR CENIZA 1", 0, 0, "", 0, 0)        \
    X(Vibraciones_Compresor_Ceniza_2, 79, "VIBRACIONES COMPRESOR CENIZA 2", 0, 0, "", 0, 0)        \
    X(Vacio_Extractor_Ceniza_1, 80, "VACIO EXTRACTOR CENIZA 1", 0, 0, "", 0, 0)                    \
    X(Vacio_Extractor_Ceniza_2, 81, "VACIO EXTRACTOR CENIZA 2", 0, 0, "", 0, 0)                    \
    X(Vacio_Extractor_Ceniza_3, 82, "VACIO EXTRACTOR CENIZA 3", 0, 0, "", 0, 0)                    \
    X(Nivel_Silo_Cenizas, 83, "NIVEL SILO CENIZAS", 0, 0, "", 0, 0)                                \
    X(Nivel_Tolva_Carbon_A, 84, "NIVEL TOLVA CARBON A", 0, 0, "", 0, 0)                            \
    X(Nivel_Tolva_Carbon_B, 85, "NIVEL TOLVA CARBON B", 0, 0, "", 0, 0)                            \
    X(Nivel_Tolva_Carbon_C, 86, "NIVEL TOLVA CARBON C", 0, 0, "", 0, 0)                            \
    X(Nivel_Tolva_Carbon_D, 87, "NIVEL TOLVA CARBON D", 0, 0, "", 0, 0)                            \
    X(Nivel_Pila_Carbon, 88, "NIVEL PILA DE CARBON", 0, 0, "", 0, 0)                               \
    X(Nivel_Escoria_Cenicero, 89, "NIVEL ESCORIA CENICERO", 0, 0, "", 0, 0)                        \
    X(Nivel_Escoria_Silo_1, 90, "NIVEL ESCORIA SILO 1", 0, 0, "", 0, 0)                            \
    X(Nivel_Escoria_Silo_2, 91, "NIVEL ESCORIA SILO 2", 0, 0, "", 0, 0)                            \
    X(Nivel_Tanque_Reposicion, 92, "NIVEL TANQUE REPOSICION", 0, 0, "", 0, 0)                      \
    X(Nivel_Tanque_Fuel, 93, "NIVEL TANQUE FUEL", 0, 0, "", 0, 0)                                  \
    X(Nivel_Tanque_Gasoil, 94, "NIVEL TANQUE GASOIL", 0, 0, "", 0, 0)                              \
    X(Botellas_Hidrogeno, 95, "BOTELLAS HIDROGENO", 0, 0, "", 0, 0)                                \
    X(Amperaje_Alambres_Campo_1, 96, "AMPERAJE ALAMBRES CAMPO 1", 0, 0, "", 0, 0)                  \
    X(Amperaje_Alambres_Campo_2, 97, "AMPERAJE ALAMBRES CAMPO 2", 0, 0, "", 0, 0)                  \
    X(Amperaje_Alambres_Campo_3, 98, "AMPERAJE ALAMBRES CAMPO 3", 0, 0, "", 0, 0)                  \
    X(Amperaje_Alambres_Campo_4, 99, "AMPERAJE ALAMBRES CAMPO 4", 0, 0, "", 0, 0)                  \
    X(Amperaje_Alambres_Campo_5, 100, "AMPERAJE ALAMBRES CAMPO 5", 0, 0, "", 0, 0)                 \
    X(Amperaje_Alambres_Campo_6, 101, "AMPERAJE ALAMBRES CAMPO 6", 0, 0, "", 0, 0)                 \
    X(Amperaje_Alambres_Campo_7, 102, "AMPERAJE ALAMBRES CAMPO 7", 0, 0, "", 0, 0)                 \
    X(Amperaje_Alambres_Campo_8, 103, "AMPERAJE ALAMBRES CAMPO 8", 0, 0, "", 0, 0)                 \
    X(Nivel_Tanque_Agua_Dulce, 104, "NIVEL TANQUE AGUA DULCE", 0, 0, "", 0, 0)                     \
    X(Nivel_Tanque_Agua_Filtrada, 105, "NIVEL TANQUE AGUA FILTRADA", 0, 0, "", 0, 0)               \
    X(Vibraciones_Bomba_Recirculacion_1, 106, "VIBRACIONES BOMBA RECIRCULACION 1", 0, 0, "", 0, 0) \
    X(Vibraciones_Bomba_Recirculacion_2, 107, "VIBRACIONES BOMBA RECIRCULACION 2", 0, 0, "", 0, 0) \
    X(Vibraciones_Motor_1_Intercambiador, 108, "VIBRACIONES MOTOR 1 INTERCAMBIADOR", 0, 0, "", 0,  \
      0)                                                                                           \
    X(Vibraciones_Motor_2_Intercambiador, 109, "VIBRACIONES MOTOR 2 INTERCAMBIADOR", 0, 0, "", 0,  \
      0)                                                                                           \
    X(Nivel_Tanque_Molienda, 110, "NIVEL TANQUE DE MOLIENDA", 0, 0, "", 0, 0)                      \
    X(Nivel_Tanque_Caliza, 111, "NIVEL TANQUE DE CALIZA", 0, 0, "", 0, 0)                          \
    X(Nivel_Pozo_Yeso_Caliza, 112, "NIVEL POZO YESO CALIZA", 0, 0, "", 0, 0)                       \
    X(Densidad_Salida_Bombas_Yeso, 113, "DENSIDAD SALIDA BOMBAS DE YESO", 0, 0, "", 0, 0)          \
    X(Nivel_Silo_Yeso, 114, "NIVEL SILO DE YESO", 0, 0, "", 0, 0)                                  \
    X(Cantidad_So2_Salida, 115, "CANTIDAD SO2 DE SALIDA", 0, 0, "", 0, 0)                          \
    X(Vibraciones_Bomba_Fuel_1, 116, "VIBRACIONES BOMBA FUEL 1", 0, 0, "", 0, 0)                   \
    X(Vibraciones_Bomba_Fuel_2, 117, "VIBRACIONES BOMBA FUEL 2", 0, 0, "", 0, 0)

// X(name, number, text, colour class)
#define BR_ALARMAS(X)                                                                              \
    X(Bajo_Nivel_Tanque_Combustible, 1, "BAJO NIVEL TANQUE COMBUSTIBLE", 3)                        \
    X(Alta_Temperatura_Alimentadores, 2, "ALTA TEMPERATURA EN ALIMENTADORES", 1)                   \
    X(Parado_Molino_A, 3, "PARADO MOLINO A", 3)                                                    \
    X(Fugas_Caldera, 4, "FUGAS EN CALDERA", 1)                                                     \
    X(Ningun_Eyector_Servicio, 5, "NINGUN EYECTOR DE SERVICIO", 1)                                 \
    X(Muy_Alto_Nivel_Calderin, 6, "MUY ALTO NIVEL CALDERIN", 1)                                    \
    X(Muy_Alto_Nivel_Condensador, 7, "MUY ALTO NIVEL CONDENSADOR", 1)                              \
    X(Muy_Alto_Nivel_Desgasificador, 8, "MUY ALTO NIVEL DESGASIFICADOR", 1)                        \
    X(Sin_Bomba_Agua_Alimentacion, 9, "SIN BOMBA AGUA ALIMENTACION", 1)                            \
    X(Fuera_Servicio_Calentador_Alta, 10, "FUERA SERVICIO CALENTADOR ALTA", 3)                     \
    X(Sin_Vapor_Cuerpo_Alta_P, 11, "SIN VAPOR CUERPO DE ALTA P.", 1)                               \
    X(Alto_Nivel_Calentador_Ap, 12, "ALTO NIVEL CALENTADOR AP", 3)                                 \
    X(Rebosando_Tanque_Agua_Refrig_Aux, 13, "REBOSANDO TANQUE AGUA REFRIG. AUX.", 3)               \
    X(Sin_Bomba_Agua_Circulacion, 14, "SIN BOMBA AGUA CIRCULACION", 1)                             \
    X(Sin_Rejillas_Agua_Circulacion, 15, "SIN REJILLAS AGUA CIRCULACION", 1)                       \
    X(Presion_Dif_Filtro_Aceite_Turbina, 16, "PRESION DIF. FILTRO ACEITE TURBINA", 1)              \
    X(Presion_Dif_Filtro_Agua_Estator, 17, "PRESION DIF. FILTRO AGUA ESTATOR", 1)                  \
    X(Muy_Alto_Nivel_Tanque_A_Estator, 18, "MUY ALTO NIVEL TANQUE A. ESTATOR", 1)                  \
    X(Vibraciones_Bomba_A_Estator, 19, "VIBRACIONES BOMBA A. ESTATOR", 1)                          \
    X(Parado_Ventilad_Forzado, 20, "PARADO VENTILAD. FORZADO", 1)                                  \
    X(Muy_Alta_Opacidad, 21, "MUY ALTA OPACIDAD", 1)                                               \
    X(Alto_Nivel_S02, 22, "ALTO NIVEL DE S02", 1)                                                  \
    X(Parado_Sistema_Molienda_Caliza, 23, "PARADO SISTEMA MOLIENDA CALIZA", 3)                     \
    X(Vibraciones_B_Recirculacion, 24, "VIBRACIONES B. RECIRCULACION", 3)                          \
    X(Sistema_Sin_Extractor_Ceniza, 25, "SISTEMA SIN EXTRACTOR CENIZA", 6)                         \
    X(Muy_Alto_Nivel_Tolvas_Ceniza, 26, "MUY ALTO NIVEL EN TOLVAS CENIZA", 1)                      \
    X(Arrancado_Compresor_Ceniza, 27, "ARRANCADO COMPRESOR CENIZA", 3)                             \
    X(Averia_Tripper, 28, "AVERIA EN TRIPPER", 3)                                                  \
    X(Soplando_Caldera, 29, "SOPLANDO LA CALDERA", 3)                                              \
    X(Muy_Alto_Nivel_Escoria_Cenicero, 30, "MUY ALTO NIVEL DE ESCORIA CENICERO", 1)                \
    X(Alto_Nivel_Silo_Escorias, 31, "ALTO NIVEL SILO ESCORIAS", 3)                                 \
    X(Rebosando_Tanque_Reposicion, 32, "REBOSANDO TANQUE DE REPOSICION", 3)                        \
    X(Alto_Nivel_Tanque_Reposicion, 33, "ALTO NIVEL TANQUE DE REPOSICION", 3)                      \
    X(Alta_Presion_Desmineralizador, 34, "ALTA PRESION DESMINERALIZADOR", 3)                       \
    X(Automatismo_Averiado, 35, "AUTOMATISMO AVERIADO", 6)                                         \
    X(Disparo_Caldera, 36, "DISPARO DE CALDERA", 5)                                                \
    X(Fallo_Bombas_Combustible, 37, "FALLO EN BOMBAS COMBUSTIBLE", 1)                              \
    X(Aviso_Parada_Alimentador, 38, "AVISO PARADA DE ALIMENTADOR", 6)                              \
    X(Parado_Molino_B, 39, "PARADO MOLINO B", 3)                                                   \
    X(Desvio_Potencia_Suministrada, 40, "DESVIO POTENCIA SUMINISTRADA", 1)                         \
    X(Desvio_Potencia_Reactiva, 41, "DESVIO POTENCIA REACTIVA", 1)                                 \
    X(Alto_Bajo_Nivel_Calderin, 42, "ALTO / BAJO NIVEL CALDERIN", 3)                               \
    X(Alto_Bajo_Nivel_Condensador, 43, "ALTO / BAJO NIVEL CONDENSADOR", 3)                         \
    X(Alto_Bajo_Nivel_Desgasificador, 44, "ALTO / BAJO NIVEL DESGASIFICADOR", 3)                   \
    X(Vibraciones_B_A_Alimentacion, 45, "VIBRACIONES B.A. ALIMENTACION", 1)                        \
    X(Alto_Ruido_Calentadores_A_P, 46, "ALTO RUIDO EN CALENTADORES A.P.", 3)                       \
    X(Sin_Vapor_Cuerpo_Media_P, 47, "SIN VAPOR CUERPO DE MEDIA P.", 1)                             \
    X(Sin_Extraccion_Calentador_Ap, 48, "SIN EXTRACCION CALENTADOR AP", 3)                         \
    X(Temperatura_Agua_Refrig_Aux, 49, "TEMPERATURA AGUA REFRIG. AUX.", 1)                         \
    X(Vibraciones_B_Agua_Circulacion, 50, "VIBRACIONES B. AGUA CIRCULACION", 1)                    \
    X(Vibraciones_Rejillas_Circulacion, 51, "VIBRACIONES REJILLAS CIRCULACION", 1)                 \
    X(Temperatura_Aceite_Turbina, 52, "TEMPERATURA ACEITE TURBINA", 1)                             \
    X(Temperatura_Agua_Estator, 53, "TEMPERATURA AGUA ESTATOR", 1)                                 \
    X(Alto_Bajo_Nivel_Tanque_A_Estator, 54, "ALTO / BAJO NIVEL TANQUE A. ESTATOR", 3)              \
    X(Desviacion_Tiro_Hogar, 55, "DESVIACION EN TIRO DEL HOGAR", 1)                                \
    X(Parado_Ventilad_Inducido, 56, "PARADO VENTILAD. INDUCIDO", 1)                                \
    X(Alta_Opacidad, 57, "ALTA OPACIDAD", 3)                                                       \
    X(Ninguna_Bomba_Caliza, 58, "NINGUNA BOMBA DE CALIZA", 3)                                      \
    X(Parados_Elevadores_Caliza, 59, "PARADOS ELEVADORES CALIZA", 3)                               \
    X(Ninguna_Bomba_Recirculacion, 60, "NINGUNA BOMBA DE RECIRCULACION", 3)                        \
    X(Vibraciones_Extractor_Ceniza, 61, "VIBRACIONES EXTRACTOR CENIZA", 3)                         \
    X(Alto_Nivel_Tolvas_Ceniza, 62, "ALTO NIVEL EN TOLVAS CENIZA", 3)                              \
    X(Vibraciones_Compresor_Ceniza, 63, "VIBRACIONES COMPRESOR CENIZA", 3)                         \
    X(Atasco_Tripper, 64, "ATASCO EN EL TRIPPER", 3)                                               \
    X(Sistema_Soplado_Modo_Manual, 65, "SISTEMA SOPLADO EN MODO MANUAL", 3)                        \
    X(Alto_Nivel_Escoria_Cenicero, 66, "ALTO NIVEL DE ESCORIA CENICERO", 3)                        \
    X(Triturador_Parado, 67, "TRITURADOR PARADO", 3)                                               \
    X(Bajo_Nivel_Tanque_Agua_Dulce, 68, "BAJO NIVEL TANQUE AGUA DULCE", 3)                         \
    X(Bajo_Nivel_Tanque_Agua_Filtrada, 69, "BAJO NIVEL TANQUE AGUA FILTRADA", 3)                   \
    X(Aviso_Finalizada_Regeneracion, 70, "AVISO FINALIZADA REGENERACION", 6)                       \
    X(Transporte_Espera, 71, "TRANSPORTE EN ESPERA", 6)                                            \
    X(Desacoplado_Red, 72, "DESACOPLADO DE LA RED", 5)                                             \
    X(Alta_Temperatura_Fuel, 73, "ALTA TEMPERATURA DE FUEL", 3)                                    \
    X(Vibraciones_Motor_Molino_Carbon, 74, "VIBRACIONES MOTOR MOLINO CARBON", 1)                   \
    X(Parado_Molino_C, 75, "PARADO MOLINO C", 3)                                                   \
    X(Alto_Bajo_Nivel_Algun_Molino, 76, "ALTO / BAJO NIVEL ALGUN MOLINO", 3)                       \
    X(Ninguna_Bomba_Reposicion, 77, "NINGUNA BOMBA REPOSICION", 3)                                 \
    X(Muy_Bajo_Nivel_Calderin, 78, "MUY BAJO NIVEL CALDERIN", 1)                                   \
    X(Muy_Bajo_Nivel_Condensador, 79, "MUY BAJO NIVEL CONDENSADOR", 1)                             \
    X(Muy_Bajo_Nivel_Desgasificador, 80, "MUY BAJO NIVEL DESGASIFICADOR", 1)                       \
    X(Temperatura_Aceite_B_A_A, 81, "TEMPERATURA ACEITE B. A. A.", 1)                              \
    X(Fuera_Servicio_Calentador_Baja, 82, "FUERA SERVICIO CALENTADOR BAJA", 3)                     \
    X(Sin_Extraccion_Eyector_Servicio, 83, "SIN EXTRACCION EYECTOR SERVICIO", 1)                   \
    X(Alto_Nivel_Calentador_Bp, 84, "ALTO NIVEL CALENTADOR BP", 3)                                 \
    X(Sin_Bomba_Refrig_Auxiliar, 85, "SIN BOMBA REFRIG. AUXILIAR", 1)                              \
    X(Bajo_Caudal_Agua_Circulacion, 86, "BAJO CAUDAL AGUA CIRCULACION", 3)                         \
    X(Alta_Presion_Difer_Filtro_Ref_Pr, 87, "ALTA PRESION DIFER. FILTRO REF PR", 3)                \
    X(Ninguna_Bomba_Aceite_Aire, 88, "NINGUNA BOMBA ACEITE + AIRE", 1)                             \
    X(Ninguna_Bomba_Agua_Estator, 89, "NINGUNA BOMBA AGUA ESTATOR", 1)                             \
    X(Muy_Bajo_Nivel_Tanque_A_Estator, 90, "MUY BAJO NIVEL TANQUE A. ESTATOR", 1)                  \
    X(Baja_Presion_Botellas_H2, 91, "BAJA PRESION BOTELLAS H2", 3)                                 \
    X(Parado_Ventilad_Primario, 92, "PARADO VENTILAD. PRIMARIO", 1)                                \
    X(Vibraciones_Cal_Aire_Secundario, 93, "VIBRACIONES CAL. AIRE SECUNDARIO", 3)                  \
    X(Vibraciones_Cambiador_Calor, 94, "VIBRACIONES CAMBIADOR CALOR", 3)                           \
    X(Bajo_Nivel_Silo_Caliza, 95, "BAJO NIVEL SILO CALIZA", 3)                                     \
    X(Alto_Nivel_Silo_Yeso, 96, "ALTO NIVEL SILO DE YESO", 3)                                      \
    X(Tolva_Cenizas_Atascada, 97, "TOLVA CENIZAS ATASCADA", 3)                                     \
    X(Nivel_Servicio_Tolvas_Ceniza, 98, "NIVEL DE SERVICIO TOLVAS DE CENIZA", 3)                   \
    X(Algun_Campo_Quitado, 99, "ALGUN CAMPO QUITADO", 3)                                           \
    X(Automatismo_Tripper_Parado, 100, "AUTOMATISMO TRIPPER PARADO", 3)                            \
    X(Poco_Carbon_Apilado, 101, "POCO CARBON APILADO", 3)                                          \
    X(Escorias_Caldera, 102, "ESCORIAS EN CALDERA", 3)                                             \
    X(Cinta_Arrastre_Escoria_Parada, 103, "CINTA ARRASTRE ESCORIA PARADA", 3)                      \
    X(Ninguna_Bomba_Agua_Dulce, 104, "NINGUNA BOMBA DE AGUA DULCE", 1)                             \
    X(Ninguna_Bomba_Agua_Filtrada, 105, "NINGUNA BOMBA DE AGUA FILTRADA", 3)                       \
    X(Desmineralizador_Arrancado, 106, "DESMINERALIZADOR ARRANCADO", 3)                            \
    X(Cambio_Carga_Demandada, 107, "CAMBIO DE CARGA DEMANDADA", 6)                                 \
    X(Carga_Maxima_Limitada, 108, "CARGA MAXIMA LIMITADA", 5)                                      \
    X(Baja_Presion_Fuel, 109, "BAJA PRESION DE FUEL", 3)                                           \
    X(Vibraciones_Bomba_Fuel, 110, "VIBRACIONES BOMBA DE FUEL", 1)                                 \
    X(Parado_Molino_D, 111, "PARADO MOLINO D", 3)                                                  \
    X(Perdida_Llama_Algun_Mechero, 112, "PERDIDA LLAMA ALGUN MECHERO", 3)                          \
    X(Bajo_Nivel_Tanque_Reposicion, 113, "BAJO NIVEL TANQUE REPOSICION", 3)                        \
    X(Vibraciones_B_Condensado, 114, "VIBRACIONES B. CONDENSADO", 1)                               \
    X(Sin_Bomba_Condensado, 115, "SIN BOMBA DE CONDENSADO", 1)                                     \
    X(Abierta_Vrt_Rep_Exceso_Condensad, 116, "ABIERTA VRT REP EXCESO CONDENSAD", 3)                \
    X(Temperatura_Hidrogeno, 117, "TEMPERATURA HIDROGENO", 1)                                      \
    X(Alto_Ruido_Calentadores_B_P, 118, "ALTO RUIDO EN CALENTADORES B.P.", 3)                      \
    X(Bajo_Vacio_Condensador, 119, "BAJO VACIO EN CONDENSADOR", 1)                                 \
    X(Sin_Extraccion_Calentador_Bp, 120, "SIN EXTRACCION CALENTADOR BP", 3)                        \
    X(Bajo_Nivel_Tanque_Agua_Refrig_Aux, 121, "BAJO NIVEL TANQUE AGUA REFRIG. AUX.", 1)            \
    X(Aviso_Cambio_Mareas, 122, "AVISO DEL CAMBIO DE LAS MAREAS", 6)                               \
    X(Sin_Bomba_Refuerzo_Refr_Pr, 123, "SIN BOMBA DE REFUERZO REFR. PR.", 1)                       \
    X(Fallo_Bombas_Aceite_Cierres, 124, "FALLO BOMBAS ACEITE CIERRES", 3)                          \
    X(Vibraciones_Bomba_Aceite_Aire, 125, "VIBRACIONES BOMBA A. +AIRE", 1)                         \
    X(Alta_Baja_Presion_A_Estator, 126, "ALTA / BAJA PRESION A. ESTATOR", 1)                       \
    X(Presion_H2_Alternador, 127, "PRESION H2 ALTERNADOR", 1)                                      \
    X(Vibraciones_Ventiladores, 128, "VIBRACIONES EN VENTILADORES", 1)                             \
    X(Parado_Calent_Aire_Secundario, 129, "PARADO CALENT. AIRE SECUNDARIO", 3)                     \
    X(Parado_Cambiador_Calor, 130, "PARADO CAMBIADOR CALOR", 3)                                    \
    X(Bajo_Nivel_Tanque_Mezcla_Caliza, 131, "BAJO NIVEL TANQUE MEZCLA CALIZA", 3)                  \
    X(Ninguna_Bomba_Yeso, 132, "NINGUNA BOMBA DE YESO", 3)                                         \
    X(Parado_Sistema_Aire_Oxidacion, 133, "PARADO SISTEMA DE AIRE OXIDACION", 3)                   \
    X(Alto_Nivel_Silo_Cenizas, 134, "ALTO NIVEL SILO CENIZAS", 3)                                  \
    X(Alto_Amperaje_Alambres_Campos, 135, "ALTO AMPERAJE ALAMBRES CAMPOS", 3)                      \
    X(Parada_Cinta_Carbones, 136, "PARADA DE CINTA DE CARBONES", 3)                                \
    X(Alto_Bajo_Nivel_Tolvas_Carbon, 137, "ALTO / BAJO NIVEL TOLVAS CARBON", 3)                    \
    X(Algun_Soplador_Averiado, 138, "ALGUN SOPLADOR AVERIADO", 3)                                  \
    X(Elevadores_Parados, 139, "ELEVADORES PARADOS", 3)                                            \
    X(Alta_Presion_Filtro_Monovalve, 140, "ALTA PRESION FILTRO MONOVALVE", 3)                      \
    X(Filtro_Monovalve_Vaciado, 141, "FILTRO MONOVALVE VACIADO", 3)                                \
    X(Consumo_Agua_Exceso, 142, "CONSUMO DE AGUA EN EXCESO", 3)                                    \
    X(Bombear_A_Cementos, 143, "BOMBEAR A CEMENTOS", 6)                                            \
    X(Tolva_Cementos_Llenada, 144, "TOLVA CEMENTOS LLENADA", 6)

namespace var {
// BR_NOMBRE keeps only the first two fields of a row and lets the variadic ... swallow the rest,
// so the same macro fits variable rows with eight fields and alarm rows with four. Each row
// becomes an inline constexpr int16_t, one definition shared by every file that includes the
// header: X(Presion_Calderin, 1, ...) gives var::Presion_Calderin = 1. The int16_t type holds
// every number in both lists, the highest being 144.
#define BR_NOMBRE(nombre, numero, ...) inline constexpr int16_t nombre = numero;
// Expands to 118 constants, from var::Nivel_Calderin = 0 to var::Vibraciones_Bomba_Fuel_2 = 117.
// Numbering starts at 0, unlike the alarms, so a variable number is a direct index into a
// zero-based array. The text, scale, units and two starting values of each row play no part in
// this expansion.
BR_VARIABLES(BR_NOMBRE)
#undef BR_NOMBRE
} // namespace var

namespace alarma {
// Defined afresh here after the #undef above, and undefined again below, so the helper never
// reaches files that include this header, where a macro of the same name could clash.
#define BR_NOMBRE(nombre, numero, ...) inline constexpr int16_t nombre = numero;
// Expands to 144 constants, from alarma::Bajo_Nivel_Tanque_Combustible = 1 to
// alarma::Tolva_Cementos_Llenada = 144. The separate namespaces let a name appear in both lists
// with different numbers: var::Temperatura_Hidrogeno is 64 while alarma::Temperatura_Hidrogeno is
// 117, and var::Temperatura_Aceite_Turbina is 54 while alarma::Temperatura_Aceite_Turbina is 52.
// Code must therefore always qualify which one it means. The sound timer, for instance, ends the
// valve siren through alarma::Perdida_Llama_Algun_Mechero, 112.
BR_ALARMAS(BR_NOMBRE)
#undef BR_NOMBRE
} // namespace alarma

} // namespace brasalia
