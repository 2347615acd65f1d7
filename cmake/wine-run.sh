#!/usr/bin/env bash
# Runs a Windows program under Wine as ctest runs a test: with the Qt DLLs of the folder
# given first and MinGW-w64's thread DLL on its PATH (GCC's run time is linked into each),
# its QtTest output on stderr, and the QT_* variables of the environment
# (QT_QPA_PLATFORM=offscreen, say), which Wine does not pass on by those names.
# Usage: wine-run.sh QT_DLL_FOLDER PROGRAM [ARGUMENT...]
set -euo pipefail
qt_bin=$1
shift

pthread=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")
# Wine shows the whole of this machine's file system as drive Z:.
windows_path() { local path=${1//\//\\}; echo "Z:$path"; }
WINEPATH="$(windows_path "$qt_bin");$(windows_path "$pthread")"
export WINEPATH
while IFS='=' read -r name _; do
    export "WINE$name=${!name}"
done < <(env | grep -E '^QT_[A-Za-z0-9_]*=' || true)
# Qt's offscreen platform on Windows draws with its own copy of FreeType and finds no fonts
# of Windows'; it reads the host's.
[ -n "${WINEQT_QPA_FONTDIR:-}" ] || export WINEQT_QPA_FONTDIR="Z:\\usr\\share\\fonts\\truetype\\dejavu"
export WINEQT_FORCE_STDERR_LOGGING=1
# Of Wine's own messages, only why it could not load a program, if so.
export WINEDEBUG=${WINEDEBUG:--all},err+module
# No .NET or HTML engine to install, and no menu entries of the host's desktop to write.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}

# Wine ends with status 53 when it could not start the program at all, before the program
# printed a line. That says nothing of the program: such a start is tried once more, and
# stderr keeps the first one's reason.
output=$(mktemp)
trap 'rm -f "$output"' EXIT
for attempt in 1 2; do
    status=0
    wine "$@" >"$output" || status=$?
    cat "$output"
    if [ "$status" -ne 53 ] || [ -s "$output" ] || [ "$attempt" -eq 2 ]; then
        exit "$status"
    fi
    echo "wine-run: Wine could not start $1 (status 53); starting it once more" >&2
done
