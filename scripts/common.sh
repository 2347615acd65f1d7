# What several scripts share, said once; they source this file. A virtual X server has a
# script of its own, scripts/virtual-x.sh, which tests start as a command.
# shellcheck shell=bash

# Debian's packages that building the program takes: a packager's build dependencies.
# shellcheck disable=SC2034 # used by the scripts that source this file
build_dependencies=(cmake g++ make qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-l10n-tools)

# Where builds that take long (Qt for Windows) and fetched sources are kept, outside the
# work tree, for later runs and other clones: $VORRINTAL_CACHE, or vorrintal in the user's
# cache folder.
# shellcheck disable=SC2034
cache=${VORRINTAL_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/vorrintal}

# Runs a command as root: as it is, where the script runs as root; through sudo otherwise.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    elif command -v sudo >/dev/null; then
        sudo "$@"
    else
        echo "error: run this as root, or install sudo, to run: $*" >&2
        return 1
    fi
}
