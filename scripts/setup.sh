# Shared set-up of scripts/test.sh and scripts/demo.sh; meant to be sourced.
# Installs the Debian packages every part of the project lists in scripts/packages.d/,
# then configures, builds and stages the runnable folder build/dist.

ORV_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
ORV_BUILD="${ORV_BUILD:-$ORV_ROOT/build}"

orv_install_packages() {
    local wanted
    wanted=$(cat "$ORV_ROOT"/scripts/packages.d/*.txt | sed -e 's/#.*//' | tr -s ' \t' '\n' | sed '/^$/d' | sort -u)
    # shellcheck disable=SC2086
    orv_install_debian_packages $wanted
}

# Installs the named Debian packages that are not installed yet.
orv_install_debian_packages() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    [ "$(id -u)" -ne 0 ] && sudo="sudo"
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

orv_build() {
    local jobs
    jobs=$(nproc 2>/dev/null || echo 2)
    cmake -S "$ORV_ROOT" -B "$ORV_BUILD" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_SKIP_DIRS= >/dev/null
    cmake --build "$ORV_BUILD" -j"$jobs"
    cmake --install "$ORV_BUILD" --prefix "$ORV_BUILD/dist" >/dev/null
}
