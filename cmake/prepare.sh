# Shared by ./play, ./check and CI: installs missing packages and builds a preset.

# Installs those of the named Debian packages that are missing, or says which they are where it cannot.
install_packages() {
    local missing=() package as_root=()
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This is not a Debian system. Kel needs your system's equivalents of: $*" >&2
        return 0
    fi
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please install these packages as root, then try again: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

install_project_packages() {
    install_packages $(grep -v -e '^#' -e '^gate:' packages.txt)
}

# What only .ci/run needs beyond that.
install_gate_packages() {
    install_packages $(sed -n 's/^gate://p' packages.txt)
}

# build PRESET DIRECTORY [TARGET...]
build() {
    local preset=$1 directory=$2
    shift 2
    [[ -f $directory/build.ninja ]] || cmake --preset "$preset"
    cmake --build "$directory" ${1:+--target "$@"}
}
