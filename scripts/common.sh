# Shared by ./run, ./test and the other commands. Source it from the project's root.

# The CMake preset of the build in build/. GAVO_PRESET=quick trades a slower game for faster compiles.
preset=${GAVO_PRESET:-default}

# install_packages [--checks]: installs those of packages.txt that this machine lacks; its last section only on request.
install_packages() {
    local package missing=() as_root=() section='/^\[checks\]/,$d'
    [[ ${1:-} == --checks ]] && section='/^\[checks\]/d'
    for package in $(sed -e "$section" -e 's/#.*//' packages.txt); do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ! command -v apt-get >/dev/null; then
        echo "This is not Debian: install your system's equivalents of the packages in packages.txt." >&2
        return 0
    fi
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing${as_root:+ with sudo}: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures when needed, then builds. Leaves the build's folder in $build_dir.
build() {
    local name=$1
    shift
    case $name in
        default | quick) build_dir=build ;;
        *) build_dir=build-$name ;;
    esac
    if [[ $(cat "$build_dir/.preset" 2>/dev/null) != "$name" ]]; then
        cmake --preset "$name" --log-level=WARNING >/dev/null
        echo "$name" >"$build_dir/.preset"
    fi
    cmake --build "$build_dir" ${1:+--target "$@"}
}
