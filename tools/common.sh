# common.sh - shared by tools/play and tools/test: install what is missing, then
# configure and build into build/. Sourced, not run.

HALVORAN_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
HALVORAN_BUILD="${HALVORAN_BUILD:-$HALVORAN_ROOT/build}"

# Installs the packages of tools/packages.txt (or of the list given) that dpkg does
# not know as installed.
halvoran_install_packages() {
    local list="${1:-$HALVORAN_ROOT/tools/packages.txt}" missing=() pkg
    while read -r pkg; do
        pkg="${pkg%%#*}"
        pkg="${pkg//[[:space:]]/}"
        [ -n "$pkg" ] || continue
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" ||
            missing+=("$pkg")
    done <"$list"
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

halvoran_build() {
    cmake -S "$HALVORAN_ROOT" -B "$HALVORAN_BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build "$HALVORAN_BUILD" --parallel "$(nproc)"
}
