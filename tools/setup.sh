# shellcheck shell=bash
# What ./play and ./check share. They source it, with $root set to the top of the project.
: "${root:?}"

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# Runs a command, and shows its output only if it fails.
quietly() {
    local output
    output=$("$@" 2>&1 </dev/null) && return
    echo "$output" >&2
    return 1
}

# As many compilers as there are processors, but no more than memory holds.
job_count() {
    awk -v processors="$(nproc)" '/^MemAvailable:/ {
        jobs = int($2 / (700 * 1024))
        print (jobs < 1 ? 1 : jobs < processors ? jobs : processors)
    }' /proc/meminfo
}

# The packages of these sections of packages.txt that dpkg does not have; all of them where there is no dpkg.
missing_packages() {
    local package
    awk -v wanted=" $* " '/^\[/ { on = index(wanted, " " substr($1, 2, length($1) - 2) " "); next }
                          on && /^[a-z0-9]/ { print $1 }' "$root/packages.txt" |
        while read -r package; do
            [[ $(dpkg-query -Wf '${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
                echo "$package"
        done
}

on_debian_12() {
    grep -qsx 'ID=debian' /etc/os-release && grep -qsx 'VERSION_ID="12"' /etc/os-release
}

# Installs what is missing of these sections of packages.txt.
install_packages() {
    local missing as_root=()
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]})) || return 0

    # Another system may have the same things under other names, so the build still gets its chance.
    if ! on_debian_12; then
        echo "This is not Debian 12, so nothing is installed for you. Not found, by their Debian names:" \
            "${missing[*]}" >&2
        return 0
    fi

    echo "Installing ${missing[*]}" >&2
    if ((EUID != 0)); then
        as_root=(sudo)
        command -v sudo >/dev/null || fail "there is no sudo. As root, run: apt-get install ${missing[*]}"
    fi
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -q -o DPkg::Lock::Timeout=120)
    # One unreachable source fails the update, though the others may have all that is needed.
    quietly "${apt[@]}" update || true
    quietly "${apt[@]}" install -y --no-install-recommends "${missing[@]}" || fail "could not install ${missing[*]}"
}
