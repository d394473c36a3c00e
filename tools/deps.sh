# Sourced by tools/test and tools/demo: installs the Debian packages the build needs.
PACKAGES=(
  cmake g++ make pkg-config git python3 lld
  clang libclang-rt-14-dev
  zlib1g-dev libpng-dev libjpeg-dev rapidjson-dev libcurl4-openssl-dev libssl-dev libopenal-dev libstb-dev
  libpugixml-dev libgtest-dev libgmock-dev libbenchmark-dev
  openjdk-17-jdk-headless
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  fonts-dejavu-core libcpp-httplib-dev
  sox libsox-fmt-all vorbis-tools
  libsdl2-dev xvfb xauth xdotool imagemagick
)

install_deps() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build_tree() {
  # build_tree DIR [cmake args...]
  local dir=$1; shift
  cmake -S "$ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"} && return 0
  # A unity batch may meet two files with the same file-local name (a file new to its folder):
  # the tree is then built file by file, and the errors above name the file for UNITY_ALONE.
  grep -q "^UNITY:BOOL=ON" "$dir/CMakeCache.txt" || return 1
  echo "build_tree: the unity build failed; building file by file (see UNITY_ALONE in cmake/BuildCost.cmake)" >&2
  cmake -S "$ROOT" -B "$dir" -DUNITY=OFF >/dev/null
  cmake --build "$dir" -j "$(nproc)" ${BUILD_TARGET:+--target "$BUILD_TARGET"}
}
