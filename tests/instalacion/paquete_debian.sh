#!/usr/bin/env bash
# Builds the Debian package from a build folder and reads it back: what it holds, what
# it needs (the Qt 6 runtime by name), and that no Qt library travels inside it.
#   paquete_debian.sh BUILD_FOLDER
set -euo pipefail
build=$1
tmp=$(mktemp -d "${TMPDIR:-/tmp}/brasalia-paquete.XXXXXX")
trap 'rm -rf "$tmp"' EXIT
fallos=0
falla() { echo "FAIL: $*"; fallos=$((fallos + 1)); }

cpack --config "$build/CPackConfig.cmake" -B "$tmp" >"$tmp/cpack.txt" 2>&1 ||
    { cat "$tmp/cpack.txt"; exit 1; }
debs=("$tmp"/brasalia_*.deb)
[ -f "${debs[0]}" ] || { echo "no package written"; cat "$tmp/cpack.txt"; exit 1; }
info=$(dpkg-deb --info "${debs[0]}")
contenido=$(dpkg-deb --contents "${debs[0]}" | awk '{print $NF}')

grep -qx ' Package: brasalia' <<<"$info" || falla "package name: $info"
grep -qx ' Section: games' <<<"$info" || falla "section: $info"
depende=$(sed -n 's/^ Depends: //p' <<<"$info")
for d in libqt6core6 libqt6gui6 libqt6widgets6 libqt6multimedia6 libc6 libstdc++6; do
    grep -q "\b$d\b" <<<"$depende" || falla "does not depend on $d: $depende"
done
id=io.github.brasalia.Brasalia
for f in ./usr/bin/brasalia ./usr/bin/brasalia-sim ./usr/share/brasalia/LEEME.txt \
    ./usr/share/applications/$id.desktop ./usr/share/metainfo/$id.metainfo.xml \
    ./usr/share/icons/hicolor/scalable/apps/$id.svg \
    ./usr/share/icons/hicolor/16x16/apps/$id.png ./usr/share/icons/hicolor/256x256/apps/$id.png \
    ./usr/share/man/man6/brasalia-sim.6; do
    grep -qxF "$f" <<<"$contenido" || falla "$f missing from the package"
done
! grep -q 'libQt6' <<<"$contenido" || falla "a Qt library is bundled: $(grep libQt6 <<<"$contenido")"

[ "$fallos" -eq 0 ] || { echo "$fallos check(s) failed"; exit 1; }
