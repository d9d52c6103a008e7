# Shared by ./play, ./check and ./bench: installs what is missing and builds. Source it from the project's root.

game_packages=(
    g++ cmake ninja-build pkg-config ccache mold
    libboost-dev libfmt-dev libzstd-dev libgtest-dev libgmock-dev libbenchmark-dev
    libcpp-httplib-dev libsodium-dev libsqlite3-dev libqt6sql6-sqlite libqt6sql6-psql ca-certificates
    qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-svg-dev qt6-qpa-plugins libgl-dev
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-layouts qml6-module-qtquick-window
    fonts-noto-cjk fonts-noto-color-emoji tzdata
)
test_packages=(clang-format qt6-declarative-dev-tools qmake6 xvfb xauth xdotool openssl postgresql)
# libFuzzer comes with clang's runtime, and llvm's symbolizer names the lines of what it finds.
fuzz_packages=(clang libclang-rt-dev llvm)

install_missing() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system. Make sure that you have the equivalents of: $*" >&2
        return
    fi
    local missing=() as_root=() package installed
    # One query for all, since each one takes a while.
    installed=" $(dpkg-query -W -f '${Package}:${db:Status-Status} ' "$@" 2>/dev/null || true)"
    for package; do
        [[ $installed == *" $package:installed "* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    # Left to itself, PostgreSQL's package would start a server for the whole machine. The tests bring their own.
    local no_server=/etc/postgresql-common/createcluster.d/yunjie.conf status=0 with_postgres=0
    [[ " ${missing[*]} " != *" postgresql "* ]] || with_postgres=1
    if ((EUID != 0)) && ! command -v sudo >/dev/null; then
        echo "These packages are missing, and installing them needs root, but there is no sudo. As root, run:" >&2
        ((!with_postgres)) || echo "    mkdir -p ${no_server%/*} && echo 'create_main_cluster = false' >$no_server" >&2
        echo "    apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
        ((!with_postgres)) || echo "    rm $no_server" >&2
        echo "Then run $0 again." >&2
        return 1
    fi
    echo "Installing what is missing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    if ((with_postgres)); then
        echo 'create_main_cluster = false' | "${as_root[@]}" install -D -m 644 /dev/stdin "$no_server"
    fi
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
        status=$?
    "${as_root[@]}" rm -f "$no_server"
    return $status
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    cmake --preset "$preset" --log-level=WARNING >/dev/null
    cmake --build --preset "$preset" ${1:+--target "$@"}
}
