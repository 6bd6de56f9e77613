# Shared by scripts/run and scripts/test: the Debian packages the project needs, installed when
# missing, and the configure-and-build step.

rallymark_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

rallymark_packages=(
    cmake g++ make ninja-build lld pkg-config
    qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-multimedia-dev
    qml6-module-qtqml qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml-workerscript
    qml6-module-qtmultimedia libqt6svg6
    qt6-tools-dev qt6-l10n-tools fonts-noto-cjk
    qt6-httpserver-dev qt6-websockets-dev libqrencode-dev chromium
    libmosquitto-dev mosquitto mosquitto-clients openssl qtkeychain-qt6-dev
    libsqlite3-dev libgtest-dev libgmock-dev
    fonts-roboto fonts-dejavu-core fonts-noto-core fonts-noto-cjk fonts-symbola sox poppler-utils python3
    xvfb xauth nodejs
    librsvg2-bin desktop-file-utils appstream dpkg-dev dbus clang-format
)

install_missing_packages() {
    local missing=()
    local package
    for package in "${rallymark_packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=""
    if [ "$(id -u)" -ne 0 ]; then
        command -v sudo >/dev/null || { echo "Run as root, or install: ${missing[*]}" >&2; return 1; }
        sudo=sudo
    fi
    $sudo apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# npm packages exactly as locked, from the npm registry: the browser tests' and the board page's.
install_npm_packages() {
    local folder=$1
    [ -d "$folder/node_modules" ] && return 0
    # Debian's nodejs comes without npm; a Node.js that brings its own keeps it.
    if ! command -v npm >/dev/null; then
        local rallymark_packages=(npm)
        install_missing_packages
    fi
    npm ci --prefix "$folder" --no-audit --no-fund
}

install_browser_test_packages() {
    install_npm_packages "$rallymark_root/tests/browser"
    install_npm_packages "$rallymark_root/board"
}

# Parallel jobs for builds and tests; RALLYMARK_JOBS lowers it on a shared or small machine.
rallymark_jobs=${RALLYMARK_JOBS:-$(nproc)}

# configure DIR [cmake options...]: a new build folder is made for Ninja, which schedules every
# target's steps together (make finishes one target's before the next); a folder made before keeps
# the generator it was made with.
configure() {
    local dir=$1
    shift
    local generator=()
    [ -f "$dir/CMakeCache.txt" ] || generator=(-G Ninja)
    cmake -S "$rallymark_root" -B "$dir" "${generator[@]}" "$@"
}

# build DIR [cmake options...]
build() {
    local dir=$1
    shift
    configure "$dir" -DCMAKE_BUILD_TYPE=Debug "$@"
    cmake --build "$dir" -j "$rallymark_jobs"
}

# build_app DIR: the app's target alone, in a Release build without the tests, so that a first
# start waits for the app only; `cmake --install DIR` and cpack reuse the build.
build_app() {
    local dir=$1
    configure "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
    cmake --build "$dir" -j "$rallymark_jobs" --target rallymark
}
