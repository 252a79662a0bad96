#!/usr/bin/env bash
# Builds the parts of the launcher that need no Qt (the platform layer, the downloader's system
# layer and its export table) for 64-bit and 32-bit Windows with mingw-w64, and runs their
# tests under Wine.
#
#   ORV_WINE32=install   also install 32-bit Wine (adds the i386 architecture; several minutes)
#                        so that the 32-bit tests run; without it they run only where 32-bit
#                        Wine is already installed and the kernel runs 32-bit programs, and are
#                        otherwise built but not run. Our build machines run no 32-bit program
#                        at all (their virtual machine refuses it), so there i686 is built only.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"

orv_install_debian_packages g++-mingw-w64-i686 g++-mingw-w64-x86-64 wine wine64 doctest-dev
if [ "${ORV_WINE32:-}" = install ] && ! dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed'; then
    dpkg --print-foreign-architectures | grep -qx i386 || dpkg --add-architecture i386
    orv_install_debian_packages wine32:i386
fi

# 32-bit Wine needs its package and a kernel that runs 32-bit programs (some do not).
wine32_runs() {
    dpkg-query -W -f='${Status}' wine32:i386 2>/dev/null | grep -q 'install ok installed' \
        && /usr/lib/wine/wine --version >/dev/null 2>&1
}

# One Wine prefix under the build folder: the user's own Wine set-up is never touched, and
# it is made once (its first start takes a while).
export WINEPREFIX="$ORV_ROOT/build/wine-prefix"
export WINEDEBUG=-all
export DISPLAY=
wine64=/usr/lib/wine/wine64
[ -x "$wine64" ] || wine64=$(command -v wine64)
if [ ! -f "$WINEPREFIX/system.reg" ]; then
    echo "Preparing the Wine prefix $WINEPREFIX"
    "$wine64" wineboot --init >/dev/null 2>&1
fi
stop_wine() { "$(dirname "$wine64")/wineserver" -k 2>/dev/null || wineserver -k 2>/dev/null || true; }
trap stop_wine EXIT

jobs=$(nproc 2>/dev/null || echo 2)
status=0
for target in x86_64 i686; do
    build="$ORV_ROOT/build/windows-$target"
    echo "== Windows $target"
    cmake -S "$ORV_ROOT" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_SYSTEM_LAYERS_ONLY=ON \
        --toolchain "$ORV_ROOT/cmake/toolchains/mingw-w64-$target.cmake" >/dev/null
    cmake --build "$build" -j"$jobs"
    if [ "$target" = i686 ] && ! wine32_runs; then
        echo "32-bit Wine is not installed or this kernel cannot run 32-bit programs:" \
             "the $target tests are built but not run (ORV_WINE32=install installs it)"
        continue
    fi
    ctest --test-dir "$build" --output-on-failure -j"$jobs" || status=1
done
exit $status
