# shellcheck shell=bash
# The self-update demonstration: publishes a launcher of build 60, made from the same sources
# with the core library that names itself build 60, as the stand-in's latest release. Sourced
# by demo.sh --self-update before the services start:
#   publish_demo_release <builddir>   stages <builddir>/demo-release-60 from <builddir>/dist,
#                                     publishes it signed with the build's demo release key into
#                                     <builddir>/demo-releases and exports STANDIN_RELEASE_DIR

publish_demo_release() {
    local build
    build="$(cd "${1:?usage: publish_demo_release <builddir>}" && pwd)"
    local publish="$build/tools/publisher/orv-publish"
    cmake --build "$build" --target OrvCoreNextBuild >/dev/null
    local staged="$build/demo-release-60"
    rm -rf "$staged" "$build/demo-releases"
    # Links become files: a release archive holds only files.
    cp -rL "$build/dist" "$staged"
    rm -f "$staged/launcher_settings.ini" "$staged/launcher_log.txt" "$staged/api_constants.json"
    rm -rf "$staged/crashes" "$staged/game" "$staged/tmp_launcher_updates" "$staged/launcher_update.zip"
    local library
    for library in "$staged"/libOrvCore.so*; do
        cp "$build/next-build/libOrvCore.so.0" "$library"
    done
    "$publish" --launcher-release "$staged" --out "$build/demo-releases" \
        --key "$build/certs/release-key.pem" --number 60
    export STANDIN_RELEASE_DIR="$build/demo-releases"
    echo "self-update: the stand-in announces launcher build 60; the launcher in $build/dist updates itself to it"
}
