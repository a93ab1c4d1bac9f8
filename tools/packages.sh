# Sourced by the scripts that set up a machine (tools/convert.sh,
# tools/test.sh).

# What the programs need to build and the window to draw its texts: a C++20
# compiler, CMake, Ninja, Qt 6 for the window, jemalloc, and the fonts the
# window's texts are drawn in: DejaVu for the Latin ones (the dialog units
# are measured in it) and VL Gothic for the Japanese ones, its labels in
# half-width katakana ("ﾊﾟｰﾄ"), which DejaVu lacks and which without it come
# out as boxes or cut. The README's first section names the same list.
program_packages=(g++ cmake ninja-build qt6-base-dev libjemalloc-dev fonts-dejavu-core fonts-vlgothic)

# install_packages PACKAGE...: installs those of the Debian packages named
# that are missing, with apt-get when root and through sudo otherwise, and
# says which first.
install_packages() {
    local missing=() p
    for p in "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null; then
            echo "Error : installing ${missing[*]} needs root or sudo" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -qq
    # sudo resets the environment: the setting goes through env.
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
}
