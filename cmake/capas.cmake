# Checks that includes run one way, from the ground up: every source file under src/
# may include only headers of its own layer or of the layers below it.
#
#   cmake -DRAIZ=<project root> -P cmake/capas.cmake
#
# Layers, from the ground: base; the state headers of every part (estado_*.h, which
# the store assembles); store (with the saved game's layout and codec, store/archivo/);
# the shared services (alarms, economy, history,
# plant/comun); the plant areas; juego; sim; ui; app.

function(capa ruta salida)
    get_filename_component(nombre "${ruta}" NAME)
    if(ruta MATCHES "^base/")
        set(n 0)
    elseif(nombre MATCHES "^estado_.*\\.h$")
        set(n 1)
    elseif(ruta MATCHES "^store/")
        set(n 2)
    elseif(ruta MATCHES "^(alarms|economy|history|plant/comun)/")
        set(n 3)
    elseif(ruta MATCHES "^plant/")
        set(n 4)
    elseif(ruta MATCHES "^juego/")
        set(n 5)
    elseif(ruta MATCHES "^sim/")
        set(n 6)
    elseif(ruta MATCHES "^ui/")
        set(n 7)
    elseif(ruta MATCHES "^app/")
        set(n 8)
    else()
        set(n -1)
    endif()
    set(${salida} ${n} PARENT_SCOPE)
endfunction()

file(GLOB_RECURSE fuentes RELATIVE "${RAIZ}/src" "${RAIZ}/src/*.h" "${RAIZ}/src/*.cpp")
set(faltas 0)
foreach(fuente IN LISTS fuentes)
    capa("${fuente}" propia)
    if(propia LESS 0)
        message(SEND_ERROR "${fuente}: not in any layer")
        math(EXPR faltas "${faltas} + 1")
        continue()
    endif()
    file(STRINGS "${RAIZ}/src/${fuente}" lineas REGEX "^#include \"")
    foreach(linea IN LISTS lineas)
        string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" incluido "${linea}")
        if(NOT EXISTS "${RAIZ}/src/${incluido}")
            continue() # a Qt or test header, or a generated one
        endif()
        capa("${incluido}" otra)
        if(otra GREATER propia)
            message(SEND_ERROR "${fuente} includes ${incluido}, from a layer above its own")
            math(EXPR faltas "${faltas} + 1")
        endif()
    endforeach()
endforeach()
if(faltas GREATER 0)
    message(FATAL_ERROR "${faltas} include(s) against the layers")
endif()
