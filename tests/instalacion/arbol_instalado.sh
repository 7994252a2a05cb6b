#!/usr/bin/env bash
# Installs the build into a temporary prefix, moves the prefix elsewhere, and checks the
# tree a user gets: both programs answer --version with no display and find their data
# beside themselves, the saved games go to the user's data folder, and the menu entry
# and the metadata validate.
#   arbol_instalado.sh BUILD_FOLDER APPLICATION_ID VERSION
set -euo pipefail
build=$1 id=$2 version=$3
tmp=$(mktemp -d "${TMPDIR:-/tmp}/brasalia-instalacion.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fallos=0
falla() { echo "FAIL: $*"; fallos=$((fallos + 1)); }

cmake --install "$build" --prefix "$tmp/primero" >/dev/null
mv "$tmp/primero" "$tmp/movido" # a moved install still finds its data
p=$tmp/movido

for f in bin/brasalia bin/brasalia-sim share/brasalia/LEEME.txt \
    share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
    share/icons/hicolor/scalable/apps/$id.svg share/man/man6/brasalia-sim.6; do
    [ -f "$p/$f" ] || falla "$f not installed"
done
for lado in 16 22 24 32 48 64 128 256; do
    png=$p/share/icons/hicolor/${lado}x${lado}/apps/$id.png
    # The PNG header's width and height, big-endian at bytes 16 and 20.
    medida=$(od -An -tx1 -j16 -N8 "$png" 2>/dev/null | tr -d ' \n' || true)
    [ "$medida" = "$(printf '%08x%08x' "$lado" "$lado")" ] || falla "$png is not ${lado}x${lado}"
done

# No display, and a home of our own: --version must not need a window system, and the
# saved games of an installed game go to the user's folder, never to bin/.
sin_pantalla=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u BRASALIA_CARPETA
    HOME="$tmp/casa" XDG_DATA_HOME="$tmp/casa/datos")
sim=$("${sin_pantalla[@]}" "$p/bin/brasalia-sim" --version) || falla "brasalia-sim --version failed"
esperado="brasalia-sim $version
data: $p/share/brasalia"
[ "$sim" = "$esperado" ] || falla "brasalia-sim --version said '$sim', not '$esperado'"

juego=$("${sin_pantalla[@]}" "$p/bin/brasalia" --version) || falla "brasalia --version failed"
[ "$(head -1 <<<"$juego")" = "Brasalia $version" ] || falla "brasalia --version said '$juego'"
grep -qx "data: $p/share/brasalia" <<<"$juego" || falla "brasalia did not find its data: '$juego'"
grep -qx "saved games: $tmp/casa/datos/Brasalia" <<<"$juego" ||
    falla "an installed brasalia keeps its games elsewhere: '$juego'"

desktop-file-validate "$p/share/applications/$id.desktop" || falla "the desktop entry"
appstreamcli validate --no-net "$p/share/metainfo/$id.metainfo.xml" >/dev/null ||
    falla "the metadata: $(appstreamcli validate --no-net "$p/share/metainfo/$id.metainfo.xml")"
man --warnings -l "$p/share/man/man6/brasalia-sim.6" 2>"$tmp/man.txt" >/dev/null
[ ! -s "$tmp/man.txt" ] || falla "the manual page: $(cat "$tmp/man.txt")"
# Every option the runner's usage names has its own entry (the line after a .TP) in the
# manual page.
entradas=$(awk 'antes == ".TP" { print } { antes = $0 }' "$p/share/man/man6/brasalia-sim.6" |
    sed 's/\\-/-/g')
for opcion in $("$p/bin/brasalia-sim" --help | grep -o -- '--[a-z-]*' | sort -u); do
    grep -q -- "$opcion\b" <<<"$entradas" || falla "the manual page has no entry for $opcion"
done

[ "$fallos" -eq 0 ] || { echo "$fallos check(s) failed"; exit 1; }
