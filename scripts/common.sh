# What the scripts share. Sourcing it moves to the root of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# Prints the packages of the named groups of packages.txt. A group that the file lacks is an error, so that a
# misspelt name cannot quietly leave its packages out.
packages_of() {
    local group
    for group; do
        grep -qFx "[$group]" scripts/packages.txt && continue
        echo "scripts/packages.txt has no group [$group]" >&2
        return 1
    done
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($0, 2, length($0) - 2) " "); next }
                          on && /^[a-z]/' scripts/packages.txt
}

# Installs the missing packages of the named groups. Away from Debian it can only name them.
install_packages() {
    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        [[ -d build ]] || echo "Fretzel needs your system's counterparts of these Debian packages:" $(packages_of "$@")
        return
    fi

    local wanted missing
    wanted=$(packages_of "$@") || return
    missing=$(grep -Fxvf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p') \
        <<<"$wanted" || true)
    [[ $missing ]] || return 0

    local as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing:" $missing
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]: configures when needed, and builds. In CI warnings are errors.
build() {
    local preset=$1 options=()
    shift
    [[ ${CI:-} ]] && options=(-DFRETZEL_WERROR=ON)
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset" "${options[@]}"
    cmake --build --preset "$preset" --parallel "$(build_jobs)" --target "${@:-all}"
}

# A job for each core, as far as the memory gives each compiler a gigabyte.
build_jobs() {
    awk -v cores="$(nproc)" '/^MemTotal/ { gigabytes = int($2 / 1000000) }
                             END { print (gigabytes < 1 ? 1 : gigabytes < cores ? gigabytes : cores) }' /proc/meminfo
}

# start_server DATA_FOLDER [OPTION...]: starts the local server and waits until it is ready.
# Sets `server_pid`, and makes the programs started afterwards trust the server's certificate.
start_server() {
    local output ready
    exec {output}< <(exec build/release/bin/fretzel-server --data "$@")
    server_pid=$!
    read -r ready <&"$output" || return 1 # The server has said what is wrong.
    echo "$ready"
    export FRETZEL_CA_FILE=$1/certificate.pem
}
