/*
 * Saves and loads a game as a fixed-size image of Bytes_Registro-byte records. Secuencia walks the
 * store's fields in file order and is run with Escritor to produce bytes, or with Lector to fill a
 * Planta. Graba_Bytes refuses an image unless the walk filled exactly Registros_Archivo records
 * without overflow. Lee_Bytes checks the size, reads, and can verify that sanitising the result
 * would change no saved field by replaying the walk in compare mode. Escribe_Archivo writes
 * through a ".nuevo" file, keeps the previous game as a "BAK" backup and renames the new file into
 * place; Coge_Datos reads a file from disk into a fresh store.
 */
#include "history/archivo_partida.h"

#include "base/numerico.h"
#include "store/planta.h"
#include "store/rango.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <type_traits>
#include <utility>

namespace brasalia {

namespace {

// The items of the file in order. One walk serves both directions: the writer's
// methods read the fields, the reader's store into them. Each Item() starts the next
// 128-byte record.
template <class F, class P> void Secuencia(F& f, P& p) {
    // Handles one piece of equipment, 50 bytes, inside a record already opened. It calls no Item,
    // so the caller's item lambda must start the record first.
    auto equipo = [&](auto& e) {
        f.Double(e.Tiempo_Marcha);
        f.Single(e.Vibracion);
        f.Integer(e.Marcha);
        f.Long(e.Vida);
        f.Long(e.Reparacion);
        f.Single(e.Valor);
        f.Integer(e.Estado);
        f.Integer(e.Servicio);
        f.Single(e.Cuenta);
        f.Single(e.Dato1);
        f.Long(e.Dato2);
        f.Integer(e.Indicador);
        f.Single(e.Temperatura);
        f.Integer(e.Preferida);
    };
    // Takes 12 bytes. When reading, a capacity of 0 or less stops the load through Divisor.
    auto filtro = [&](auto& x) {
        f.Integer(x.En_Servicio);
        f.Long(x.Restante);
        f.Divisor(x.Capacidad); // the fouling is Restante over Capacidad
        f.Integer(x.Limpiando);
    };
    // Takes 10 bytes: three Integers, then the target as a Single.
    auto automatismo = [&](auto& a) {
        f.Integer(a.Automatico);
        f.Integer(a.Averiado);
        f.Integer(a.Ajuste);
        f.Single(a.Objetivo);
    };
    // Takes 13 bytes, starting with a one-byte state.
    auto columna = [&](auto& c) {
        f.Byte(c.Estado);
        f.Single(c.Nivel);
        f.Long(c.Ciclos);
        f.Long(c.Ciclos_Max);
    };
    // A delivery or collection truck: ten fields; a missing last one is a spare.
    auto vehiculo = [&](auto& orden, auto& viaje, auto& llegado, auto& posicion, auto& carga,
                        auto& marcha, auto& espera, auto& plazo, auto& fin, auto&... cargas) {
        // Unlike the other helpers, this one opens its own record. The nine fixed fields take 24
        // bytes, and the last two bytes either hold the load counter or are skipped, so every
        // truck shares one layout.
        f.Item();
        f.Integer(orden);
        f.Integer(viaje);
        f.Integer(llegado);
        f.Integer(posicion);
        f.Single(carga);
        f.Integer(marcha);
        f.Long(espera);
        f.Long(plazo);
        f.Integer(fin);
        // With no counter the two bytes are skipped: the writer leaves them zero and the reader
        // never looks at them.
        if constexpr (sizeof...(cargas) == 0) {
            f.Repuesto(2);
        } else {
            (f.Integer(cargas), ...);
        }
    };
    // Every group below goes through this lambda, so each group begins at registros ×
    // Bytes_Registro. A group must fit in one record, or the writer sets desborde and the reader
    // reports a record cut short.
    auto item = [&](auto escribe) {
        f.Item();
        escribe();
    };

    // The order of these calls is the file layout. Moving, adding or removing one shifts every
    // later record, so older files would be read into the wrong fields.
    item([&] { f.Long(p.Reloj.horas); });
    item([&] { f.Integer(p.Reloj.minutos); });
    item([&] { f.Integer(p.Reloj.segundos); });
    item([&] { f.Byte(p.Lista_Curvas_Visible); });
    // A record holding only two skipped bytes keeps every later record at its position.
    item([&] { f.Repuesto(2); });
    item([&] { f.Byte(p.Modo_Inicio); });
    item([&] { f.Integer(p.Averiar_Automatismos); });
    item([&] { f.Integer(p.Automatismo_Averiado); });
    item([&] { f.Integer(p.Automatismo_Roto); });
    item([&] { f.Integer(p.Ultimo_Automatismo_Roto); });
    item([&] { f.Long(p.Cuenta_Automatismos); });
    item([&] { f.Integer(p.Alarma_Fuera); });
    item([&] { f.Integer(p.Cuenta_Alarma_Fuera); });
    for (int i = 1; i <= Lineas_Historial; ++i) {
        item([&] { f.String(p.Partes[i]); });
    }
    for (int i = 1; i <= Lineas_Historial; ++i) {
        item([&] { f.String(p.Historial_Alarmas[i]); });
    }
    // Alarms 0 through Numero_Alarmas inclusive, one record each, with the text first.
    for (int i = 0; i <= Numero_Alarmas; ++i) {
        auto& a = p.Alarmas[i];
        item([&] {
            f.String(a.Texto);
            f.Integer(a.Activa);
            f.Byte(a.Clase);
            f.Integer(a.Pendiente);
            f.Long(a.Veces);
            f.Long(a.Horas);
            f.Integer(a.Minutos);
            f.Integer(a.Segundos);
        });
    }
    item([&] { f.Integer(p.Pagina_Alarmas); });
    // Each variable takes Muestras_Historico + 2 records: its value, then each history sample from
    // 0 to Muestras_Historico on its own.
    for (auto& v : p.Variables) {
        item([&] { f.Single(v.Valor); });
        for (size_t k = 0; k <= Muestras_Historico; ++k) {
            item([&] { f.Single(v.Historico[k]); });
        }
    }
    // The four mills are interleaved with the heater drains and BAA coolers of the same index:
    // mill 0, drain 0, cooler 0, mill 1, and so on.
    for (size_t i = 0; i < 4; ++i) {
        auto& m = p.Molinos[i];
        // The mill record holds the 50 equipment bytes plus 32 of its own, 82 in all.
        item([&] {
            equipo(m);
            f.Single(m.Nivel);
            f.Integer(m.Alimentador_Auto);
            f.Integer(m.Alimentador_Averiado);
            f.Integer(m.Alimentador);
            f.Single(m.Repuesto_Alimentador);
            f.Single(m.Temp_Alimentador);
            f.Integer(m.Aire_Auto);
            f.Integer(m.Aire_Averiado);
            f.Integer(m.Aire);
            f.Single(m.Repuesto_Aire);
            f.Integer(m.Caliente);
            f.Integer(m.Reparacion_Ordenada);
        });
        item([&] { automatismo(p.Drenajes_Calentadores[i]); });
        item([&] { filtro(p.Refrigerantes_BAA[i]); });
    }
    // Each pair of units is saved one index at a time: every array listed here is written for
    // index 0 before any of them for index 1.
    for (size_t i = 0; i < 2; ++i) {
        item([&] { filtro(p.Filtros_Fuel[i]); });
        item([&] { f.Integer(p.Cuenta_Gasoil[i]); });
        item([&] { f.Integer(p.Cuenta_Fuel[i]); });
        item([&] { f.Integer(p.Cuenta_Carga[i]); });
        item([&] { f.Integer(p.Cuenta_Carbon[i]); });
        // Each listed array gives its element i one equipment record.
        for (auto* unidades :
             {&p.Bombas_Fuel, &p.Bombas_Gasoil, &p.Bombas_Reposicion, &p.Bombas_Condensado,
              &p.Eyectores, &p.Bombas_Alimentacion, &p.Calentadores_AP, &p.Bombas_Circulacion,
              &p.Rejillas, &p.Bombas_Refuerzo, &p.Bombas_Refrig_Aux}) {
            item([&] { equipo((*unidades)[i]); });
        }
        for (auto* filtros : {&p.Refrigerantes_Aceite, &p.Refrigerantes_Aux, &p.Refrigerantes_AE,
                              &p.Filtros_Aceite_Turbina}) {
            item([&] { filtro((*filtros)[i]); });
        }
        item([&] { equipo(p.Bombas_Aceite_Aire[i]); });
        item([&] { equipo(p.Bombas_Aceite_H2[i]); });
        item([&] { filtro(p.Filtros_Agua_Estator[i]); });
        for (auto* unidades :
             {&p.Bombas_Agua_Estator, &p.Calentadores_Aire, &p.Bombas_Recirculacion, &p.Bombas_Yeso,
              &p.Bombas_Caliza, &p.Intercambiadores, &p.Elevadores_Caliza, &p.Molinos_Caliza,
              &p.Soplantes_Oxidacion}) {
            item([&] { equipo((*unidades)[i]); });
        }
        item([&] {
            // The vessel to the cement works, in the layout of an ash hopper.
            f.Integer(p.Bombeando_Silo);
            f.Single(p.Tolva_Silo);
            f.Integer(p.Llenando_Tolva_Silo);
            // 2 + 4 + 2 bytes plus these 10 skipped ones make 18, the same size as an ash hopper
            // record.
            f.Repuesto(10);
        });
        for (auto* unidades : {&p.Cajilones, &p.Trituradores, &p.Cintas_Escoria}) {
            item([&] { equipo((*unidades)[i]); });
        }
        item([&] { f.Single(p.Silos_Escoria[i]); });
        item([&] { equipo(p.Bombas_Agua_Dulce[i]); });
        item([&] { equipo(p.Bombas_Agua_Filtrada[i]); });
    }
    // Burners go in array order; their Optimo entries are Integers inside the burner's own record.
    for (auto& m : p.Mecheros) {
        item([&] {
            f.Byte(m.Combustible);
            f.Integer(m.Encendido);
            f.Integer(m.Purga);
            f.Integer(m.Posicion);
            f.Integer(m.Averiado);
            f.Integer(m.Estabilidad);
            f.Single(m.Aire_Primario);
            f.Integer(m.Piloto);
            f.Integer(m.Apoyo);
            f.Integer(m.Encendiendo);
            f.Integer(m.Cortatiros);
            for (auto& o : m.Optimo) {
                f.Integer(o);
            }
            f.Single(m.Rendimiento);
        });
    }
    item([&] { f.Single(p.Tanque_Fuel); });
    // The fuel-oil truck has no load counter, so its last two bytes are spare.
    vehiculo(p.Descargando_Fuel, p.Camion_Fuel, p.Camion_Fuel_Llegado, p.Posicion_Camion_Fuel,
             p.Carga_Camion_Fuel, p.Marcha_Camion_Fuel, p.Espera_Camion_Fuel, p.Plazo_Descarga_Fuel,
             p.Fuel_Servido);
    item([&] { f.Single(p.Tanque_Gasoil); });
    vehiculo(p.Descargando_Gasoil, p.Camion_Gasoil, p.Camion_Gasoil_Llegado,
             p.Posicion_Camion_Gasoil, p.Carga_Camion_Gasoil, p.Marcha_Camion_Gasoil,
             p.Espera_Camion_Gasoil, p.Plazo_Descarga_Gasoil, p.Gasoil_Servido);
    item([&] { f.Byte(p.Mecheros_En_Purga); });
    item([&] { automatismo(p.Ctr_Temp_Fuel); });
    item([&] { f.Single(p.Temp_Fuel_Objetivo); });
    item([&] { f.Single(p.Presion_Fuel); });
    item([&] { f.Single(p.Presion_Bombas_Fuel); });
    item([&] { automatismo(p.Ctr_Presion_Fuel); });
    item([&] { f.Single(p.Presion_Gasoil); });
    item([&] { f.Single(p.Presion_Objetivo); });
    item([&] { f.Single(p.Paso_Inercia); });
    item([&] { f.Single(p.Factor_Inercia); });
    item([&] { f.Integer(p.Aguja_Desvio); });
    item([&] { f.Single(p.Carga_Acoplamiento); });
    item([&] { f.Integer(p.Acoplado); });
    item([&] { f.Integer(p.Listo_Acoplar); });
    item([&] { f.Single(p.Potencia_Generada); });
    item([&] { f.Integer(p.Periodo_Demanda); });
    item([&] { f.Integer(p.Cuenta_Demanda); });
    item([&] { f.Single(p.Rampa_Demanda); });
    item([&] { f.Single(p.Demanda_Objetivo); });
    item([&] { f.Single(p.Potencia_Maxima); });
    item([&] { f.Integer(p.Tolerancia_Activa); });
    item([&] { f.Integer(p.Desvio_Activa); });
    item([&] { f.Integer(p.Tolerancia_Base); });
    item([&] { f.Integer(p.Enfriando_Caldera); });
    item([&] { f.Integer(p.Permiso_Enfriar); });
    // Four records, each holding four skipped bytes.
    for (int k = 0; k < 4; ++k) {
        item([&] { f.Repuesto(4); });
    }
    item([&] { f.Single(p.Coseno_Fi); });
    item([&] { f.Single(p.Angulo_Factor); });
    item([&] { f.Single(p.Potencia_Aparente); });
    item([&] { f.Single(p.Reactiva_Generada); });
    item([&] { f.Single(p.Reactiva_Objetivo); });
    item([&] { f.Single(p.Factor_Potencia); });
    item([&] { f.Single(p.Reactiva_Demandada); });
    item([&] { f.Integer(p.Tolerancia_Reactiva); });
    item([&] { f.Single(p.Error_Reactiva); });
    item([&] { f.Integer(p.Desvio_Reactiva); });
    // The meters go out as 8-byte integers, their four decimals kept by the scaling by 10000.
    item([&] { f.Currency(p.Contador_MWh); });
    item([&] { f.Currency(p.Contador_MVArh); });
    item([&] { f.Integer(p.Regulacion_Ofrecida); });
    item([&] { f.Integer(p.Regulacion); });
    item([&] { f.Single(p.Base_Regulacion); });
    item([&] { f.Integer(p.Paso_Regulacion); });
    item([&] { f.Integer(p.Regulacion_Abandonada); });
    item([&] { f.Integer(p.Suministro_Permitido); });
    item([&] { f.Long(p.Espera_Suministro); });
    // The three low-pressure trains are saved index by index, eight records per index.
    for (size_t i = 0; i < 3; ++i) {
        item([&] { equipo(p.Calentadores_BP[i]); });
        item([&] { f.Single(p.Temperaturas_BP[i]); });
        item([&] { f.Single(p.Temperaturas_AP[i]); });
        item([&] { f.Integer(p.Lavando_Filtro[i]); });
        item([&] { f.Single(p.Suciedad_Filtro[i]); });
        item([&] { f.Single(p.Ensuciamiento_Filtro[i]); });
        item([&] { columna(p.Filtros_Monovalve[i]); });
        item([&] { columna(p.Columnas_Desmineralizador[i]); });
    }
    item([&] { f.Single(p.Caudal_Alimentacion); });
    item([&] { automatismo(p.Ctr_Reposicion); });
    item([&] { automatismo(p.Ctr_Retorno); });
    item([&] { automatismo(p.Ctr_Velocidad_BAA); });
    item([&] { automatismo(p.Ctr_Condensado); });
    item([&] { f.Single(p.Tanque_Reposicion); });
    item([&] { f.Integer(p.Reposicion_Rebosa); });
    item([&] { f.Integer(p.Llenar_Desgasificador); });
    item([&] { f.Integer(p.Llenar_Calderin); });
    item([&] { f.Integer(p.Vapor_AP); });
    item([&] { f.Single(p.Condensado_Desgasificador); });
    item([&] { f.Single(p.Vapor_Por_Paso); });
    item([&] { f.Single(p.Vapor_Retenido); });
    item([&] { f.Single(p.Objetivo_Vacio); });
    item([&] { f.Single(p.Degradacion_Eyectores); });
    item([&] { f.Single(p.Vacio); });
    item([&] { f.Integer(p.Cuenta_Acoplar); });
    item([&] { f.Integer(p.Cuenta_AP); });
    item([&] { f.Integer(p.Cuenta_MP); });
    item([&] { f.Integer(p.Vapor_MP); });
    item([&] { f.Integer(p.Eyector_Arranque); });
    item([&] { automatismo(p.Ctr_Temp_H2); });
    item([&] { f.Single(p.Objetivo_Temp_H2); });
    item([&] { f.Long(p.Tiempo_Fugas); });
    item([&] { f.Integer(p.Filtrado_Temporizado); });
    item([&] { f.Integer(p.Cuenta_Filtrado); });
    item([&] { f.Integer(p.Lavando); });
    item([&] { f.Integer(p.Limpiar_Dos); });
    item([&] { f.Single(p.Ensuciamiento_Base); });
    item([&] { f.Integer(p.Filtro_Mas_Sucio); });
    item([&] { f.Integer(p.Turno_Lavado); });
    item([&] { f.Integer(p.Cuenta_Avenida); });
    item([&] { f.Single(p.Marea); });
    item([&] { f.Integer(p.Cuenta_Marea); });
    item([&] { f.Integer(p.Estado_Marea); });
    item([&] { f.Integer(p.Periodo_Marea); });
    item([&] { f.Single(p.Objetivo_Temp_Aux); });
    item([&] { f.Integer(p.Rebosando_Refrig_Aux); });
    item([&] { f.Single(p.Consumo_Refrig_Aux); });
    item([&] { f.Single(p.Objetivo_Temp_Aceite); });
    item([&] { f.Single(p.Presion_Aceite_Turbina); });
    item([&] { automatismo(p.Ctr_Temp_AT); });
    // Fifty skipped bytes inside a single record.
    item([&] { f.Repuesto(50); });
    item([&] { f.Single(p.Objetivo_Temp_AE); });
    item([&] { automatismo(p.Ctr_Temp_AE); });
    item([&] { f.Single(p.Presion_Agua_Estator); });
    item([&] { f.Integer(p.Aporte_Agua_Estator); });
    item([&] { f.Integer(p.Purga_Agua_Estator); });
    item([&] { f.Integer(p.Aporte_H2_Alternador); });
    item([&] { f.Integer(p.Aporte_H2_Tanque); });
    item([&] { f.Integer(p.Purga_H2_Alternador); });
    item([&] { f.Integer(p.Purga_H2_Tanque); });
    item([&] { f.Single(p.Hidrogeno_Tanque_AE); });
    item([&] { f.Single(p.Hidrogeno_Alternador); });
    item([&] { f.Single(p.Botellas_H2); });
    // The hydrogen truck saves Camion_H2_Saliendo as its ninth field and has no load counter.
    vehiculo(p.Descargando_H2, p.Camion_H2, p.Camion_H2_Llegado, p.Posicion_Camion_H2,
             p.Carga_Camion_H2, p.Marcha_Camion_H2, p.Espera_Camion_H2, p.Plazo_Descarga_H2,
             p.Camion_H2_Saliendo);
    item([&] { f.Integer(p.Cuenta_Parpadeo_Lento); });
    item([&] { f.Integer(p.Parpadeo_Lento); });
    item([&] { automatismo(p.Ctr_Tiro); });
    item([&] { f.Single(p.Tiro_Maximo); });
    item([&] { f.Integer(p.Molinos_Permitidos); });
    for (auto& v : p.Ventiladores) {
        item([&] { equipo(v); });
    }
    item([&] { f.Integer(p.Ventilador_Desgaste); });
    item([&] { f.Single(p.Temp_Aire_Secundario); });
    item([&] { f.Single(p.Temp_Aire_Objetivo); });
    // Both smoke coordinate arrays share one record, so together, at 2 bytes per entry, they must
    // fit in Bytes_Registro.
    item([&] {
        for (auto& x : p.Humo_X) {
            f.Integer(x);
        }
        for (auto& y : p.Humo_Y) {
            f.Integer(y);
        }
    });
    item([&] { f.Integer(p.Inestabilidad); });
    item([&] { f.Integer(p.Sentido_Oscilacion); });
    item([&] { f.Integer(p.Oscilacion); });
    item([&] { f.Single(p.Pozo_Absorbedor); });
    item([&] { f.Single(p.Tanque_Caliza); });
    item([&] { f.Integer(p.Moliendo_Caliza); });
    item([&] { f.Single(p.Tanque_Molienda); });
    item([&] { f.Integer(p.Caudal_Molienda); });
    item([&] { f.Integer(p.Trasvase_Molienda); });
    item([&] { f.Single(p.Silo_Caliza); });
    item([&] { f.Single(p.Silo_Yeso); });
    item([&] { f.Single(p.Densidad_Yeso); });
    item([&] { f.Integer(p.Produciendo_Yeso); });
    item([&] { f.Single(p.SO2_Objetivo); });
    item([&] { f.Single(p.SO2_Salida); });
    item([&] { f.Integer(p.Tolerancia_SO2); });
    item([&] { f.Single(p.Desvio_Agua_Absorbedor); });
    item([&] { automatismo(p.Ctr_Mezcla); });
    item([&] { automatismo(p.Ctr_Agua_Absorbedor); });
    vehiculo(p.Descargando_Caliza, p.Camion_Caliza, p.Camion_Caliza_Llegado,
             p.Posicion_Camion_Caliza, p.Carga_Camion_Caliza, p.Marcha_Camion_Caliza,
             p.Espera_Camion_Caliza, p.Espera_Descarga_Caliza, p.Camion_Caliza_Sale);
    item([&] { f.Single(p.Tolva_Caliza); });
    item([&] { f.Integer(p.Vaciando_Camion_Caliza); });
    item([&] { f.Byte(p.Dibujo_Camion_Caliza); });
    // The gypsum truck stores its load counter where the fuel-oil truck has spare bytes.
    vehiculo(p.Cargando_Camion_Yeso, p.Camion_Yeso, p.Camion_Yeso_Llegado, p.Posicion_Camion_Yeso,
             p.Carga_Camion_Yeso, p.Marcha_Camion_Yeso, p.Espera_Camion_Yeso, p.Espera_Carga_Yeso,
             p.Camion_Yeso_Sale, p.Cuenta_Cargas_Yeso);
    for (auto& e : p.Extractores_Ceniza) {
        item([&] { equipo(e); });
    }
    // Each precipitator field takes 18 bytes.
    for (auto& c : p.Campos) {
        item([&] {
            f.Integer(c.Marcha);
            f.Single(c.Aguja);
            f.Long(c.Vida);
            f.Long(c.Reparacion);
            f.Single(c.Captura);
        });
    }
    item([&] { f.Integer(p.Reserva_En_A); });
    item([&] { f.Single(p.Polvo_Residual); });
    item([&] { f.Single(p.Potencia_Emisiones); });
    // The two skipped bytes sit between the level and the jam counters.
    for (auto& t : p.Tolvas_Ceniza) {
        item([&] {
            f.Integer(t.Abierta);
            f.Single(t.Nivel);
            f.Repuesto(2);
            f.Long(t.Atasco);
            f.Long(t.Desatasco);
            f.Integer(t.Llenado);
        });
    }
    // Every trace takes one record per sample, Muestras_Historico + 1 records per trace.
    for (auto& traza : p.Historico_Vacio) {
        for (size_t k = 0; k <= Muestras_Historico; ++k) {
            item([&] { f.Single(traza[k]); });
        }
    }
    item([&] { f.Integer(p.Tolva_Actual_A); });
    item([&] { f.Integer(p.Tolva_Actual_B); });
    item([&] { f.Byte(p.Extractor_A); });
    item([&] { f.Byte(p.Extractor_B); });
    item([&] { f.Integer(p.Bucle_A_Activo); });
    item([&] { f.Integer(p.Bucle_B_Activo); });
    item([&] { f.Integer(p.En_Bucle_A); });
    item([&] { f.Integer(p.En_Bucle_B); });
    item([&] { f.Integer(p.B_Un_Ciclo); });
    item([&] { f.Integer(p.Vacio_Espera_A); });
    item([&] { f.Integer(p.Vacio_Espera_B); });
    item([&] { f.Integer(p.Vacio_Espera_Base); });
    item([&] { f.Integer(p.Tolvas_Vacias_A); });
    item([&] { f.Integer(p.Tolvas_Vacias_B); });
    item([&] { f.Single(p.Nivel_Silo_Cenizas); });
    item([&] { f.Integer(p.Transporte_Silo); });
    item([&] { f.Integer(p.Silo_Cenizas_Vacio); });
    item([&] { f.Integer(p.Silo_Pide_Ceniza); });
    item([&] { f.Integer(p.Silo_Aceptado); });
    item([&] { f.Single(p.Entregado_Silo); });
    item([&] { f.Integer(p.Silo_Completo); });
    vehiculo(p.Cargando_Camion_Ceniza, p.Camion_Ceniza, p.Camion_Ceniza_Llegado,
             p.Posicion_Camion_Ceniza, p.Carga_Camion_Ceniza, p.Marcha_Camion_Ceniza,
             p.Espera_Camion_Ceniza, p.Espera_Carga_Ceniza, p.Camion_Ceniza_Sale,
             p.Cuenta_Cargas_Ceniza);
    item([&] { f.Integer(p.Apilar); });
    item([&] { f.Integer(p.Admision_C1_CT); });
    for (auto& c : p.Cintas) {
        // Saved as one Long: running in the low half, ready in the high half.
        item([&] {
            f.Integer(c.Marcha);
            f.Integer(c.Lista);
        });
    }
    item([&] {
        f.Integer(p.Cinta_CT_Marcha);
        f.Integer(p.Cinta_CT_Lista);
    });
    item([&] { f.Long(p.Cuenta_Disparo_Cintas); });
    // The tripper, the selected hoppers and the hoppers' positions and levels all go into this one
    // record.
    item([&] {
        f.Integer(p.Tripper_Barrido);
        f.Integer(p.Tripper_Posicion);
        f.Integer(p.Tripper_Automatico);
        f.Integer(p.Tripper_Sentido);
        for (auto& t : p.Tolva_Seleccionada) {
            f.Integer(t);
        }
        f.Byte(p.Tolva_Objetivo);
        for (auto& t : p.Posicion_Tolva) {
            f.Integer(t);
        }
        for (auto& t : p.Nivel_Tolva) {
            f.Single(t);
        }
        f.Long(p.Tripper_Vida);
        f.Long(p.Tripper_Reparacion);
    });
    item([&] { f.Integer(p.Llenado_Objetivo); });
    item([&] { f.Long(p.Tripper_Base); });
    item([&] { f.Single(p.Nivel_Pila); });
    item([&] { f.Integer(p.Pedido_Carbon); });
    item([&] { f.Long(p.Espera_Pedido_Carbon); });
    item([&] { f.Long(p.Espera_Descarga); });
    item([&] { f.Integer(p.Carbon_Esperando); });
    item([&] { f.Integer(p.Carbon_A_Tolvas); });
    item([&] { f.Integer(p.Carbon_A_Pila); });
    item([&] { f.Integer(p.Tren); });
    // One record per wagon load.
    for (auto& v : p.Vagones) {
        item([&] { f.Single(v); });
    }
    item([&] { f.Integer(p.Vagon_Actual); });
    item([&] {
        f.Byte(p.Estado_Tren);
        f.Integer(p.Velocidad_Tren);
        f.Integer(p.Posicion_Tren);
        f.Repuesto(3);
    });
    item([&] { f.Integer(p.Camiones); });
    item([&] { f.Integer(p.Camiones_Descargados); });
    item([&] { f.Integer(p.Numero_Camiones); });
    item([&] {
        f.Byte(p.Estado_Camion);
        f.Integer(p.Velocidad_Camion);
        f.Integer(p.Posicion_Camion);
        f.Repuesto(2);
        f.Byte(p.Dibujo_Camion);
    });
    item([&] { f.Single(p.Carga_Camion); });
    item([&] { f.Integer(p.Soplando); });
    item([&] { f.Integer(p.Ciclo_Soplado_Completo); });
    // Takes 14 bytes per blower.
    auto soplador = [&](auto& s) {
        f.Integer(s.Hecho);
        f.Integer(s.Cuenta);
        f.Integer(s.Activo);
        f.Single(s.Escoria);
        f.Integer(s.Averiado);
        f.Integer(s.Ensuciamiento);
    };
    // Left and right blowers alternate by index. The right array is indexed with every index of
    // the left one, so it must be at least as long.
    for (size_t i = 0; i < p.Sopladores_Izquierda.size(); ++i) {
        item([&] { soplador(p.Sopladores_Izquierda[i]); });
        item([&] { soplador(p.Sopladores_Derecha[i]); });
    }
    item([&] { f.Long(p.Ciclos_Soplado); });
    item([&] { f.Integer(p.Base_Fallo_Soplador); });
    item([&] { f.Integer(p.Umbral_Soplado); });
    item([&] { f.Integer(p.Soplador_Izquierda); });
    item([&] { f.Integer(p.Soplador_Derecha); });
    item([&] { f.Single(p.Nivel_Cenicero); });
    item([&] { f.Byte(p.Cajilon_Elegido); });
    item([&] { f.Integer(p.Triturador_Elegido); });
    item([&] { f.Byte(p.Silo_Camion_Escoria); });
    vehiculo(p.Cargando_Camion_Escoria, p.Camion_Escoria, p.Camion_Escoria_Llegado,
             p.Posicion_Camion_Escoria, p.Carga_Camion_Escoria, p.Marcha_Camion_Escoria,
             p.Espera_Camion_Escoria, p.Espera_Carga_Escoria, p.Camion_Escoria_Sale,
             p.Cuenta_Cargas_Escoria);
    item([&] { f.Single(p.Tanque_Efluentes); });
    item([&] { f.Integer(p.Vaciando_Efluentes); });
    item([&] { f.Integer(p.Lavado_Descarga); });
    item([&] { f.Integer(p.Regeneracion_Descarga); });
    item([&] { f.Single(p.Tanque_Agua_Bruta); });
    item([&] { f.Single(p.Decantador); });
    item([&] { f.Integer(p.Bombeando_Agua_Dulce); });
    item([&] { f.Integer(p.Decantador_Rebosa); });
    item([&] { f.Single(p.Agua_Decantada); });
    item([&] { f.Long(p.Ciclos_Base); });
    item([&] { f.Integer(p.Lavando_Monovalve); });
    item([&] { f.Integer(p.Filtrando); });
    item([&] { f.Single(p.Tanque_Agua_Filtrada); });
    item([&] { f.Integer(p.Aporte_Refrig_Aux); });
    item([&] { f.Integer(p.Desmineralizador_Agotado); });
    item([&] { f.Integer(p.Desmineralizador_Marcha); });
    item([&] { f.Integer(p.Regenera_Drenaje); });
    item([&] { f.Integer(p.Regenera_Llenado); });
    item([&] { f.Integer(p.Regenera_Lavado); });
    item([&] { f.Integer(p.Regenerando); });
    vehiculo(p.Descargando_Agua, p.Camion_Agua, p.Camion_Agua_Llegado, p.Posicion_Camion_Agua,
             p.Carga_Camion_Agua, p.Marcha_Camion_Agua, p.Espera_Camion_Agua,
             p.Espera_Descarga_Agua, p.Camion_Agua_Sale);
    // Each account and price here takes its own record as an 8-byte Double. Coste_Ultima_Averia
    // sits between the laboratory and gypsum order prices. Precio_Venta_Actual and the Coste_Aux
    // rates are not in the file.
    for (auto* cuenta : {&p.Gasto_Carbon_Tren,
                         &p.Gasto_Carbon_Camion,
                         &p.Gasto_Fuel,
                         &p.Gasto_Gasoil,
                         &p.Gasto_Agua,
                         &p.Gasto_Hidrogeno,
                         &p.Gasto_Caliza,
                         &p.Gasto_Laboratorio,
                         &p.Gasto_Averias,
                         &p.Gasto_Personal,
                         &p.Coste_Consumo_Auxiliar,
                         &p.Gasto_Total,
                         &p.Venta_Yeso,
                         &p.Venta_Escoria,
                         &p.Venta_Ceniza_Camion,
                         &p.Venta_Ceniza_Silo,
                         &p.Venta_Energia,
                         &p.Venta_Total,
                         &p.Balance,
                         &p.Capital_Inicial,
                         &p.Precio_Carbon,
                         &p.Precio_Fuel,
                         &p.Precio_Gasoil,
                         &p.Precio_Agua,
                         &p.Precio_Hidrogeno,
                         &p.Precio_Caliza,
                         &p.Precio_Laboratorio,
                         &p.Precio_Yeso,
                         &p.Precio_Escoria,
                         &p.Precio_Ceniza,
                         &p.Precio_Energia,
                         &p.Precio_Pedido_Carbon,
                         &p.Precio_Pedido_Fuel,
                         &p.Precio_Pedido_Gasoil,
                         &p.Precio_Pedido_Agua,
                         &p.Precio_Pedido_Hidrogeno,
                         &p.Precio_Pedido_Caliza,
                         &p.Precio_Pedido_Laboratorio,
                         &p.Coste_Ultima_Averia,
                         &p.Precio_Pedido_Yeso,
                         &p.Precio_Pedido_Escoria,
                         &p.Precio_Pedido_Ceniza,
                         &p.Precio_Venta,
                         &p.Precio_Venta_Regulada}) {
        item([&] { f.Double(*cuenta); });
    }
    // Rows 1..11 are saved trend before level, each value in its own record; row 0 is not saved.
    for (int i = 1; i <= Numero_Articulos; ++i) {
        for (auto& x : p.Mercado_Precios[static_cast<size_t>(i)]) {
            item([&] { f.Integer(x); });
        }
    }
    // History columns 1..25 for each item make 275 records; column 0 is not saved.
    for (int i = 1; i <= Numero_Articulos; ++i) {
        for (int j = 1; j <= Muestras_Precios; ++j) {
            item([&] {
                f.Integer(p.Historial_Precios[static_cast<size_t>(i)][static_cast<size_t>(j)]);
            });
        }
    }
    for (int i = 1; i <= Numero_Articulos; ++i) {
        item([&] { f.Integer(p.Avisos_Precio[static_cast<size_t>(i)]); });
    }
    // The walk ends here. Graba_Bytes checks that the record count reached at this point equals
    // Registros_Archivo.
    for (auto& v : p.Variables_Curvas) {
        item([&] { f.Integer(v); });
    }
    item([&] { f.Integer(p.Orden_Alfabetico); });
    item([&] { f.Integer(p.Mostrar_Barras); });
    item([&] { f.Integer(p.Mostrar_Lineas); });
}

// Writes the fields, little-endian, each item at the start of its record.
// Given a file to compare with, it writes nothing and notes the first record whose
// bytes differ from what it would write.
class Escritor {
public:
    // Write mode: the buffer starts as Bytes_Archivo zero bytes, so filler and skipped spares come
    // out as 0.
    Escritor() : datos(Bytes_Archivo, 0), tam_(Bytes_Archivo) {}
    // Compare mode: datos stays empty and the bounds come from the compared image's size; nothing
    // is copied, only compared.
    explicit Escritor(std::span<const uint8_t> contra) : contra_(contra), tam_(contra.size()) {}

    std::vector<uint8_t> datos;
    size_t registros = 0;
    bool desborde = false; // an item longer than its record: a fault of the layout
    size_t distinto = 0;   // the first record unlike the file compared with (1-based), or 0

    // Record k, counting from 0, spans [k × Bytes_Registro, (k + 1) × Bytes_Registro). After the
    // call, registros is the current record's 1-based number, which distinto reports.
    void Item() {
        pos_ = registros * Bytes_Registro;
        fin_ = pos_ + Bytes_Registro;
        ++registros;
    }
    void Byte(uint8_t x) { Pon(x); }
    void Integer(int16_t x) { Pon(x); }
    void Long(int32_t x) { Pon(x); }
    void Single(float x) { Pon(x); }
    void Double(double x) { Pon(x); }
    void Currency(int64_t x) { Pon(x); }
    void Divisor(int32_t x) { Pon(x); }
    // Moves past the bytes without writing or comparing them.
    void Repuesto(size_t bytes) { Avanza(bytes); }
    // Converts to Latin-1, then writes a 2-byte length followed by the bytes, with the length
    // capped at Bytes_Registro − 2. With 128-byte records, a 200-character text keeps its first
    // 126 characters.
    void String(const std::string& texto) {
        const std::string t = Utf8_A_Latin1(texto);
        const auto n = static_cast<uint16_t>(std::min<size_t>(t.size(), Bytes_Registro - 2));
        Pon(n);
        // When the text does not fit, nothing is copied and desborde is already set.
        if (const size_t donde = Avanza(n); donde != Fuera) {
            Coloca(donde, t.data(), n);
        }
    }

private:
    // The largest size_t, which is never a position inside the image.
    static constexpr size_t Fuera = static_cast<size_t>(-1);
    // In compare mode only the first differing record is kept, because distinto is set only while
    // it is still 0.
    void Coloca(size_t donde, const void* bytes, size_t n) {
        if (contra_.empty()) {
            std::memcpy(datos.data() + donde, bytes, n);
        } else if (distinto == 0 && std::memcmp(contra_.data() + donde, bytes, n) != 0) {
            distinto = registros;
        }
    }
    // Refuses before the first Item, past the current record's end, or when the record lies beyond
    // the buffer, and then marks desborde; otherwise it returns the start position and moves past
    // the bytes.
    size_t Avanza(size_t bytes) {
        if (registros == 0 || pos_ + bytes > fin_ || fin_ > tam_) {
            desborde = true;
            return Fuera;
        }
        const size_t donde = pos_;
        pos_ += bytes;
        return donde;
    }
    // Stores the value little-endian: the bytes are copied and then reversed on a big-endian
    // machine, so a 16-bit 0x0102 is stored as 02 01.
    template <class T> void Pon(T x) {
        if (const size_t donde = Avanza(sizeof x); donde != Fuera) {
            // Little-endian on every machine.
            uint8_t bytes[sizeof x];
            std::memcpy(bytes, &x, sizeof x);
            if constexpr (std::endian::native == std::endian::big) {
                std::reverse(bytes, bytes + sizeof x);
            }
            Coloca(donde, bytes, sizeof x);
        }
    }
    std::span<const uint8_t> contra_;
    size_t tam_ = 0;
    size_t pos_ = 0;
    size_t fin_ = 0;
};

// Reads the fields into the store, refusing what a field of this game cannot hold.
class Lector {
public:
    // Reads from the given bytes into whatever store Secuencia walks; the first error is kept in
    // error.
    explicit Lector(std::span<const uint8_t> datos) : datos_(datos) {}
    size_t registros = 0;
    std::string error;

    void Item() {
        pos_ = registros * Bytes_Registro;
        fin_ = pos_ + Bytes_Registro;
        ++registros;
    }
    // Each of these reads its file width (1, 2, 4, 4, 8 or 8 bytes) and converts it to the field's
    // type, refusing a value that type cannot hold: an Integer of 300 read into a uint8_t field
    // stops the load.
    template <class T> void Byte(T& campo) { Guarda<uint8_t>(campo); }
    template <class T> void Integer(T& campo) { Guarda<int16_t>(campo); }
    template <class T> void Long(T& campo) { Guarda<int32_t>(campo); }
    template <class T> void Single(T& campo) { Guarda<float>(campo); }
    template <class T> void Double(T& campo) { Guarda<double>(campo); }
    template <class T> void Currency(T& campo) { Guarda<int64_t>(campo); }
    // A Long the game divides by.
    template <class T> void Divisor(T& campo) {
        Guarda<int32_t>(campo);
        // Checked only if the read succeeded, so an earlier error is never replaced by this
        // message.
        if (error.empty() && campo <= 0) {
            Falla("record " + std::to_string(registros) + " holds a capacity of " +
                  std::to_string(campo) + ", which the game divides by");
        }
    }
    // Spare bytes are skipped unread, so whatever they hold is accepted.
    void Repuesto(size_t bytes) { Avanza(bytes); }
    // Reads a 2-byte length, refuses one above Bytes_Registro − 2, then turns the Latin-1 bytes
    // into UTF-8. On any error the text keeps its previous value.
    void String(std::string& texto) {
        uint16_t n = 0;
        Toma(n);
        if (!error.empty()) {
            return;
        }
        if (n > Bytes_Registro - 2) {
            Falla("a text of record " + std::to_string(registros) + " is longer than its record");
            return;
        }
        if (const size_t donde = Avanza(n); error.empty()) {
            texto = Latin1_A_Utf8(
                std::string_view(reinterpret_cast<const char*>(datos_.data() + donde), n));
        }
    }

private:
    // Only the first error is kept. After it, Toma yields zeros and Guarda stores nothing, so
    // every later field keeps the value it had.
    void Falla(std::string motivo) {
        if (error.empty()) {
            error = std::move(motivo);
        }
    }
    // Returns 0 on failure; callers test error rather than the position.
    size_t Avanza(size_t bytes) {
        if (pos_ + bytes > fin_ || fin_ > datos_.size()) {
            Falla("record " + std::to_string(registros) + " is cut short");
            return 0;
        }
        const size_t donde = pos_;
        pos_ += bytes;
        return donde;
    }
    // On error the value is zeroed instead of being read past the record.
    template <class T> void Toma(T& x) {
        const size_t donde = Avanza(sizeof x);
        if (!error.empty()) {
            x = T{};
            return;
        }
        uint8_t bytes[sizeof x];
        std::memcpy(bytes, datos_.data() + donde, sizeof x);
        if constexpr (std::endian::native == std::endian::big) {
            std::reverse(bytes, bytes + sizeof x);
        }
        std::memcpy(&x, bytes, sizeof x);
    }
    // Reads the file's type and stores it in the field's type. A floating value must be finite,
    // and a Double bound for a float field must lie within the float range, so 1e39 is refused. An
    // integer must be representable in the field's type.
    template <class Archivo, class T> void Guarda(T& campo) {
        Archivo x{};
        Toma(x);
        if (!error.empty()) {
            return;
        }
        if constexpr (std::is_floating_point_v<Archivo>) {
            if (!std::isfinite(x) || (std::is_same_v<T, float> &&
                                      std::fabs(static_cast<double>(x)) >
                                          static_cast<double>(std::numeric_limits<float>::max()))) {
                Falla("record " + std::to_string(registros) + " holds a number that is not finite");
                return;
            }
            campo = static_cast<T>(x);
        } else {
            if (!std::in_range<T>(x)) {
                Falla("record " + std::to_string(registros) + " holds a value out of its range");
                return;
            }
            campo = static_cast<T>(x);
        }
    }

    std::span<const uint8_t> datos_;
    size_t pos_ = 0;
    size_t fin_ = 0;
};

} // namespace

// The image is built in write mode. An overflow or a wrong record count returns an empty image,
// which Escribe_Archivo then refuses by its size.
std::vector<uint8_t> Graba_Bytes(const Planta& p) {
    Escritor e;
    Secuencia(e, p);
    if (e.desborde || e.registros != Registros_Archivo) {
        return {}; // the layout above is wrong: a programming fault the tests catch
    }
    return std::move(e.datos);
}

// Reads straight into destino, so after a failure the fields read before the error are already
// overwritten. A caller who needs its store left as it was must read into a fresh one, as
// Coge_Datos does.
std::optional<std::string> Lee_Bytes(std::span<const uint8_t> datos, Planta& destino,
                                     bool comprobar) {
    // Only an image of exactly Bytes_Archivo bytes is accepted.
    if (datos.size() != Bytes_Archivo) {
        return "it holds " + std::to_string(datos.size()) + " bytes, not " +
               std::to_string(Bytes_Archivo);
    }
    Lector l(datos);
    Secuencia(l, destino);
    if (!l.error.empty()) {
        return l.error;
    }
    if (!comprobar) {
        return std::nullopt;
    }
    // Every saved value must already be in its range: what the parts would put back is
    // a fault of the file. Only the fields are compared: the filler and the spares,
    // which other programs may leave dirty, take no part.
    auto copia = std::make_unique<Planta>(destino);
    // The copy is sanitised and then written in compare mode against the file. A field that
    // Sanea_Planta changed shows up as differing bytes, and distinto names its record.
    Sanea_Planta(*copia);
    Escritor saneados(datos);
    Secuencia(saneados, *copia);
    if (saneados.distinto != 0) {
        // Named on a store already in range, so only the file's own values can be out.
        auto en_rango = std::make_unique<Planta>();
        // A sanitised fresh store with the file read over it, unchecked, so any field
        // Fuera_De_Rango finds out of range came from the file. The field's name is quoted when
        // one is returned.
        Sanea_Planta(*en_rango);
        // Passing false stops the check from running again. The result is ignored because the same
        // bytes were already read without error.
        Lee_Bytes(datos, *en_rango, false);
        const auto campo = Fuera_De_Rango(*en_rango);
        return "the value of record " + std::to_string(saneados.distinto) + " is out of its range" +
               (campo ? " ('" + *campo + "')" : "");
    }
    return std::nullopt;
}

// Keeps the current game's image in the store; it is empty when the layout check in Graba_Bytes
// fails.
void Graba_Registro_Disparo(Planta& p) {
    p.Registro_Disparo = Graba_Bytes(p);
}

// An empty image from Graba_Bytes fails the size check in Escribe_Archivo.
std::optional<std::string> Graba_Datos(const Planta& p, const std::string& ruta) {
    return Escribe_Archivo(Graba_Bytes(p), ruta);
}

std::optional<std::string> Escribe_Archivo(const std::vector<uint8_t>& datos,
                                           const std::string& ruta) {
    namespace fs = std::filesystem;
    // Any image that is not exactly Bytes_Archivo bytes is refused before the disk is touched.
    if (datos.size() != Bytes_Archivo) {
        return ruta + ": the game does not fit the file's layout";
    }
    // The new game goes to a file of its own first; a crash or a full disk here leaves
    // the old game and its backup as they were.
    const fs::path destino(ruta);
    fs::path nuevo = destino;
    // The new image goes to the target path with ".nuevo" appended.
    nuevo += ".nuevo";
    {
        // The inner block closes the stream before the rename below. A failed write or flush
        // leaves the stream failed, and the partial file is then removed.
        std::ofstream archivo(nuevo, std::ios::binary | std::ios::trunc);
        archivo.write(reinterpret_cast<const char*>(datos.data()),
                      static_cast<std::streamsize>(datos.size()));
        archivo.flush();
        if (!archivo) {
            std::error_code e;
            fs::remove(nuevo, e);
            return ruta + ": cannot be written";
        }
    }
    std::error_code e;
    // An error while checking counts as no previous game, so no backup is made.
    if (fs::exists(destino, e)) {
        // The previous game becomes the backup (the same path ending in "BAK"), copied
        // through a file of its own, so the old backup goes only when a whole copy
        // replaces it, and the old game stays in place until the new one takes it.
        const fs::path copia =
            ruta.substr(0, ruta.size() - std::min<size_t>(3, ruta.size())) + "BAK";
        // The backup path replaces the last three characters of ruta: "PARTIDA.DAT" gives
        // "PARTIDA.BAK", and a path shorter than three characters becomes just "BAK".
        fs::path copia_nueva = copia;
        copia_nueva += ".nuevo";
        fs::copy_file(destino, copia_nueva, fs::copy_options::overwrite_existing, e);
        if (!e) {
            fs::rename(copia_nueva, copia, e);
        }
        // On any failure both temporary files are removed, and the game on disk and its old backup
        // stay as they were.
        if (e) {
            fs::remove(copia_nueva, e);
            fs::remove(nuevo, e);
            return ruta + ": the previous game cannot be kept as the backup";
        }
    }
    // A rename over the old file: the old game or the new one is there at every moment.
    fs::rename(nuevo, destino, e);
    // If this rename fails, the new image is removed and the previous game stays in place, already
    // copied to the backup.
    if (e) {
        fs::remove(nuevo, e);
        return ruta + ": cannot be written";
    }
    return std::nullopt;
}

// falta is set only when the file is not there; every other failure leaves it false and fills
// error.
Lectura Coge_Datos(const std::string& ruta) {
    namespace fs = std::filesystem;
    Lectura l;
    std::error_code e;
    // An error while checking also counts as a missing file.
    if (!fs::exists(ruta, e)) {
        l.falta = true;
        l.error = ruta + ": there is no such file";
        return l;
    }
    std::ifstream archivo(ruta, std::ios::binary);
    std::vector<uint8_t> datos;
    if (archivo) {
        archivo.seekg(0, std::ios::end);
        const auto tamano = archivo.tellg();
        archivo.seekg(0);
        // A file far bigger than ours is not read at all.
        if (tamano >= 0 && static_cast<size_t>(tamano) <= Bytes_Archivo + 1) {
            datos.resize(static_cast<size_t>(tamano));
            archivo.read(reinterpret_cast<char*>(datos.data()), tamano);
        } else {
            // A larger file is not read. The buffer is sized one byte over the expected size, so
            // Lee_Bytes refuses it by size and reports Bytes_Archivo + 1 bytes.
            datos.resize(Bytes_Archivo + 1);
        }
    }
    // A failed seek, a failed size query or a short read leaves the stream failed.
    if (!archivo) {
        l.error = ruta + ": cannot be read";
        return l;
    }
    // The file is read into a fresh heap store, so a refused file leaves the caller's game
    // untouched. An accepted file's bytes are returned along with the store.
    auto planta = std::make_unique<Planta>();
    if (const auto error = Lee_Bytes(datos, *planta)) {
        l.error = ruta + ": not a saved game of Brasalia (" + *error + ")";
        return l;
    }
    l.datos = std::move(datos);
    l.planta = std::move(planta);
    return l;
}

} // namespace brasalia
