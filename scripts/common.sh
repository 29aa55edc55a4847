# What the scripts share: installing missing packages, building a preset and running under Wine.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

BUILD_PACKAGES=(cmake ninja-build)
DLL_PACKAGES=(g++-mingw-w64-x86-64-posix)
STANDIN_PACKAGES=(libstb-dev fonts-liberation)
WINE_PACKAGES=(wine wine64 xvfb xauth)
NATIVE_PACKAGES=(clang libclang-rt-14-dev llvm-14 googletest)

# need PACKAGE...: installs those that are missing.
need() {
    local package missing=() as_root=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# configure PRESET: once; after that the build keeps itself up to date.
configure() {
    [[ -f build/$1/build.ninja ]] || cmake --preset "$1" >/dev/null
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    configure "$preset"
    cmake --build "build/$preset" ${1:+--target "$@"}
}

# in_wine PROGRAM [ARGUMENT...]: on a display of its own, in a prefix under build/. Without -noreset the display
# would restart whenever one Wine program has left it, just as the next one connects.
in_wine() {
    WINEPREFIX=$PWD/build/wine WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml=' LC_ALL=${WINE_LOCALE:-C.UTF-8} \
        xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24 -noreset' bash -c '
            [[ -f $WINEPREFIX/system.reg ]] || wineboot --init >/dev/null 2>&1
            setting() { # KEY NAME TYPE VALUE
                grep -qs "^\"$2\"=" "$WINEPREFIX/user.reg" ||
                    wine reg add "HKCU\\Software\\Wine\\$1" /v "$2" /t "$3" /d "$4" /f >/dev/null
            }
            # The display has no window manager, and Wine would wait two seconds for one at each window that closes.
            setting "X11 Driver" Managed REG_SZ N
            # Nobody is there to close the report of a crash, or any other window that stays open.
            setting WineDbg ShowCrashDialog REG_DWORD 0
            timeout --foreground --verbose 15m wine "$@"
            status=$?
            # The server must not outlive the display that it was started on.
            wineserver --kill 2>/dev/null
            wineserver --wait
            exit $status' in_wine "$@"
}
