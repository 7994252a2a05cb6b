/*
 * Places every field by the order of the calls alone. R opens the next 128-byte record, and the
 * calls after it pack their fields end to end from that record's first byte, with no padding: a
 * Byte followed by an Integer puts the Integer at offset 1. Bytes a record leaves unused stay zero
 * when written and are skipped when read. Moving, adding or dropping a call shifts every later
 * byte or record. The same templates run over a const store when writing and a mutable one when
 * reading, so P and each field's type are deduced per walker.
 */
#pragma once
// The saved game's layout: 14915 records of 128 bytes, one item a record, in the file's
// order. Each function below is one stretch of the file and reads like its table;
// Secuencia at the end lists them in order. One walk serves every direction: the
// writer's methods read the fields, the reader's store into them, and the tests' walker
// notes which fields the file holds.
//
// A walker F has Item() (the next record) and one method per stored kind: Byte (uint8),
// Integer (int16), Long (int32), Single, Double, Currency (int64), Divisor (a Long the
// game divides by), String (a length-prefixed Latin-1 text) and Repuesto (spare bytes,
// written as zeros and never read).

#include "store/planta.h"

#include <cstddef>

namespace brasalia::disposicion {

// Starts the next record.
template <class F> F& R(F& f) {
    // The record always starts at registros times 128 bytes, wherever the previous record's fields
    // stopped. If a field comes before the first Item, the writer flags an overflow.
    f.Item();
    // Returned so the record's first field can chain on it. Later fields of the same record are
    // called on f directly, so they stay in that record.
    return f;
}

// The records shared by many stretches.

template <class F, class E> void Equipo_(F& f, E& e) {
    // The shared equipment block takes 50 bytes: one Double (8), five Singles (20), three Longs
    // (12) and five Integers (10). It opens no record of its own; callers pass R(f), so a mill can
    // append its own fields after it in the same record.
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
}

// Ten bytes appended to the record the caller opened. When reading, Divisor refuses a Capacidad of
// zero or below and names the record's number.
template <class F, class X> void Filtro_(F& f, X& x) {
    f.Integer(x.En_Servicio);
    f.Long(x.Restante);
    f.Divisor(x.Capacidad); // the fouling is Restante over Capacidad
    f.Integer(x.Limpiando);
}

// Ten bytes (three Integers and a Single) appended to the caller's record. Every controller in the
// file uses this shape.
template <class F, class A> void Automatismo_(F& f, A& a) {
    f.Integer(a.Automatico);
    f.Integer(a.Averiado);
    f.Integer(a.Ajuste);
    f.Single(a.Objetivo);
}

// Thirteen bytes. The Byte state sits at offset 0 and the Single level right after it at offset 1,
// unaligned, which the codec's byte copies allow.
template <class F, class C> void Columna_(F& f, C& c) {
    f.Byte(c.Estado);
    f.Single(c.Nivel);
    f.Long(c.Ciclos);
    f.Long(c.Ciclos_Max);
}

// A delivery or collection truck: one record of ten fields; a missing last one is a
// spare.
template <class F, class... Cargas>
void Vehiculo_(F& f, auto& orden, auto& viaje, auto& llegado, auto& posicion, auto& carga,
               auto& marcha, auto& espera, auto& plazo, auto& fin, Cargas&... cargas) {
    // Unlike the other shared blocks, this one opens its own record, so callers never wrap it in
    // R. The nine fixed fields take 24 bytes. The slot at offset 24 holds either two spare bytes
    // or the first load counter, so a truck without a counter still fills the same 26 bytes.
    R(f).Integer(orden);
    f.Integer(viaje);
    f.Integer(llegado);
    f.Integer(posicion);
    f.Single(carga);
    f.Integer(marcha);
    f.Long(espera);
    f.Long(plazo);
    f.Integer(fin);
    // Chosen at compile time from the number of trailing arguments. With more than one, each extra
    // one adds another Integer after offset 24.
    if constexpr (sizeof...(cargas) == 0) {
        f.Repuesto(2);
    } else {
        (f.Integer(cargas), ...);
    }
}

// The stretches, in the file's order.

template <class F, class P> void Cabecera(F& f, P& p) {
    // Each header value sits alone at the start of its own record, so the hours Long and the
    // minutes Integer are 128 bytes apart in the file.
    R(f).Long(p.Reloj.horas);
    R(f).Integer(p.Reloj.minutos);
    R(f).Integer(p.Reloj.segundos);
    R(f).Byte(p.Lista_Curvas_Visible);
    // This record holds only two spare bytes: the writer zeroes all 128 bytes and the reader just
    // steps over them.
    R(f).Repuesto(2);
    R(f).Byte(p.Modo_Inicio);
    R(f).Integer(p.Averiar_Automatismos);
    R(f).Integer(p.Automatismo_Averiado);
    R(f).Integer(p.Automatismo_Roto);
    R(f).Integer(p.Ultimo_Automatismo_Roto);
    R(f).Long(p.Cuenta_Automatismos);
    R(f).Integer(p.Alarma_Fuera);
    R(f).Integer(p.Cuenta_Alarma_Fuera);
}

template <class F, class P> void Historiales(F& f, P& p) {
    // Lines are numbered from 1 to Lineas_Historial, so element 0 of each array is never saved.
    // Each line fills a record alone: a two-byte length, then up to 126 bytes of Latin-1 text.
    for (int i = 1; i <= Lineas_Historial; ++i) {
        R(f).String(p.Partes[i]);
    }
    for (int i = 1; i <= Lineas_Historial; ++i) {
        R(f).String(p.Historial_Alarmas[i]);
    }
}

template <class F, class P> void Alarmas(F& f, P& p) {
    R(f).Repuesto(0); // alarm 0 is no alarm: a record of zeros, ignored when read
    // Alarms 1 to Numero_Alarmas follow, one record each, after the empty record for alarm 0.
    for (int i = 1; i <= Numero_Alarmas; ++i) {
        auto& a = p.Alarmas[i];
        // The text shares its record with 17 bytes of fields after it, so at most 109 bytes of
        // Latin-1 text leave room for them. With a longer text the later fields pass the record's
        // end: the writer reports an overflow and the reader reports the record as cut short.
        R(f).String(a.Texto);
        f.Integer(a.Activa);
        f.Byte(a.Clase);
        f.Integer(a.Pendiente);
        f.Long(a.Veces);
        f.Long(a.Horas);
        f.Integer(a.Minutos);
        f.Integer(a.Segundos);
    }
    // The alarm page gets its own record after the last alarm.
    R(f).Integer(p.Pagina_Alarmas);
}

// Each process variable: its value, then its trend, one sample a record.
template <class F, class P> void Variables(F& f, P& p) {
    // Each variable takes Muestras_Historico + 2 records: one for the value, then one per trend
    // sample, with k running from 0 to Muestras_Historico inclusive.
    for (auto& v : p.Variables) {
        R(f).Single(v.Valor);
        for (size_t k = 0; k <= Muestras_Historico; ++k) {
            R(f).Single(v.Historico[k]);
        }
    }
}

// Per coal mill: the mill, a heater drain controller and a feed-pump cooler.
template <class F, class P> void Molinos(F& f, P& p) {
    // Mill i's record holds the 50-byte equipment block plus 32 bytes of feeder and air fields, 82
    // of its 128 bytes. The heater drain controller and the feed-pump cooler with the same index
    // follow as two records of their own. The four mills therefore take 12 records.
    for (size_t i = 0; i < 4; ++i) {
        auto& m = p.Molinos[i];
        Equipo_(R(f), m);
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
        Automatismo_(R(f), p.Drenajes_Calentadores[i]);
        Filtro_(R(f), p.Refrigerantes_BAA[i]);
    }
}

// The units that come in pairs, pair member by pair member.
template <class F, class P> void Pares(F& f, P& p) {
    // All of member 0's records come before any of member 1's, so this stretch is two identical
    // runs that differ only in the index.
    for (size_t i = 0; i < 2; ++i) {
        Filtro_(R(f), p.Filtros_Fuel[i]);
        R(f).Integer(p.Cuenta_Gasoil[i]);
        R(f).Integer(p.Cuenta_Fuel[i]);
        R(f).Integer(p.Cuenta_Carga[i]);
        R(f).Integer(p.Cuenta_Carbon[i]);
        // The braced list becomes an initializer_list of pointers, so every array named in it must
        // have the same type. The order listed is the file order.
        for (auto* unidades :
             {&p.Bombas_Fuel, &p.Bombas_Gasoil, &p.Bombas_Reposicion, &p.Bombas_Condensado,
              &p.Eyectores, &p.Bombas_Alimentacion, &p.Calentadores_AP, &p.Bombas_Circulacion,
              &p.Rejillas, &p.Bombas_Refuerzo, &p.Bombas_Refrig_Aux}) {
            Equipo_(R(f), (*unidades)[i]);
        }
        for (auto* filtros : {&p.Refrigerantes_Aceite, &p.Refrigerantes_Aux, &p.Refrigerantes_AE,
                              &p.Filtros_Aceite_Turbina}) {
            Filtro_(R(f), (*filtros)[i]);
        }
        Equipo_(R(f), p.Bombas_Aceite_Aire[i]);
        Equipo_(R(f), p.Bombas_Aceite_H2[i]);
        Filtro_(R(f), p.Filtros_Agua_Estator[i]);
        for (auto* unidades :
             {&p.Bombas_Agua_Estator, &p.Calentadores_Aire, &p.Bombas_Recirculacion, &p.Bombas_Yeso,
              &p.Bombas_Caliza, &p.Intercambiadores, &p.Elevadores_Caliza, &p.Molinos_Caliza,
              &p.Soplantes_Oxidacion}) {
            Equipo_(R(f), (*unidades)[i]);
        }
        // The vessel to the cement works, in the layout of an ash hopper.
        R(f).Integer(p.Bombeando_Silo);
        f.Single(p.Tolva_Silo);
        f.Integer(p.Llenando_Tolva_Silo);
        // Ten spare bytes bring this record to 18 bytes (Integer, Single, Integer, spare), the
        // same size as an ash hopper record in Ceniza.
        f.Repuesto(10);
        for (auto* unidades : {&p.Cajilones, &p.Trituradores, &p.Cintas_Escoria}) {
            Equipo_(R(f), (*unidades)[i]);
        }
        R(f).Single(p.Silos_Escoria[i]);
        Equipo_(R(f), p.Bombas_Agua_Dulce[i]);
        Equipo_(R(f), p.Bombas_Agua_Filtrada[i]);
    }
}

template <class F, class P> void Mecheros(F& f, P& p) {
    for (auto& m : p.Mecheros) {
        // The record is packed: the fuel Byte at offset 0 puts the first Integer at offset 1, and
        // the fields up to Cortatiros end at byte 23. The Optimo array then adds two bytes per
        // element before the closing Single, so its size decides whether the record fits in 128
        // bytes.
        R(f).Byte(m.Combustible);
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
    }
}

template <class F, class P> void Combustibles(F& f, P& p) {
    // Each tank level has its own record, placed just before its truck's record.
    R(f).Single(p.Tanque_Fuel);
    Vehiculo_(f, p.Descargando_Fuel, p.Camion_Fuel, p.Camion_Fuel_Llegado, p.Posicion_Camion_Fuel,
              p.Carga_Camion_Fuel, p.Marcha_Camion_Fuel, p.Espera_Camion_Fuel,
              p.Plazo_Descarga_Fuel, p.Fuel_Servido);
    R(f).Single(p.Tanque_Gasoil);
    Vehiculo_(f, p.Descargando_Gasoil, p.Camion_Gasoil, p.Camion_Gasoil_Llegado,
              p.Posicion_Camion_Gasoil, p.Carga_Camion_Gasoil, p.Marcha_Camion_Gasoil,
              p.Espera_Camion_Gasoil, p.Plazo_Descarga_Gasoil, p.Gasoil_Servido);
    R(f).Byte(p.Mecheros_En_Purga);
    Automatismo_(R(f), p.Ctr_Temp_Fuel);
    R(f).Single(p.Temp_Fuel_Objetivo);
    R(f).Single(p.Presion_Fuel);
    R(f).Single(p.Presion_Bombas_Fuel);
    Automatismo_(R(f), p.Ctr_Presion_Fuel);
    R(f).Single(p.Presion_Gasoil);
    R(f).Single(p.Presion_Objetivo);
}

// The inertia, the turbine's bypass, the grid and its demand, regulation.
template <class F, class P> void Red(F& f, P& p) {
    // Every value of this stretch starts its own record, so adding a field here means adding a
    // record, not widening one.
    R(f).Single(p.Paso_Inercia);
    R(f).Single(p.Factor_Inercia);
    R(f).Integer(p.Aguja_Desvio);
    R(f).Single(p.Carga_Acoplamiento);
    R(f).Integer(p.Acoplado);
    R(f).Integer(p.Listo_Acoplar);
    R(f).Single(p.Potencia_Generada);
    R(f).Integer(p.Periodo_Demanda);
    R(f).Integer(p.Cuenta_Demanda);
    R(f).Single(p.Rampa_Demanda);
    R(f).Single(p.Demanda_Objetivo);
    R(f).Single(p.Potencia_Maxima);
    R(f).Integer(p.Tolerancia_Activa);
    R(f).Integer(p.Desvio_Activa);
    R(f).Integer(p.Tolerancia_Base);
    R(f).Integer(p.Enfriando_Caldera);
    R(f).Integer(p.Permiso_Enfriar);
    // Four records that each hold only four spare bytes. They keep the power-factor and regulation
    // records that follow at their record numbers.
    for (int k = 0; k < 4; ++k) {
        R(f).Repuesto(4);
    }
    R(f).Single(p.Coseno_Fi);
    R(f).Single(p.Angulo_Factor);
    R(f).Single(p.Potencia_Aparente);
    R(f).Single(p.Reactiva_Generada);
    R(f).Single(p.Reactiva_Objetivo);
    R(f).Single(p.Factor_Potencia);
    R(f).Single(p.Reactiva_Demandada);
    R(f).Integer(p.Tolerancia_Reactiva);
    R(f).Single(p.Error_Reactiva);
    R(f).Integer(p.Desvio_Reactiva);
    // The energy meters are eight-byte Currency values stored as 64-bit integers. The reader
    // refuses a value the field's type cannot hold.
    R(f).Currency(p.Contador_MWh);
    R(f).Currency(p.Contador_MVArh);
    R(f).Integer(p.Regulacion_Ofrecida);
    R(f).Integer(p.Regulacion);
    R(f).Single(p.Base_Regulacion);
    R(f).Integer(p.Paso_Regulacion);
    R(f).Integer(p.Regulacion_Abandonada);
    R(f).Integer(p.Suministro_Permitido);
    R(f).Long(p.Espera_Suministro);
}

// The units that come in threes: LP heaters, washed filters, the water treatment's
// columns.
template <class F, class P> void Ternas(F& f, P& p) {
    // Each index writes eight records (the heater, two temperatures, three filter-washing values
    // and the two columns) before the next index begins, so the three indices take 24 records.
    for (size_t i = 0; i < 3; ++i) {
        Equipo_(R(f), p.Calentadores_BP[i]);
        R(f).Single(p.Temperaturas_BP[i]);
        R(f).Single(p.Temperaturas_AP[i]);
        R(f).Integer(p.Lavando_Filtro[i]);
        R(f).Single(p.Suciedad_Filtro[i]);
        R(f).Single(p.Ensuciamiento_Filtro[i]);
        Columna_(R(f), p.Filtros_Monovalve[i]);
        Columna_(R(f), p.Columnas_Desmineralizador[i]);
    }
}

template <class F, class P> void Condensado_Vapor(F& f, P& p) {
    R(f).Single(p.Caudal_Alimentacion);
    // Four controllers in a row, each a 10-byte record.
    Automatismo_(R(f), p.Ctr_Reposicion);
    Automatismo_(R(f), p.Ctr_Retorno);
    Automatismo_(R(f), p.Ctr_Velocidad_BAA);
    Automatismo_(R(f), p.Ctr_Condensado);
    R(f).Single(p.Tanque_Reposicion);
    R(f).Integer(p.Reposicion_Rebosa);
    R(f).Integer(p.Llenar_Desgasificador);
    R(f).Integer(p.Llenar_Calderin);
    R(f).Integer(p.Vapor_AP);
    R(f).Single(p.Condensado_Desgasificador);
    R(f).Single(p.Vapor_Por_Paso);
    R(f).Single(p.Vapor_Retenido);
    R(f).Single(p.Objetivo_Vacio);
    R(f).Single(p.Degradacion_Eyectores);
    R(f).Single(p.Vacio);
    R(f).Integer(p.Cuenta_Acoplar);
    R(f).Integer(p.Cuenta_AP);
    R(f).Integer(p.Cuenta_MP);
    R(f).Integer(p.Vapor_MP);
    R(f).Integer(p.Eyector_Arranque);
}

template <class F, class P> void Refrigeracion(F& f, P& p) {
    Automatismo_(R(f), p.Ctr_Temp_H2);
    R(f).Single(p.Objetivo_Temp_H2);
    R(f).Long(p.Tiempo_Fugas);
    R(f).Integer(p.Filtrado_Temporizado);
    R(f).Integer(p.Cuenta_Filtrado);
    R(f).Integer(p.Lavando);
    R(f).Integer(p.Limpiar_Dos);
    R(f).Single(p.Ensuciamiento_Base);
    R(f).Integer(p.Filtro_Mas_Sucio);
    R(f).Integer(p.Turno_Lavado);
    R(f).Integer(p.Cuenta_Avenida);
    R(f).Single(p.Marea);
    R(f).Integer(p.Cuenta_Marea);
    R(f).Integer(p.Estado_Marea);
    R(f).Integer(p.Periodo_Marea);
    R(f).Single(p.Objetivo_Temp_Aux);
    R(f).Integer(p.Rebosando_Refrig_Aux);
    R(f).Single(p.Consumo_Refrig_Aux);
    R(f).Single(p.Objetivo_Temp_Aceite);
    R(f).Single(p.Presion_Aceite_Turbina);
    Automatismo_(R(f), p.Ctr_Temp_AT);
    // A record of 50 spare bytes closes the stretch. The writer leaves all 128 bytes zero and the
    // reader only checks that the 50 fit.
    R(f).Repuesto(50);
}

template <class F, class P> void Alternador(F& f, P& p) {
    R(f).Single(p.Objetivo_Temp_AE);
    Automatismo_(R(f), p.Ctr_Temp_AE);
    R(f).Single(p.Presion_Agua_Estator);
    R(f).Integer(p.Aporte_Agua_Estator);
    R(f).Integer(p.Purga_Agua_Estator);
    R(f).Integer(p.Aporte_H2_Alternador);
    R(f).Integer(p.Aporte_H2_Tanque);
    R(f).Integer(p.Purga_H2_Alternador);
    R(f).Integer(p.Purga_H2_Tanque);
    R(f).Single(p.Hidrogeno_Tanque_AE);
    R(f).Single(p.Hidrogeno_Alternador);
    R(f).Single(p.Botellas_H2);
    // The last truck argument is the leaving flag and no counter follows, so the slot at offset 24
    // is a spare.
    Vehiculo_(f, p.Descargando_H2, p.Camion_H2, p.Camion_H2_Llegado, p.Posicion_Camion_H2,
              p.Carga_Camion_H2, p.Marcha_Camion_H2, p.Espera_Camion_H2, p.Plazo_Descarga_H2,
              p.Camion_H2_Saliendo);
    R(f).Integer(p.Cuenta_Parpadeo_Lento);
    R(f).Integer(p.Parpadeo_Lento);
}

template <class F, class P> void Ventiladores(F& f, P& p) {
    Automatismo_(R(f), p.Ctr_Tiro);
    R(f).Single(p.Tiro_Maximo);
    R(f).Integer(p.Molinos_Permitidos);
    for (auto& v : p.Ventiladores) {
        Equipo_(R(f), v);
    }
    R(f).Integer(p.Ventilador_Desgaste);
    R(f).Single(p.Temp_Aire_Secundario);
    R(f).Single(p.Temp_Aire_Objetivo);
    // A bare R opens one record shared by both smoke arrays: the X Integers first, then the Y
    // Integers. Together they must stay within 64 Integers to fit its 128 bytes.
    R(f);
    for (auto& x : p.Humo_X) {
        f.Integer(x);
    }
    for (auto& y : p.Humo_Y) {
        f.Integer(y);
    }
    R(f).Integer(p.Inestabilidad);
    R(f).Integer(p.Sentido_Oscilacion);
    R(f).Integer(p.Oscilacion);
}

template <class F, class P> void Desulfuradora(F& f, P& p) {
    R(f).Single(p.Pozo_Absorbedor);
    R(f).Single(p.Tanque_Caliza);
    R(f).Integer(p.Moliendo_Caliza);
    R(f).Single(p.Tanque_Molienda);
    R(f).Integer(p.Caudal_Molienda);
    R(f).Integer(p.Trasvase_Molienda);
    R(f).Single(p.Silo_Caliza);
    R(f).Single(p.Silo_Yeso);
    R(f).Single(p.Densidad_Yeso);
    R(f).Integer(p.Produciendo_Yeso);
    R(f).Single(p.SO2_Objetivo);
    R(f).Single(p.SO2_Salida);
    R(f).Integer(p.Tolerancia_SO2);
    R(f).Single(p.Desvio_Agua_Absorbedor);
    Automatismo_(R(f), p.Ctr_Mezcla);
    Automatismo_(R(f), p.Ctr_Agua_Absorbedor);
    // The limestone truck has no load counter, so its slot at offset 24 is a spare. The gypsum
    // truck below passes Cuenta_Cargas_Yeso into that slot.
    Vehiculo_(f, p.Descargando_Caliza, p.Camion_Caliza, p.Camion_Caliza_Llegado,
              p.Posicion_Camion_Caliza, p.Carga_Camion_Caliza, p.Marcha_Camion_Caliza,
              p.Espera_Camion_Caliza, p.Espera_Descarga_Caliza, p.Camion_Caliza_Sale);
    R(f).Single(p.Tolva_Caliza);
    R(f).Integer(p.Vaciando_Camion_Caliza);
    // The truck picture is a single Byte in a record of its own.
    R(f).Byte(p.Dibujo_Camion_Caliza);
    Vehiculo_(f, p.Cargando_Camion_Yeso, p.Camion_Yeso, p.Camion_Yeso_Llegado,
              p.Posicion_Camion_Yeso, p.Carga_Camion_Yeso, p.Marcha_Camion_Yeso,
              p.Espera_Camion_Yeso, p.Espera_Carga_Yeso, p.Camion_Yeso_Sale, p.Cuenta_Cargas_Yeso);
}

template <class F, class P> void Ceniza(F& f, P& p) {
    for (auto& e : p.Extractores_Ceniza) {
        Equipo_(R(f), e);
    }
    // Each field's record is 18 bytes: running Integer, needle Single, the life and repair Longs,
    // and the capture Single.
    for (auto& c : p.Campos) {
        R(f).Integer(c.Marcha);
        f.Single(c.Aguja);
        f.Long(c.Vida);
        f.Long(c.Reparacion);
        f.Single(c.Captura);
    }
    R(f).Integer(p.Reserva_En_A);
    R(f).Single(p.Polvo_Residual);
    R(f).Single(p.Potencia_Emisiones);
    // Two spare bytes sit between the level and the jam counters, so Atasco starts at offset 8 of
    // the 18-byte record.
    for (auto& t : p.Tolvas_Ceniza) {
        R(f).Integer(t.Abierta);
        f.Single(t.Nivel);
        f.Repuesto(2);
        f.Long(t.Atasco);
        f.Long(t.Desatasco);
        f.Integer(t.Llenado);
    }
    // Each vacuum trace spans Muestras_Historico + 1 records, one sample each, like the trends in
    // Variables.
    for (auto& traza : p.Historico_Vacio) {
        for (size_t k = 0; k <= Muestras_Historico; ++k) {
            R(f).Single(traza[k]);
        }
    }
    R(f).Integer(p.Tolva_Actual_A);
    R(f).Integer(p.Tolva_Actual_B);
    R(f).Byte(p.Extractor_A);
    R(f).Byte(p.Extractor_B);
    R(f).Integer(p.Bucle_A_Activo);
    R(f).Integer(p.Bucle_B_Activo);
    R(f).Integer(p.En_Bucle_A);
    R(f).Integer(p.En_Bucle_B);
    R(f).Integer(p.B_Un_Ciclo);
    R(f).Integer(p.Vacio_Espera_A);
    R(f).Integer(p.Vacio_Espera_B);
    R(f).Integer(p.Vacio_Espera_Base);
    R(f).Integer(p.Tolvas_Vacias_A);
    R(f).Integer(p.Tolvas_Vacias_B);
    R(f).Single(p.Nivel_Silo_Cenizas);
    R(f).Integer(p.Transporte_Silo);
    R(f).Integer(p.Silo_Cenizas_Vacio);
    R(f).Integer(p.Silo_Pide_Ceniza);
    R(f).Integer(p.Silo_Aceptado);
    R(f).Single(p.Entregado_Silo);
    R(f).Integer(p.Silo_Completo);
    Vehiculo_(f, p.Cargando_Camion_Ceniza, p.Camion_Ceniza, p.Camion_Ceniza_Llegado,
              p.Posicion_Camion_Ceniza, p.Carga_Camion_Ceniza, p.Marcha_Camion_Ceniza,
              p.Espera_Camion_Ceniza, p.Espera_Carga_Ceniza, p.Camion_Ceniza_Sale,
              p.Cuenta_Cargas_Ceniza);
}

template <class F, class P> void Carbones(F& f, P& p) {
    R(f).Integer(p.Apilar);
    R(f).Integer(p.Admision_C1_CT);
    for (auto& c : p.Cintas) {
        // Saved as one Long: running in the low half, ready in the high half.
        R(f).Integer(c.Marcha);
        f.Integer(c.Lista);
    }
    // The coal-transfer belt repeats that pairing in one record: running at offset 0, ready at
    // offset 2.
    R(f).Integer(p.Cinta_CT_Marcha);
    f.Integer(p.Cinta_CT_Lista);
    R(f).Long(p.Cuenta_Disparo_Cintas);
    // A single record holds the tripper's state, both hopper arrays, the hopper levels and the
    // tripper's life and repair. The sizes of those arrays decide whether it fits in 128 bytes.
    R(f).Integer(p.Tripper_Barrido);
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
    R(f).Integer(p.Llenado_Objetivo);
    R(f).Long(p.Tripper_Base);
    R(f).Single(p.Nivel_Pila);
    R(f).Integer(p.Pedido_Carbon);
    R(f).Long(p.Espera_Pedido_Carbon);
    R(f).Long(p.Espera_Descarga);
    R(f).Integer(p.Carbon_Esperando);
    R(f).Integer(p.Carbon_A_Tolvas);
    R(f).Integer(p.Carbon_A_Pila);
    R(f).Integer(p.Tren);
    for (auto& v : p.Vagones) {
        R(f).Single(v);
    }
    R(f).Integer(p.Vagon_Actual);
    // The train-state record is 8 bytes: a Byte, two Integers and three spare bytes.
    R(f).Byte(p.Estado_Tren);
    f.Integer(p.Velocidad_Tren);
    f.Integer(p.Posicion_Tren);
    f.Repuesto(3);
    R(f).Integer(p.Camiones);
    R(f).Integer(p.Camiones_Descargados);
    R(f).Integer(p.Numero_Camiones);
    // The truck-state record is also 8 bytes: a Byte, two Integers, two spare bytes, then the
    // picture Byte at offset 7.
    R(f).Byte(p.Estado_Camion);
    f.Integer(p.Velocidad_Camion);
    f.Integer(p.Posicion_Camion);
    f.Repuesto(2);
    f.Byte(p.Dibujo_Camion);
    R(f).Single(p.Carga_Camion);
}

// Fourteen bytes (five Integers and a Single), appended to the record the caller opened.
template <class F, class S> void Soplador_(F& f, S& s) {
    f.Integer(s.Hecho);
    f.Integer(s.Cuenta);
    f.Integer(s.Activo);
    f.Single(s.Escoria);
    f.Integer(s.Averiado);
    f.Integer(s.Ensuciamiento);
}

template <class F, class P> void Escorias(F& f, P& p) {
    R(f).Integer(p.Soplando);
    R(f).Integer(p.Ciclo_Soplado_Completo);
    // Left and right blowers alternate by index, left first, each in its own record. The count
    // comes from the left array, so the right array needs at least as many elements.
    for (size_t i = 0; i < p.Sopladores_Izquierda.size(); ++i) {
        Soplador_(R(f), p.Sopladores_Izquierda[i]);
        Soplador_(R(f), p.Sopladores_Derecha[i]);
    }
    R(f).Long(p.Ciclos_Soplado);
    R(f).Integer(p.Base_Fallo_Soplador);
    R(f).Integer(p.Umbral_Soplado);
    R(f).Integer(p.Soplador_Izquierda);
    R(f).Integer(p.Soplador_Derecha);
    R(f).Single(p.Nivel_Cenicero);
    R(f).Byte(p.Cajilon_Elegido);
    R(f).Integer(p.Triturador_Elegido);
    R(f).Byte(p.Silo_Camion_Escoria);
    Vehiculo_(f, p.Cargando_Camion_Escoria, p.Camion_Escoria, p.Camion_Escoria_Llegado,
              p.Posicion_Camion_Escoria, p.Carga_Camion_Escoria, p.Marcha_Camion_Escoria,
              p.Espera_Camion_Escoria, p.Espera_Carga_Escoria, p.Camion_Escoria_Sale,
              p.Cuenta_Cargas_Escoria);
}

template <class F, class P> void Laboratorio(F& f, P& p) {
    R(f).Single(p.Tanque_Efluentes);
    R(f).Integer(p.Vaciando_Efluentes);
    R(f).Integer(p.Lavado_Descarga);
    R(f).Integer(p.Regeneracion_Descarga);
    R(f).Single(p.Tanque_Agua_Bruta);
    R(f).Single(p.Decantador);
    R(f).Integer(p.Bombeando_Agua_Dulce);
    R(f).Integer(p.Decantador_Rebosa);
    R(f).Single(p.Agua_Decantada);
    R(f).Long(p.Ciclos_Base);
    R(f).Integer(p.Lavando_Monovalve);
    R(f).Integer(p.Filtrando);
    R(f).Single(p.Tanque_Agua_Filtrada);
    R(f).Integer(p.Aporte_Refrig_Aux);
    R(f).Integer(p.Desmineralizador_Agotado);
    R(f).Integer(p.Desmineralizador_Marcha);
    R(f).Integer(p.Regenera_Drenaje);
    R(f).Integer(p.Regenera_Llenado);
    R(f).Integer(p.Regenera_Lavado);
    R(f).Integer(p.Regenerando);
    // The water truck has no load counter either, so its last slot is a spare.
    Vehiculo_(f, p.Descargando_Agua, p.Camion_Agua, p.Camion_Agua_Llegado, p.Posicion_Camion_Agua,
              p.Carga_Camion_Agua, p.Marcha_Camion_Agua, p.Espera_Camion_Agua,
              p.Espera_Descarga_Agua, p.Camion_Agua_Sale);
}

// Every account and price, one Double a record.
template <class F, class P> void Cuentas(F& f, P& p) {
    // Forty-four accounts and prices, each an eight-byte Double at the start of its own record.
    // The list's order is the file order, so inserting or reordering an entry moves every later
    // value by one record.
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
        // Both reads and writes go through the pointer, so this one loop fills the store when
        // reading and reads it when writing.
        R(f).Double(*cuenta);
    }
}

template <class F, class P> void Precios(F& f, P& p) {
    // Article indices run from 1 to Numero_Articulos, so index 0 is never saved. Each element of
    // an article's price row takes a whole record for one Integer.
    for (int i = 1; i <= Numero_Articulos; ++i) {
        for (auto& x : p.Mercado_Precios[static_cast<size_t>(i)]) {
            R(f).Integer(x);
        }
    }
    for (int i = 1; i <= Numero_Articulos; ++i) {
        // History samples run from 1 to Muestras_Precios, so sample 0 is left out too.
        for (int j = 1; j <= Muestras_Precios; ++j) {
            R(f).Integer(p.Historial_Precios[static_cast<size_t>(i)][static_cast<size_t>(j)]);
        }
    }
    // One warning flag per article, one record each.
    for (int i = 1; i <= Numero_Articulos; ++i) {
        R(f).Integer(p.Avisos_Precio[static_cast<size_t>(i)]);
    }
}

template <class F, class P> void Curvas(F& f, P& p) {
    // One record per selected curve variable, then three records for the display switches.
    for (auto& v : p.Variables_Curvas) {
        R(f).Integer(v);
    }
    R(f).Integer(p.Orden_Alfabetico);
    R(f).Integer(p.Mostrar_Barras);
    R(f).Integer(p.Mostrar_Lineas);
}

// The whole file, stretch by stretch.
template <class F, class P> void Secuencia(F& f, P& p) {
    // This call order is the file's stretch order. Graba_Bytes_En counts the records the walk
    // opens and succeeds only when the count is exactly Registros_Archivo, so a stretch that gains
    // records must lose as many elsewhere.
    Cabecera(f, p);
    Historiales(f, p);
    Alarmas(f, p);
    Variables(f, p);
    Molinos(f, p);
    Pares(f, p);
    Mecheros(f, p);
    Combustibles(f, p);
    Red(f, p);
    Ternas(f, p);
    Condensado_Vapor(f, p);
    Refrigeracion(f, p);
    Alternador(f, p);
    Ventiladores(f, p);
    Desulfuradora(f, p);
    Ceniza(f, p);
    Carbones(f, p);
    Escorias(f, p);
    Laboratorio(f, p);
    Cuentas(f, p);
    Precios(f, p);
    Curvas(f, p);
}

} // namespace brasalia::disposicion
