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

# An independent minidump reader for the crash tests: the npm package "minidump" ships prebuilt
# minidump_stackwalk and dump_syms. Its install scripts are not run; only the binaries are used.
ORV_MINIDUMP_TOOLS_VERSION=0.26.0
orv_install_minidump_tools() {
    local prefix="$ORV_BUILD/tools/minidump"
    [ -x "$prefix/node_modules/minidump/bin/linux-x64/minidump_stackwalk" ] && return 0
    command -v npm >/dev/null || { echo "npm missing: the minidump reader is not installed"; return 0; }
    mkdir -p "$prefix"
    npm install --prefix "$prefix" --ignore-scripts --no-audit --no-fund --silent \
        "minidump@$ORV_MINIDUMP_TOOLS_VERSION" || echo "The minidump reader could not be installed"
}

# Configures and builds one build folder and stages its runnable folder <folder>/dist:
# orv_configure_and_build <folder> [cmake options...]. ccache is used when it is installed.
orv_configure_and_build() {
    local folder=$1 jobs launcher=()
    shift
    jobs=$(nproc 2>/dev/null || echo 2)
    command -v ccache >/dev/null && launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    cmake -S "$ORV_ROOT" -B "$folder" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORV_SKIP_DIRS= "${launcher[@]}" "$@" >/dev/null
    cmake --build "$folder" -j"$jobs"
    cmake --install "$folder" --prefix "$folder/dist" >/dev/null
}

# The development build in $ORV_BUILD.
orv_build() {
    orv_configure_and_build "$ORV_BUILD" "$@"
    orv_install_minidump_tools
}
