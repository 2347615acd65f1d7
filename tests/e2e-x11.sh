#!/usr/bin/env bash
# Uses the program as a person does, on a real X server: it finds each window as it
# appears, clicks, types and presses Enter, and saves a screenshot of the screen after every
# step. It finds where to click in the main window as it is drawn (e2e-targets.py), so that
# any font and style will do. Run it on a virtual X server (scripts/virtual-x.sh). The
# program is the command given last: the Linux build on Qt's xcb plugin, or under Wine the
# Windows build, whose X windows Wine makes. The window class is checked against the
# desktop entry, unless the entry is given as "-".
# Usage: e2e-x11.sh DESKTOP_ENTRY SHOTS_DIR PROGRAM [ARGUMENT...]
set -euo pipefail
entry=$1 shots=$2
shift 2

# No step waits longer than this for a window to appear or go; no command hangs longer.
readonly bound=5
readonly game_menu_entries=5
# Where the main window shows what the steps click, as find_targets finds it.
menu_x='' menu_y='' add_player_x='' end_game_x='' buttons_y='' row_button_x='' row_y='' row_box=''

step="start the program"
shot_count=0
pid=

fail() {
    echo "FAIL at step '$step': $*" >&2
    exit 1
}
begin() {
    step=$1
    echo "step: $step"
}
shot() {
    shot_count=$((shot_count + 1))
    timeout "$bound" import -window root "$shots/$(printf %02d "$shot_count")-$1.png" ||
        echo "(no screenshot after '$step')" >&2
}
xdo() { timeout "$bound" xdotool "$@"; }
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        timeout "$bound" tail --pid="$pid" -f /dev/null || kill -KILL "$pid"
    fi
}
trap cleanup EXIT

# The program's mapped windows whose title matches the pattern, one id a line.
windows() { xdo search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null || true; }
# Waits for a window with exactly this title and prints its id. xdotool's search ignores
# letter case, so each window found has its title compared once more.
await_window() {
    local id
    for _ in $(seq $((bound * 20))); do
        for id in $(windows "^$1\$"); do
            [ "$(xdo getwindowname "$id")" = "$1" ] && { echo "$id"; return; }
        done
        kill -0 "$pid" 2>/dev/null || fail "the program ended while waiting for '$1'"
        sleep 0.05
    done
    fail "no window titled '$1' within $bound s"
}
await_gone() {
    for _ in $(seq $((bound * 20))); do
        windows '' | grep -qx "$1" || return 0
        sleep 0.05
    done
    fail "window $1 still shown after $bound s"
}
# Gives a window the keyboard, as a window manager does for a new window, then types.
type_into() {
    xdo windowfocus --sync "$1"
    [ -z "$2" ] || xdo type --delay 20 "$2"
    xdo key Return
    await_gone "$1"
}
click_at() {
    local X Y POINTER_X POINTER_Y
    eval "$(xdo getwindowgeometry --shell "$1" | grep -E '^[XY]=')"
    eval "$(xdo getmouselocation --shell --prefix POINTER_ | grep -E '^POINTER_[XY]=')"
    # A synced move waits for the pointer to move, which it does not where it already is.
    if [ "$POINTER_X,$POINTER_Y" = "$((X + $2)),$((Y + $3))" ]; then
        xdo click 1
    else
        xdo mousemove --sync $((X + $2)) $((Y + $3)) click 1
    fi
}
height_of() {
    local HEIGHT
    eval "$(xdo getwindowgeometry --shell "$1" | grep -E '^HEIGHT=')"
    echo "$HEIGHT"
}
# Finds in the main window, as it is drawn now, where the "Game" menu, the buttons and the
# first player's row are: see e2e-targets.py for the names it sets.
find_targets() {
    local found
    found=$(timeout "$bound" import -window "$1" -depth 8 ppm:- | python3 "$(dirname "$0")/e2e-targets.py") ||
        fail "the main window does not show what e2e-targets.py looks for"
    eval "$found"
}
# The first row right of its name, where its total and its button are: saved as NAME once
# the window has drawn it, that is, once two grabs a moment apart show the same.
save_row() {
    local X Y width height left top
    eval "$(xdo getwindowgeometry --shell "$1" | grep -E '^[XY]=')"
    IFS='x+' read -r width height left top <<<"$row_box"
    local area=${width}x$height+$((X + left))+$((Y + top))
    for _ in $(seq $((bound * 10))); do
        timeout "$bound" import -window root -crop "$area" +repage "$shots/row-$2.png"
        sleep 0.1
        timeout "$bound" import -window root -crop "$area" +repage "$shots/row-$2-again.png"
        [ "$(differing_pixels "$2" "$2-again")" != 0 ] || break
    done
    rm -f "$shots/row-$2-again.png"
}
# How many pixels differ between two saved rows. ImageMagick 6 and 7.1.1 print the count
# alone; 7.1.2 prints it with decimals, then its share of all pixels in parentheses.
differing_pixels() {
    local said
    said=$(timeout "$bound" compare -metric AE "$shots/row-$1.png" "$shots/row-$2.png" null: 2>&1) ||
        [ $? -eq 1 ] || fail "compare could not compare row-$1.png and row-$2.png: $said"
    awk '$1 ~ /^[0-9.]+$/ { print int($1 + 0.999); found = 1 } END { exit !found }' <<<"$said" ||
        fail "compare printed no count of pixels: $said"
}
# Opens the "Game" menu and clicks its n-th entry (from 1) among rows of equal height.
choose_from_game_menu() {
    local main=$1 n=$2 popup X Y WIDTH HEIGHT
    click_at "$main" "$menu_x" "$menu_y"
    for _ in $(seq $((bound * 20))); do
        popup=$(windows '' | grep -vx "$main" | head -n 1)
        [ -n "$popup" ] && break
        sleep 0.05
    done
    [ -n "$popup" ] || fail "the \"Game\" menu did not open within $bound s"
    shot game-menu
    eval "$(xdo getwindowgeometry --shell "$popup" | grep -E '^(X|Y|WIDTH|HEIGHT)=')"
    xdo mousemove --sync $((X + WIDTH / 2)) $((Y + HEIGHT * (2 * n - 1) / (2 * game_menu_entries))) click 1
}

xdo getdisplaygeometry >/dev/null || fail "no X server answers at DISPLAY=$DISPLAY"
mkdir -p "$shots"
rm -f "$shots"/*.png
"$@" &
pid=$!

begin "the title dialog comes before the main window"
dialog=
for _ in $(seq $((bound * 20))); do
    [ -z "$(windows '^Vorrintal$')" ] || fail "a window titled 'Vorrintal' was shown before the title dialog"
    dialog=$(windows '^Dialog$' | head -n 1)
    [ -n "$dialog" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing a window"
    sleep 0.05
done
[ -n "$dialog" ] || fail "no window titled 'Dialog' within $bound s"
shot title-dialog
type_into "$dialog" "Quiz Night"

begin "the main window appears"
main=$(await_window Vorrintal)
if [ "$entry" != - ]; then
    begin "its window class is the one the desktop entry names"
    wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
    # WM_CLASS holds the instance and the class name; a desktop matches either, exactly.
    classes=$(timeout "$bound" xprop -id "$main" WM_CLASS)
    grep -Fq "\"$wm_class\"" <<<"$classes" ||
        fail "the main window's $classes does not name '$wm_class' of the desktop entry"
fi
shot main-window
find_targets "$main"

begin "add a player with the \"Add Player\" button"
click_at "$main" "$add_player_x" "$buttons_y"
dialog=$(await_window Dialog)
type_into "$dialog" "Ada"
shot first-player
find_targets "$main"
[ -n "${row_box:-}" ] || fail "the main window shows no player's row"

begin "add a player through the \"Game\" menu"
choose_from_game_menu "$main" 1
dialog=$(await_window Dialog)
type_into "$dialog" "Grace"
shot second-player

begin "the same name again is refused"
choose_from_game_menu "$main" 1
dialog=$(await_window Dialog)
type_into "$dialog" "Ada"
refusal=$(await_window 'Player Already Exists')
shot name-refused
type_into "$refusal" ""

begin "Escape closes the \"Add Points\" dialog"
click_at "$main" "$row_button_x" "$row_y"
dialog=$(await_window Dialog)
xdo windowfocus --sync "$dialog"
xdo key Escape
await_gone "$dialog"
save_row "$main" before

begin "a mistyped amount is refused: the dialog stays, and grows to give the reason"
click_at "$main" "$row_button_x" "$row_y"
dialog=$(await_window Dialog)
drawn_height=$(height_of "$dialog")
xdo windowfocus --sync "$dialog"
xdo type --delay 20 1O
xdo key Return
for _ in $(seq $((bound * 20))); do
    [ "$(height_of "$dialog")" -gt "$drawn_height" ] && break
    windows '' | grep -qx "$dialog" || fail "the dialog closed on the amount \"1O\""
    sleep 0.05
done
[ "$(height_of "$dialog")" -gt "$drawn_height" ] || fail "the dialog shows no reason for \"1O\""
shot points-refused

begin "the corrected amount, typed over the selected text, is added to the row"
type_into "$dialog" 10
save_row "$main" added
shot points-added
[ "$(differing_pixels before added)" -gt 0 ] || fail "the first row's total did not change"

begin "\"End Game\" names a winner"
click_at "$main" "$end_game_x" "$buttons_y"
winner=$(await_window 'Winner!')
shot winner
type_into "$winner" ""

begin "\"Quit\" in the \"Game\" menu ends the program with status 0"
choose_from_game_menu "$main" "$game_menu_entries"
timeout "$bound" tail --pid="$pid" -f /dev/null || fail "the program still runs $bound s after \"Quit\""
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "the program was used from start to quit"
