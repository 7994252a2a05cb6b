#pragma once
// The fields of the store that the saved game does not hold, by their path, "[]" for
// any index ("Alarmas[0]", "Variables[].Nombre"); an entry names everything below it.
// A test checks that every other field is in the layout, so a new field is saved or
// named here, never forgotten. A loaded game keeps the running game's values of these.

#include <string_view>

namespace brasalia::disposicion {

inline constexpr std::string_view Campos_Fuera_Del_Archivo[] = {
    "Alarmas[0]", // no alarm: its record is zeros
    // Index 0 of the lists counted from 1: no line, no article, no sample.
    "Partes[0]",
    "Historial_Alarmas[0]",
    "Mercado_Precios[0]",
    "Historial_Precios[0]",
    "Historial_Precios[][0]",
    "Avisos_Precio[0]",
    // The variables' catalogue, set at every start.
    "Variables[].Nombre",
    "Variables[].Unidades",
    "Variables[].Minimo",
    "Variables[].Maximo",
    // Estado_Alarmas
    "Alarma_Nueva",
    "Enterado_Pedido",
    "Prueba_Alarmas",
    // Estado_Mantenimiento
    "Precio_Averia",
    "Periodo_Automatismos",
    // Estado_Sonido
    "Iniciar_Sirena",
    "Sirena_Valvulas",
    "Aviso_Cambio_Carga",
    "Aviso_Descuelga",
    "Aviso_Cuelga",
    "Aviso_Respuesta",
    "Aviso_Tren_Llega",
    "Aviso_Tren_Descargado",
    "Aviso_Descarga_Fin",
    "Fase_Sonido",
    "Fase_Telefono",
    "Fase_Icono",
    "PSonidoAl_Visible",
    // Estado_Cuentas
    "Coste_Aux_300",
    "Coste_Aux_200",
    "Coste_Aux_100",
    "Coste_Aux_50",
    "Coste_Aux_25",
    "Coste_Aux_15",
    "Coste_Aux_10",
    "Coste_Aux_5",
    // Estado_Precios
    "Precio_Venta_Actual",
    "Ver_Precios",
    // Estado_Telefono
    "Cola_Llamadas",
    "Mensaje_Actual",
    "Mostrar_Mensaje",
    "Llamada_Entrante",
    "Telefono_Sonando",
    "Telefono_Descolgado",
    "Llamando",
    "Tonos_Respuesta",
    "Respuesta_Pendiente",
    "Solicitud_Pendiente",
    "Espera_Respuesta",
    "Llamada_Seleccionada",
    "Imagen_Telefono",
    "List_Llamadas_Visible",
    "Despido_Escuchado",
    // Estado_Variables
    "Curva_Seleccionada",
    "Listas_Curvas_Llenas",
    // Estado_Alternador
    "Bomba_Aceite_Vacio",
    "Vida_Bomba_Vacio",
    "Reparacion_Bomba_Vacio",
    "C_Descarga_H2_Visible",
    // Estado_Caldera
    "Caudal_Vapor",
    // Estado_Carbones
    "Periodo_Disparo_Cintas",
    "C_Descarga_C_Visible",
    "C_Descarga_T_Visible",
    // Estado_Ceniza
    "Atasco_Base",
    "Desatasco_Base",
    "Flecha_Llenando_Visible",
    "Flecha_Vaciando_Visible",
    "C_Descarga_Ceniza_Visible",
    // Estado_Combustibles
    "C_Descarga_Fuel_Visible",
    "C_Descarga_Gasoil_Visible",
    "Bomba_Fuel_En_Marcha",
    "Bomba_Gasoil_En_Marcha",
    // Estado_Comun
    "Vida_Base",
    "Reparacion_Base",
    "Reparacion_Corta",
    "Paso_Limpieza",
    "Vida_Filtro",
    "Espera_Camion",
    // Estado_Condensado
    "Memoria_Reposicion",
    // Estado_Desulfuradora
    "C_Descarga_Caliza_Visible",
    "C_Descarga_Yeso_Visible",
    // Estado_Disparos
    "Registros_Disparo",
    // Estado_Escorias
    "C_Soplar_Visible",
    "C_Descarga_Escoria_Visible",
    "Option_Soplado_Elegida",
    "Option_Descarga_Elegida",
    // Estado_Laboratorio
    "C_Descarga_Agua_Visible",
    // Estado_Mecheros
    "Combustible_Elegido",
    "Mechero_Seleccionado",
    "Cuenta_Panel_Mechero",
    "Tiempo_Panel_Mechero",
    "Tiempo_Purga",
    "Estabilidad_Base",
    "Color_Mechero_Apagado",
    "Color_Mechero_Averiado",
    // Estado_Red
    "Amplitud_Regulacion",
    // Estado_Vapor
    "C_Eyect_Arr_Visible",
    "C_Vap_AP_Visible",
    "C_Vap_MP_Visible",
    "C_Eyect_VAP_Visible",
    "C_Cal_BP_VAP_Visible",
    "C_Cal_AP_VAP_Visible",
    "C_Acoplar_Visible",
    // Estado_Control
    "Pasos_Por_Segundo",
    "Analizando_Disparo",
    "Parpadeo",
    "Cuenta_Parpadeo",
    "Color_Marcha",
    "Color_Paro",
    "Modo_Ayuda",
    "Pantalla_Actual",
    "Cargando_Datos",
    "Transcurrir_Activo",
    "Timer_Historico_Activo",
    "Timer_Pausa_Activo",
    "Aviso_Pendiente",
    "Aviso_Abierto",
    "L_Pausa_Visible",
    "LDisparo_Visible",
    "C_Ayuda_En_Rojo",
    "Ine_Lenta_Marcado",
    "Ine_Rapida_Marcado",
    "Menu_para_Marcado",
    "Menu_Verde_Marcado",
    "Menu_Rojo_Marcado",
    "Rotar_Mini",
    "Cuenta_Mini",
    "Mini_Fija",
    // Estado_Mini_Pantallas
    "Mini_Actual",
    "Turno_Humo",
};

} // namespace brasalia::disposicion
