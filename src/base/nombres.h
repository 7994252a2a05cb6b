#pragma once
// Named numbers: the process variables and alarms by the names of their catalogue
// texts, so code says p.Variables[var::Presion_Calderin] and
// Cuenta_Alarma(p, alarma::Disparo_Caldera). Each list holds the number and the
// catalogue's text; a test holds the texts against the catalogues.

#include <cstdint>

namespace brasalia {

inline constexpr int Numero_Pantallas = 14; // plant and record screens 0..13

// X(name, number, catalogue text)
#define BR_VARIABLES(X)                                                                            \
    X(Nivel_Calderin, 0, "NIVEL DEL CALDERIN")                                                     \
    X(Presion_Calderin, 1, "PRESION CALDERIN")                                                     \
    X(Temperatura_Caldera, 2, "TEMPERATURA CALDERA")                                               \
    X(Potencia_Demandada, 3, "POTENCIA DEMANDADA")                                                 \
    X(Nivel_Molino_A, 4, "NIVEL MOLINO A")                                                         \
    X(Nivel_Molino_B, 5, "NIVEL MOLINO B")                                                         \
    X(Nivel_Molino_C, 6, "NIVEL MOLINO C")                                                         \
    X(Nivel_Molino_D, 7, "NIVEL MOLINO D")                                                         \
    X(Velocidad_Alimentador_A, 8, "VELOCIDAD ALIMENTADOR A")                                       \
    X(Velocidad_Alimentador_B, 9, "VELOCIDAD ALIMENTADOR B")                                       \
    X(Velocidad_Alimentador_C, 10, "VELOCIDAD ALIMENTADOR C")                                      \
    X(Velocidad_Alimentador_D, 11, "VELOCIDAD ALIMENTADOR D")                                      \
    X(Vibraciones_Molino_A, 12, "VIBRACIONES MOLINO A")                                            \
    X(Vibraciones_Molino_B, 13, "VIBRACIONES MOLINO B")                                            \
    X(Vibraciones_Molino_C, 14, "VIBRACIONES MOLINO C")                                            \
    X(Vibraciones_Molino_D, 15, "VIBRACIONES MOLINO D")                                            \
    X(Temperatura_Fuel, 16, "TEMPERATURA FUEL")                                                    \
    X(Presion_Dif_Filtro_Fuel, 17, "PRESION DIF. FILTRO DE FUEL")                                  \
    X(Vibraciones_Bomba_Condensado_1, 18, "VIBRACIONES BOMBA CONDENSADO 1")                        \
    X(Vibraciones_Bomba_Condensado_2, 19, "VIBRACIONES BOMBA CONDENSADO 2")                        \
    X(Potencia_Suministrada, 20, "POTENCIA SUMINISTRADA")                                          \
    X(Nivel_Condensador, 21, "NIVEL DEL CONDENSADOR")                                              \
    X(Vacio_Condensador, 22, "VACIO DEL CONDENSADOR")                                              \
    X(Nivel_Desgasificador, 23, "NIVEL DEL DESGASIFICADOR")                                        \
    X(Ruido_Calentador_Baja_Presion_1, 24, "RUIDO CALENTADOR BAJA PRESION 1")                      \
    X(Ruido_Calentador_Baja_Presion_2, 25, "RUIDO CALENTADOR BAJA PRESION 2")                      \
    X(Vibraciones_Bomba_Aa_1, 26, "VIBRACIONES BOMBA AA 1")                                        \
    X(Vibraciones_Bomba_Aa_2, 27, "VIBRACIONES BOMBA AA 2")                                        \
    X(Velocidad_Bomba_Agua_Aliment_1, 28, "VELOCIDAD BOMBA AGUA ALIMENT. 1")                       \
    X(Velocidad_Bomba_Agua_Aliment_2, 29, "VELOCIDAD BOMBA AGUA ALIMENT. 2")                       \
    X(Ruido_Calentador_Alta_Presion_1, 30, "RUIDO CALENTADOR ALTA PRESION 1")                      \
    X(Ruido_Calentador_Alta_Presion_2, 31, "RUIDO CALENTADOR ALTA PRESION 2")                      \
    X(Caudal_Agua_Condensado, 32, "CAUDAL AGUA DE CONDENSADO")                                     \
    X(Nivel_Tanque_Refrig_Auxiliar, 33, "NIVEL TANQUE REFRIG. AUXILIAR")                           \
    X(Nivel_Calentador_Bp_1, 34, "NIVEL CALENTADOR BP 1")                                          \
    X(Nivel_Calentador_Bp_2, 35, "NIVEL CALENTADOR BP 2")                                          \
    X(Nivel_Calentador_Ap_1, 36, "NIVEL CALENTADOR AP 1")                                          \
    X(Nivel_Calentador_Ap_2, 37, "NIVEL CALENTADOR AP 2")                                          \
    X(Temperatura_Calentador_Bp_1, 38, "TEMPERATURA CALENTADOR BP 1")                              \
    X(Temperatura_Calentador_Bp_2, 39, "TEMPERATURA CALENTADOR BP 2")                              \
    X(Temperatura_Desgasificador, 40, "TEMPERATURA DESGASIFICADOR")                                \
    X(Temperatura_Calentador_Ap_1, 41, "TEMPERATURA CALENTADOR AP 1")                              \
    X(Temperatura_Calentador_Ap_2, 42, "TEMPERATURA CALENTADOR AP 2")                              \
    X(Temperatura_Entra_Econo, 43, "TEMPERATURA ENTRA ECONO.")                                     \
    X(Presion_Dif_Filtro_Refrig_Princ, 44, "PRESION DIF. FILTRO REFRIG. PRINC.")                   \
    X(Vibraciones_B_Agua_Circulacion_1, 45, "VIBRACIONES B. AGUA CIRCULACION 1")                   \
    X(Vibraciones_B_Agua_Circulacion_2, 46, "VIBRACIONES B. AGUA CIRCULACION 2")                   \
    X(Caudal_Agua_Circulacion, 47, "CAUDAL AGUA CIRCULACION")                                      \
    X(Vibraciones_Motor_Rejilla_1, 48, "VIBRACIONES MOTOR REJILLA 1")                              \
    X(Vibraciones_Motor_Rejilla_2, 49, "VIBRACIONES MOTOR REJILLA 2")                              \
    X(Temperatura_Aceite_Bomba_Aa_1, 50, "TEMPERATURA ACEITE BOMBA AA. 1")                         \
    X(Temperatura_Aceite_Bomba_Aa_2, 51, "TEMPERATURA ACEITE BOMBA AA. 2")                         \
    X(Temperatura_Agua_Refrig_Aux, 52, "TEMPERATURA AGUA REFRIG. AUX.")                            \
    X(Presion_Dif_Filtro_Aceite_Turbina, 53, "PRESION DIF. FILTRO ACEITE TURBINA")                 \
    X(Temperatura_Aceite_Turbina, 54, "TEMPERATURA ACEITE TURBINA")                                \
    X(Vibraciones_Bomba_Aceite_Aire_1, 55, "VIBRACIONES BOMBA ACEITE + AIRE 1")                    \
    X(Vibraciones_Bomba_Aceite_Aire_2, 56, "VIBRACIONES BOMBA ACEITE + AIRE 2")                    \
    X(Presion_Dif_Filtro_Agua_Estator, 57, "PRESION DIF. FILTRO AGUA ESTATOR")                     \
    X(Temperatura_Agua_Estator, 58, "TEMPERATURA AGUA ESTATOR")                                    \
    X(Vibraciones_Bomba_Agua_Estator_1, 59, "VIBRACIONES BOMBA AGUA ESTATOR 1")                    \
    X(Vibraciones_Bomba_Agua_Estator_2, 60, "VIBRACIONES BOMBA AGUA ESTATOR 2")                    \
    X(Nivel_Tanque_Agua_Estator, 61, "NIVEL TANQUE AGUA DEL ESTATOR")                              \
    X(Presion_H2_Tanque_Agua_Estator, 62, "PRESION H2 TANQUE AGUA ESTATOR")                        \
    X(Presion_Hidrogeno_Alternador, 63, "PRESION HIDROGENO ALTERNADOR")                            \
    X(Temperatura_Hidrogeno, 64, "TEMPERATURA DEL HIDROGENO")                                      \
    X(Vibraciones_Ventilador_Forzado_1, 65, "VIBRACIONES VENTILADOR FORZADO 1")                    \
    X(Vibraciones_Ventilador_Forzado_2, 66, "VIBRACIONES VENTILADOR FORZADO 2")                    \
    X(Vibraciones_Ventilador_Inducido_1, 67, "VIBRACIONES VENTILADOR INDUCIDO 1")                  \
    X(Vibraciones_Ventilador_Inducido_2, 68, "VIBRACIONES VENTILADOR INDUCIDO 2")                  \
    X(Vibraciones_Ventilador_Primario_1, 69, "VIBRACIONES VENTILADOR PRIMARIO 1")                  \
    X(Vibraciones_Ventilador_Primario_2, 70, "VIBRACIONES VENTILADOR PRIMARIO 2")                  \
    X(Tiro_Hogar, 71, "TIRO DEL HOGAR")                                                            \
    X(Vibraciones_Cal_Aire_Secundario_1, 72, "VIBRACIONES CAL. AIRE SECUNDARIO 1")                 \
    X(Vibraciones_Cal_Aire_Secundario_2, 73, "VIBRACIONES CAL. AIRE SECUNDARIO 2")                 \
    X(Temperatura_Aire_Secundario, 74, "TEMPERATURA AIRE SECUNDARIO")                              \
    X(Vibraciones_Extractor_Ceniza_1, 75, "VIBRACIONES EXTRACTOR CENIZA 1")                        \
    X(Vibraciones_Extractor_Ceniza_2, 76, "VIBRACIONES EXTRACTOR CENIZA 2")                        \
    X(Vibraciones_Extractor_Ceniza_3, 77, "VIBRACIONES EXTRACTOR CENIZA 3")                        \
    X(Vibraciones_Compresor_Ceniza_1, 78, "VIBRACIONES COMPRESOR CENIZA 1")                        \
    X(Vibraciones_Compresor_Ceniza_2, 79, "VIBRACIONES COMPRESOR CENIZA 2")                        \
    X(Vacio_Extractor_Ceniza_1, 80, "VACIO EXTRACTOR CENIZA 1")                                    \
    X(Vacio_Extractor_Ceniza_2, 81, "VACIO EXTRACTOR CENIZA 2")                                    \
    X(Vacio_Extractor_Ceniza_3, 82, "VACIO EXTRACTOR CENIZA 3")                                    \
    X(Nivel_Silo_Cenizas, 83, "NIVEL SILO CENIZAS")                                                \
    X(Nivel_Tolva_Carbon_A, 84, "NIVEL TOLVA CARBON A")                                            \
    X(Nivel_Tolva_Carbon_B, 85, "NIVEL TOLVA CARBON B")                                            \
    X(Nivel_Tolva_Carbon_C, 86, "NIVEL TOLVA CARBON C")                                            \
    X(Nivel_Tolva_Carbon_D, 87, "NIVEL TOLVA CARBON D")                                            \
    X(Nivel_Pila_Carbon, 88, "NIVEL PILA DE CARBON")                                               \
    X(Nivel_Escoria_Cenicero, 89, "NIVEL ESCORIA CENICERO")                                        \
    X(Nivel_Escoria_Silo_1, 90, "NIVEL ESCORIA SILO 1")                                            \
    X(Nivel_Escoria_Silo_2, 91, "NIVEL ESCORIA SILO 2")                                            \
    X(Nivel_Tanque_Reposicion, 92, "NIVEL TANQUE REPOSICION")                                      \
    X(Nivel_Tanque_Fuel, 93, "NIVEL TANQUE FUEL")                                                  \
    X(Nivel_Tanque_Gasoil, 94, "NIVEL TANQUE GASOIL")                                              \
    X(Botellas_Hidrogeno, 95, "BOTELLAS HIDROGENO")                                                \
    X(Amperaje_Alambres_Campo_1, 96, "AMPERAJE ALAMBRES CAMPO 1")                                  \
    X(Amperaje_Alambres_Campo_2, 97, "AMPERAJE ALAMBRES CAMPO 2")                                  \
    X(Amperaje_Alambres_Campo_3, 98, "AMPERAJE ALAMBRES CAMPO 3")                                  \
    X(Amperaje_Alambres_Campo_4, 99, "AMPERAJE ALAMBRES CAMPO 4")                                  \
    X(Amperaje_Alambres_Campo_5, 100, "AMPERAJE ALAMBRES CAMPO 5")                                 \
    X(Amperaje_Alambres_Campo_6, 101, "AMPERAJE ALAMBRES CAMPO 6")                                 \
    X(Amperaje_Alambres_Campo_7, 102, "AMPERAJE ALAMBRES CAMPO 7")                                 \
    X(Amperaje_Alambres_Campo_8, 103, "AMPERAJE ALAMBRES CAMPO 8")                                 \
    X(Nivel_Tanque_Agua_Dulce, 104, "NIVEL TANQUE AGUA DULCE")                                     \
    X(Nivel_Tanque_Agua_Filtrada, 105, "NIVEL TANQUE AGUA FILTRADA")                               \
    X(Vibraciones_Bomba_Recirculacion_1, 106, "VIBRACIONES BOMBA RECIRCULACION 1")                 \
    X(Vibraciones_Bomba_Recirculacion_2, 107, "VIBRACIONES BOMBA RECIRCULACION 2")                 \
    X(Vibraciones_Motor_1_Intercambiador, 108, "VIBRACIONES MOTOR 1 INTERCAMBIADOR")               \
    X(Vibraciones_Motor_2_Intercambiador, 109, "VIBRACIONES MOTOR 2 INTERCAMBIADOR")               \
    X(Nivel_Tanque_Molienda, 110, "NIVEL TANQUE DE MOLIENDA")                                      \
    X(Nivel_Tanque_Caliza, 111, "NIVEL TANQUE DE CALIZA")                                          \
    X(Nivel_Pozo_Yeso_Caliza, 112, "NIVEL POZO YESO CALIZA")                                       \
    X(Densidad_Salida_Bombas_Yeso, 113, "DENSIDAD SALIDA BOMBAS DE YESO")                          \
    X(Nivel_Silo_Yeso, 114, "NIVEL SILO DE YESO")                                                  \
    X(Cantidad_So2_Salida, 115, "CANTIDAD SO2 DE SALIDA")                                          \
    X(Vibraciones_Bomba_Fuel_1, 116, "VIBRACIONES BOMBA FUEL 1")                                   \
    X(Vibraciones_Bomba_Fuel_2, 117, "VIBRACIONES BOMBA FUEL 2")

// X(name, number, catalogue text)
#define BR_ALARMAS(X)                                                                              \
    X(Bajo_Nivel_Tanque_Combustible, 1, "BAJO NIVEL TANQUE COMBUSTIBLE")                           \
    X(Alta_Temperatura_Alimentadores, 2, "ALTA TEMPERATURA EN ALIMENTADORES")                      \
    X(Parado_Molino_A, 3, "PARADO MOLINO A")                                                       \
    X(Fugas_Caldera, 4, "FUGAS EN CALDERA")                                                        \
    X(Ningun_Eyector_Servicio, 5, "NINGUN EYECTOR DE SERVICIO")                                    \
    X(Muy_Alto_Nivel_Calderin, 6, "MUY ALTO NIVEL CALDERIN")                                       \
    X(Muy_Alto_Nivel_Condensador, 7, "MUY ALTO NIVEL CONDENSADOR")                                 \
    X(Muy_Alto_Nivel_Desgasificador, 8, "MUY ALTO NIVEL DESGASIFICADOR")                           \
    X(Sin_Bomba_Agua_Alimentacion, 9, "SIN BOMBA AGUA ALIMENTACION")                               \
    X(Fuera_Servicio_Calentador_Alta, 10, "FUERA SERVICIO CALENTADOR ALTA")                        \
    X(Sin_Vapor_Cuerpo_Alta_P, 11, "SIN VAPOR CUERPO DE ALTA P.")                                  \
    X(Alto_Nivel_Calentador_Ap, 12, "ALTO NIVEL CALENTADOR AP")                                    \
    X(Rebosando_Tanque_Agua_Refrig_Aux, 13, "REBOSANDO TANQUE AGUA REFRIG. AUX.")                  \
    X(Sin_Bomba_Agua_Circulacion, 14, "SIN BOMBA AGUA CIRCULACION")                                \
    X(Sin_Rejillas_Agua_Circulacion, 15, "SIN REJILLAS AGUA CIRCULACION")                          \
    X(Presion_Dif_Filtro_Aceite_Turbina, 16, "PRESION DIF. FILTRO ACEITE TURBINA")                 \
    X(Presion_Dif_Filtro_Agua_Estator, 17, "PRESION DIF. FILTRO AGUA ESTATOR")                     \
    X(Muy_Alto_Nivel_Tanque_A_Estator, 18, "MUY ALTO NIVEL TANQUE A. ESTATOR")                     \
    X(Vibraciones_Bomba_A_Estator, 19, "VIBRACIONES BOMBA A. ESTATOR")                             \
    X(Parado_Ventilad_Forzado, 20, "PARADO VENTILAD. FORZADO")                                     \
    X(Muy_Alta_Opacidad, 21, "MUY ALTA OPACIDAD")                                                  \
    X(Alto_Nivel_S02, 22, "ALTO NIVEL DE S02")                                                     \
    X(Parado_Sistema_Molienda_Caliza, 23, "PARADO SISTEMA MOLIENDA CALIZA")                        \
    X(Vibraciones_B_Recirculacion, 24, "VIBRACIONES B. RECIRCULACION")                             \
    X(Sistema_Sin_Extractor_Ceniza, 25, "SISTEMA SIN EXTRACTOR CENIZA")                            \
    X(Muy_Alto_Nivel_Tolvas_Ceniza, 26, "MUY ALTO NIVEL EN TOLVAS CENIZA")                         \
    X(Arrancado_Compresor_Ceniza, 27, "ARRANCADO COMPRESOR CENIZA")                                \
    X(Averia_Tripper, 28, "AVERIA EN TRIPPER")                                                     \
    X(Soplando_Caldera, 29, "SOPLANDO LA CALDERA")                                                 \
    X(Muy_Alto_Nivel_Escoria_Cenicero, 30, "MUY ALTO NIVEL DE ESCORIA CENICERO")                   \
    X(Alto_Nivel_Silo_Escorias, 31, "ALTO NIVEL SILO ESCORIAS")                                    \
    X(Rebosando_Tanque_Reposicion, 32, "REBOSANDO TANQUE DE REPOSICION")                           \
    X(Alto_Nivel_Tanque_Reposicion, 33, "ALTO NIVEL TANQUE DE REPOSICION")                         \
    X(Alta_Presion_Desmineralizador, 34, "ALTA PRESION DESMINERALIZADOR")                          \
    X(Automatismo_Averiado, 35, "AUTOMATISMO AVERIADO")                                            \
    X(Disparo_Caldera, 36, "DISPARO DE CALDERA")                                                   \
    X(Fallo_Bombas_Combustible, 37, "FALLO EN BOMBAS COMBUSTIBLE")                                 \
    X(Aviso_Parada_Alimentador, 38, "AVISO PARADA DE ALIMENTADOR")                                 \
    X(Parado_Molino_B, 39, "PARADO MOLINO B")                                                      \
    X(Desvio_Potencia_Suministrada, 40, "DESVIO POTENCIA SUMINISTRADA")                            \
    X(Desvio_Potencia_Reactiva, 41, "DESVIO POTENCIA REACTIVA")                                    \
    X(Alto_Bajo_Nivel_Calderin, 42, "ALTO / BAJO NIVEL CALDERIN")                                  \
    X(Alto_Bajo_Nivel_Condensador, 43, "ALTO / BAJO NIVEL CONDENSADOR")                            \
    X(Alto_Bajo_Nivel_Desgasificador, 44, "ALTO / BAJO NIVEL DESGASIFICADOR")                      \
    X(Vibraciones_B_A_Alimentacion, 45, "VIBRACIONES B.A. ALIMENTACION")                           \
    X(Alto_Ruido_Calentadores_A_P, 46, "ALTO RUIDO EN CALENTADORES A.P.")                          \
    X(Sin_Vapor_Cuerpo_Media_P, 47, "SIN VAPOR CUERPO DE MEDIA P.")                                \
    X(Sin_Extraccion_Calentador_Ap, 48, "SIN EXTRACCION CALENTADOR AP")                            \
    X(Temperatura_Agua_Refrig_Aux, 49, "TEMPERATURA AGUA REFRIG. AUX.")                            \
    X(Vibraciones_B_Agua_Circulacion, 50, "VIBRACIONES B. AGUA CIRCULACION")                       \
    X(Vibraciones_Rejillas_Circulacion, 51, "VIBRACIONES REJILLAS CIRCULACION")                    \
    X(Temperatura_Aceite_Turbina, 52, "TEMPERATURA ACEITE TURBINA")                                \
    X(Temperatura_Agua_Estator, 53, "TEMPERATURA AGUA ESTATOR")                                    \
    X(Alto_Bajo_Nivel_Tanque_A_Estator, 54, "ALTO / BAJO NIVEL TANQUE A. ESTATOR")                 \
    X(Desviacion_Tiro_Hogar, 55, "DESVIACION EN TIRO DEL HOGAR")                                   \
    X(Parado_Ventilad_Inducido, 56, "PARADO VENTILAD. INDUCIDO")                                   \
    X(Alta_Opacidad, 57, "ALTA OPACIDAD")                                                          \
    X(Ninguna_Bomba_Caliza, 58, "NINGUNA BOMBA DE CALIZA")                                         \
    X(Parados_Elevadores_Caliza, 59, "PARADOS ELEVADORES CALIZA")                                  \
    X(Ninguna_Bomba_Recirculacion, 60, "NINGUNA BOMBA DE RECIRCULACION")                           \
    X(Vibraciones_Extractor_Ceniza, 61, "VIBRACIONES EXTRACTOR CENIZA")                            \
    X(Alto_Nivel_Tolvas_Ceniza, 62, "ALTO NIVEL EN TOLVAS CENIZA")                                 \
    X(Vibraciones_Compresor_Ceniza, 63, "VIBRACIONES COMPRESOR CENIZA")                            \
    X(Atasco_Tripper, 64, "ATASCO EN EL TRIPPER")                                                  \
    X(Sistema_Soplado_Modo_Manual, 65, "SISTEMA SOPLADO EN MODO MANUAL")                           \
    X(Alto_Nivel_Escoria_Cenicero, 66, "ALTO NIVEL DE ESCORIA CENICERO")                           \
    X(Triturador_Parado, 67, "TRITURADOR PARADO")                                                  \
    X(Bajo_Nivel_Tanque_Agua_Dulce, 68, "BAJO NIVEL TANQUE AGUA DULCE")                            \
    X(Bajo_Nivel_Tanque_Agua_Filtrada, 69, "BAJO NIVEL TANQUE AGUA FILTRADA")                      \
    X(Aviso_Finalizada_Regeneracion, 70, "AVISO FINALIZADA REGENERACION")                          \
    X(Transporte_Espera, 71, "TRANSPORTE EN ESPERA")                                               \
    X(Desacoplado_Red, 72, "DESACOPLADO DE LA RED")                                                \
    X(Alta_Temperatura_Fuel, 73, "ALTA TEMPERATURA DE FUEL")                                       \
    X(Vibraciones_Motor_Molino_Carbon, 74, "VIBRACIONES MOTOR MOLINO CARBON")                      \
    X(Parado_Molino_C, 75, "PARADO MOLINO C")                                                      \
    X(Alto_Bajo_Nivel_Algun_Molino, 76, "ALTO / BAJO NIVEL ALGUN MOLINO")                          \
    X(Ninguna_Bomba_Reposicion, 77, "NINGUNA BOMBA REPOSICION")                                    \
    X(Muy_Bajo_Nivel_Calderin, 78, "MUY BAJO NIVEL CALDERIN")                                      \
    X(Muy_Bajo_Nivel_Condensador, 79, "MUY BAJO NIVEL CONDENSADOR")                                \
    X(Muy_Bajo_Nivel_Desgasificador, 80, "MUY BAJO NIVEL DESGASIFICADOR")                          \
    X(Temperatura_Aceite_B_A_A, 81, "TEMPERATURA ACEITE B. A. A.")                                 \
    X(Fuera_Servicio_Calentador_Baja, 82, "FUERA SERVICIO CALENTADOR BAJA")                        \
    X(Sin_Extraccion_Eyector_Servicio, 83, "SIN EXTRACCION EYECTOR SERVICIO")                      \
    X(Alto_Nivel_Calentador_Bp, 84, "ALTO NIVEL CALENTADOR BP")                                    \
    X(Sin_Bomba_Refrig_Auxiliar, 85, "SIN BOMBA REFRIG. AUXILIAR")                                 \
    X(Bajo_Caudal_Agua_Circulacion, 86, "BAJO CAUDAL AGUA CIRCULACION")                            \
    X(Alta_Presion_Difer_Filtro_Ref_Pr, 87, "ALTA PRESION DIFER. FILTRO REF PR")                   \
    X(Ninguna_Bomba_Aceite_Aire, 88, "NINGUNA BOMBA ACEITE + AIRE")                                \
    X(Ninguna_Bomba_Agua_Estator, 89, "NINGUNA BOMBA AGUA ESTATOR")                                \
    X(Muy_Bajo_Nivel_Tanque_A_Estator, 90, "MUY BAJO NIVEL TANQUE A. ESTATOR")                     \
    X(Baja_Presion_Botellas_H2, 91, "BAJA PRESION BOTELLAS H2")                                    \
    X(Parado_Ventilad_Primario, 92, "PARADO VENTILAD. PRIMARIO")                                   \
    X(Vibraciones_Cal_Aire_Secundario, 93, "VIBRACIONES CAL. AIRE SECUNDARIO")                     \
    X(Vibraciones_Cambiador_Calor, 94, "VIBRACIONES CAMBIADOR CALOR")                              \
    X(Bajo_Nivel_Silo_Caliza, 95, "BAJO NIVEL SILO CALIZA")                                        \
    X(Alto_Nivel_Silo_Yeso, 96, "ALTO NIVEL SILO DE YESO")                                         \
    X(Tolva_Cenizas_Atascada, 97, "TOLVA CENIZAS ATASCADA")                                        \
    X(Nivel_Servicio_Tolvas_Ceniza, 98, "NIVEL DE SERVICIO TOLVAS DE CENIZA")                      \
    X(Algun_Campo_Quitado, 99, "ALGUN CAMPO QUITADO")                                              \
    X(Automatismo_Tripper_Parado, 100, "AUTOMATISMO TRIPPER PARADO")                               \
    X(Poco_Carbon_Apilado, 101, "POCO CARBON APILADO")                                             \
    X(Escorias_Caldera, 102, "ESCORIAS EN CALDERA")                                                \
    X(Cinta_Arrastre_Escoria_Parada, 103, "CINTA ARRASTRE ESCORIA PARADA")                         \
    X(Ninguna_Bomba_Agua_Dulce, 104, "NINGUNA BOMBA DE AGUA DULCE")                                \
    X(Ninguna_Bomba_Agua_Filtrada, 105, "NINGUNA BOMBA DE AGUA FILTRADA")                          \
    X(Desmineralizador_Arrancado, 106, "DESMINERALIZADOR ARRANCADO")                               \
    X(Cambio_Carga_Demandada, 107, "CAMBIO DE CARGA DEMANDADA")                                    \
    X(Carga_Maxima_Limitada, 108, "CARGA MAXIMA LIMITADA")                                         \
    X(Baja_Presion_Fuel, 109, "BAJA PRESION DE FUEL")                                              \
    X(Vibraciones_Bomba_Fuel, 110, "VIBRACIONES BOMBA DE FUEL")                                    \
    X(Parado_Molino_D, 111, "PARADO MOLINO D")                                                     \
    X(Perdida_Llama_Algun_Mechero, 112, "PERDIDA LLAMA ALGUN MECHERO")                             \
    X(Bajo_Nivel_Tanque_Reposicion, 113, "BAJO NIVEL TANQUE REPOSICION")                           \
    X(Vibraciones_B_Condensado, 114, "VIBRACIONES B. CONDENSADO")                                  \
    X(Sin_Bomba_Condensado, 115, "SIN BOMBA DE CONDENSADO")                                        \
    X(Abierta_Vrt_Rep_Exceso_Condensad, 116, "ABIERTA VRT REP EXCESO CONDENSAD")                   \
    X(Temperatura_Hidrogeno, 117, "TEMPERATURA HIDROGENO")                                         \
    X(Alto_Ruido_Calentadores_B_P, 118, "ALTO RUIDO EN CALENTADORES B.P.")                         \
    X(Bajo_Vacio_Condensador, 119, "BAJO VACIO EN CONDENSADOR")                                    \
    X(Sin_Extraccion_Calentador_Bp, 120, "SIN EXTRACCION CALENTADOR BP")                           \
    X(Bajo_Nivel_Tanque_Agua_Refrig_Aux, 121, "BAJO NIVEL TANQUE AGUA REFRIG. AUX.")               \
    X(Aviso_Cambio_Mareas, 122, "AVISO DEL CAMBIO DE LAS MAREAS")                                  \
    X(Sin_Bomba_Refuerzo_Refr_Pr, 123, "SIN BOMBA DE REFUERZO REFR. PR.")                          \
    X(Fallo_Bombas_Aceite_Cierres, 124, "FALLO BOMBAS ACEITE CIERRES")                             \
    X(Vibraciones_Bomba_Aceite_Aire, 125, "VIBRACIONES BOMBA A. +AIRE")                            \
    X(Alta_Baja_Presion_A_Estator, 126, "ALTA / BAJA PRESION A. ESTATOR")                          \
    X(Presion_H2_Alternador, 127, "PRESION H2 ALTERNADOR")                                         \
    X(Vibraciones_Ventiladores, 128, "VIBRACIONES EN VENTILADORES")                                \
    X(Parado_Calent_Aire_Secundario, 129, "PARADO CALENT. AIRE SECUNDARIO")                        \
    X(Parado_Cambiador_Calor, 130, "PARADO CAMBIADOR CALOR")                                       \
    X(Bajo_Nivel_Tanque_Mezcla_Caliza, 131, "BAJO NIVEL TANQUE MEZCLA CALIZA")                     \
    X(Ninguna_Bomba_Yeso, 132, "NINGUNA BOMBA DE YESO")                                            \
    X(Parado_Sistema_Aire_Oxidacion, 133, "PARADO SISTEMA DE AIRE OXIDACION")                      \
    X(Alto_Nivel_Silo_Cenizas, 134, "ALTO NIVEL SILO CENIZAS")                                     \
    X(Alto_Amperaje_Alambres_Campos, 135, "ALTO AMPERAJE ALAMBRES CAMPOS")                         \
    X(Parada_Cinta_Carbones, 136, "PARADA DE CINTA DE CARBONES")                                   \
    X(Alto_Bajo_Nivel_Tolvas_Carbon, 137, "ALTO / BAJO NIVEL TOLVAS CARBON")                       \
    X(Algun_Soplador_Averiado, 138, "ALGUN SOPLADOR AVERIADO")                                     \
    X(Elevadores_Parados, 139, "ELEVADORES PARADOS")                                               \
    X(Alta_Presion_Filtro_Monovalve, 140, "ALTA PRESION FILTRO MONOVALVE")                         \
    X(Filtro_Monovalve_Vaciado, 141, "FILTRO MONOVALVE VACIADO")                                   \
    X(Consumo_Agua_Exceso, 142, "CONSUMO DE AGUA EN EXCESO")                                       \
    X(Bombear_A_Cementos, 143, "BOMBEAR A CEMENTOS")                                               \
    X(Tolva_Cementos_Llenada, 144, "TOLVA CEMENTOS LLENADA")

namespace var {
#define BR_NOMBRE(nombre, numero, texto) inline constexpr int16_t nombre = numero;
BR_VARIABLES(BR_NOMBRE)
#undef BR_NOMBRE
} // namespace var

namespace alarma {
#define BR_NOMBRE(nombre, numero, texto) inline constexpr int16_t nombre = numero;
BR_ALARMAS(BR_NOMBRE)
#undef BR_NOMBRE
} // namespace alarma

} // namespace brasalia
