# shellcheck shell=bash
# The demo game: generated data files (some compressible, some not) plus the demo client,
# published with orv-publish and served by the stand-in's content route. Sourced by demo.sh:
#   publish_demo_game <builddir> <content_root>
# The data and the demo signing key are generated once and kept in <builddir>/demo-game/;
# a build is published again only when its files changed. Writes <builddir>/dist/downloader.json
# pointing the launcher's downloader at http://127.0.0.1:$STANDIN_WEB_PORT/content/.

ORV_DEMO_GAME_SOURCE="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

publish_demo_game() {
    local build content
    build="$(cd "${1:?usage: publish_demo_game <builddir> <content_root>}" && pwd)"
    content="${2:?usage: publish_demo_game <builddir> <content_root>}"
    local publish="$build/tools/publisher/orv-publish"
    local work="$build/demo-game"
    if [ ! -x "$publish" ]; then
        echo "demo: orv-publish is not built ($publish)" >&2
        return 1
    fi
    if [ -z "${STANDIN_WEB_PORT:-}" ]; then
        echo "demo: the stand-in services are not running (STANDIN_WEB_PORT is unset)" >&2
        return 1
    fi
    mkdir -p "$work/build/data" "$work/build/levels" "$content" "$build/dist"

    if [ ! -f "$work/data.done" ]; then
        echo "demo: generating the demo game data (once)"
        head -c 160M /dev/urandom >"$work/build/data/textures.pak"
        head -c 48M /dev/urandom >"$work/build/data/sounds.pak"
        # The generators end on SIGPIPE when head has enough; that is not a failure here.
        (set +o pipefail
         yes "orv demo level: hills, rivers, a castle and a quiet village by the sea" | head -c 64M \
             >"$work/build/levels/world.dat"
         seq 1 40000000 | head -c 48M >"$work/build/levels/index.dat")
        printf 'Marrowfen demo build\n' >"$work/build/readme.txt"
        touch "$work/data.done"
    fi

    # The demo client under the name config.json gives, without the Windows suffix.
    local client
    client="$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["client_filename"])' \
        "$ORV_DEMO_GAME_SOURCE/runtime/config.json")"
    client="${client%.exe}"
    if [ -x "$build/democlient/cm_client" ] && ! cmp -s "$build/democlient/cm_client" "$work/build/$client"; then
        cp "$build/democlient/cm_client" "$work/build/$client"
        chmod 755 "$work/build/$client"
    fi

    if [ ! -f "$work/demo-key.pem" ]; then
        "$publish" --generate-key "$work/demo-key.pem" >/dev/null
        # Builds signed with an earlier demo key can neither be read nor extended.
        rm -rf "$content/channels" "$content/manifests" "$content/packs" "$work/published.stamp"
    fi
    local public_key
    public_key="$("$publish" --public-key "$work/demo-key.pem" | sed -n 's/^public_key=//p')"

    # Publish only when the files changed since the last demo publication.
    local stamp
    stamp="$(cd "$work/build" && find . -type f -printf '%P %s %T@\n' | sort | sha256sum | cut -d' ' -f1)"
    if [ ! -f "$content/channels/live/latest" ] || [ "$(cat "$work/published.stamp" 2>/dev/null)" != "$stamp" ]; then
        "$publish" --build "$work/build" --content "$content" --key "$work/demo-key.pem"
        echo "$stamp" >"$work/published.stamp"
    fi

    cat >"$build/dist/downloader.json" <<JSON
{
    "content_url": "http://127.0.0.1:$STANDIN_WEB_PORT/content/",
    "channel": "live",
    "public_key": "$public_key"
}
JSON
}
