#!/usr/bin/env bash
# Takes the built program from its splash to its exit with a real mouse, keyboard and dialogs.
# Usage: scripts/on-virtual-desktop tests/journey.sh PROGRAM [wine]
set -euo pipefail

emulator=("${@:2}")
work=$(mktemp -d)
mkdir "$work"/{program,package}
cp "$1" "$work/program"
program=$work/program/$(basename "$1")

clean_up() {
    jobs -p | xargs -r kill 2>/dev/null || true
    rm -rf "$work"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*"
    wmctrl -l
    exit 1
}

wait_until() {
    local deadline=$((SECONDS + 40))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || fail "waited in vain for: $*"
        sleep 0.05
    done
}

is_active() { xdotool getactivewindow getwindowname | grep -qxF "$1"; }
is_absent() { ! wmctrl -l | grep -qF "$1"; }
shows_one_window() { (($(wmctrl -l | wc -l) == 1)); }
has_ended() { ! kill -0 "$1"; }
defines() { grep -qxF "$1"$'\r' "$work/program/SKINS.TMP"; }
lines() { printf '%s\r\n' "$@"; }
repeat() { for ((n = 0; n < $1; n++)); do lines "$2"; done; }

# A path as the program's own system spells it.
native() {
    if ((${#emulator[@]})); then echo "Z:${1//\//\\}"; else echo "$1"; fi
}

editor_title='Corvane GSPlayer 1.1'

# Under Wine the focus does not return from a dialog by itself.
return_to_editor() {
    wait_until shows_one_window
    xdotool windowactivate "$editor"
    wait_until is_active "$editor_title"
}

# click X Y, in the editor's client area
click() {
    return_to_editor
    xdotool mousemove --window "$editor" "$1" $(($2 + menu_height)) click 1
}

retype() {
    xdotool key Home shift+End
    xdotool type -- "$1"
}

visible_windows() { xdotool search --onlyvisible --maxdepth 1 --name '' | wc -l; }
shows_more_windows_than() { (($(visible_windows) > $1)); }

# file_menu ITEM, counted from 1
file_menu() {
    return_to_editor
    local before
    before=$(visible_windows)
    click 18 -9
    wait_until shows_more_windows_than "$before"
    xdotool key --repeat "$1" Down
    xdotool key Return
}

# answer_dialog TITLE PATH
answer_dialog() {
    # Wine gives its file dialogs no title.
    if ((${#emulator[@]})); then wait_until is_active ''; else wait_until is_active "$1"; fi
    retype "$(native "$2")"
    xdotool key Return
}

# A red bitmap of one pixel, under a name that needs quoting.
picture="$work/red, small.bmp"
printf 'BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\1\0\0\0\1\0\0\0\1\0\x18\0' >"$picture"
head -c 24 /dev/zero >>"$picture"
printf '\0\0\xff\0' >>"$picture"

lines '[GSPlayer Skin PocketPC]' Version=2 Background=BACK_fULL.bmp Number=Number.bmp \
    ButtonNormal=button.bmp ButtonPush=button_push.bmp Status=Status.bmp PlayOption=playopt.bmp \
    Disp=0 DispColor=0,0,0 PeekColorL=200,0,0 PeekColorR=0,0,0 InfoColor=0,0,0 TitleColor=0,0,0 \
    SeekColor=0,0,0 Playlist=1 PlaylistBackColor=0,0,0 PlaylistTextColor=0,0,0 \
    VolumeSlider=vol_slider.bmp VolumeTrack=vol_track.bmp >"$work/expected.gps"
{
    lines "\"$(native "$picture")\""
    repeat 7 '""'
    lines '"200"'
    repeat 23 '"0"'
    lines 0 1
} >"$work/expected.cfg"

echo "Splash and notice"
"${emulator[@]}" "$program" &
process=$!
wait_until is_active 'Corvane 1.1'
wait_until is_active 'Welcome...'
is_absent "$editor_title" || fail "the editor came before the notice was closed"
xdotool key alt+F4
wait_until is_active "$editor_title"
editor=$(xdotool getactivewindow)
menu_height=$(($(xdotool getwindowgeometry --shell "$editor" | sed -n 's/^HEIGHT=//p') - 555))

echo "A picture, a colour and an option"
rm "$work/program/SKINS.TMP"
click 360 400
answer_dialog Open "$picture"
wait_until defines Version=2
click 536 400
retype 200
wait_until defines PeekColorL=200,0,0
click 600 268
wait_until defines ButtonPush=button_push.bmp

echo "Export"
click 650 105
retype "$(native "$work/package")"
click 650 80
wait_until test ! -e "$work/program/SKINS.TMP"
cmp "$work/expected.gps" "$work/package/SKIN.GPS"
cmp "$picture" "$work/package/back_full.bmp"
[[ $(ls -A "$work/package") == $'SKIN.GPS\nback_full.bmp' ]] || fail "stray files in the package"

echo "Save, change and load"
file_menu 1
answer_dialog 'Save As' "$work/saved"
wait_until cmp "$work/expected.cfg" "$work/saved"
click 650 298
wait_until defines PeekColorL=0,0,0
file_menu 2
answer_dialog Open "$work/saved"
wait_until defines PeekColorL=200,0,0

echo "Exit, saving on the way"
file_menu 6
wait_until is_active 'Save Settings?'
xdotool key Escape Return
answer_dialog 'Save As' "$work/saved at exit"
wait_until is_active 'Closing Corvane'
! is_absent "$editor_title" || fail "the editor left before the countdown ended"
cmp "$work/expected.cfg" "$work/saved at exit"
wait_until has_ended "$process"
wait "$process" || fail "exit status $?"
echo "Done"
