# What the project's scripts share. Sourced, not run.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# install_packages PURPOSE...: installs what packages.txt lists for these purposes and is missing.
install_packages() {
    local needed=() missing=() package purpose
    while read -r package purpose; do
        if [[ -n $package && $package != \#* && " $* " == *" $purpose "* ]]; then
            needed+=("$package")
        fi
    done <"$root/packages.txt"

    if ! command -v apt-get >/dev/null; then
        echo "There is no apt here. The build needs your system's equivalents of: ${needed[*]}"
        return
    fi

    for package in "${needed[@]}"; do
        if [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) != installed* ]]; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install --yes --no-install-recommends "${missing[@]}"
}

# build FOLDER [CMAKE_OPTION...]: configures and builds in build/FOLDER.
build() {
    local folder=$root/build/$1
    shift
    cmake -S "$root" -B "$folder" -G Ninja --log-level=WARNING "$@"
    cmake --build "$folder"
}
