# shellcheck shell=bash
# Shared by the scripts in this folder. Sourcing it moves to the top of the source tree.

set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

fail() {
    echo "$0: $*" >&2
    exit 1
}

as_root() {
    if ((EUID == 0)); then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        fail "packages are missing: run this as root, or install sudo"
    fi
}

# Installs those of the given Debian packages that are missing, and needs no rights if none is.
install_packages() {
    local package missing=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    # One unreachable source among the machine's own need not stop the installation.
    as_root apt-get update -qq || true
    as_root env DEBIAN_FRONTEND=noninteractive \
        apt-get install -qq --yes --no-install-recommends "${missing[@]}"
}

install_build_packages() {
    install_packages g++ make cmake qt6-base-dev qt6-qpa-plugins fonts-liberation
}

# What it takes to put the program on a virtual desktop and work it with mouse and keyboard.
install_desktop_packages() {
    install_packages xvfb xauth openbox xdotool wmctrl
}

# build DIRECTORY TARGET [CMAKE OPTION...]
build() {
    cmake -S . -B "$1" --log-level=WARNING "${@:3}"
    cmake --build "$1" --target "$2" --parallel "$(nproc)"
}

# run_tests DIRECTORY [CTEST OPTION...]
run_tests() {
    ctest --test-dir "$1" --output-on-failure --no-tests=error "${@:2}"
}
