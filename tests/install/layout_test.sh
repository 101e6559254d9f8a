#!/usr/bin/env bash
# What `cmake --install` lays out for the desktop, checked with the desktop's
# own validators: launcher entry, metainfo, icons, manual page, bash
# completion; and the installed program finding its data from there.
# Usage: layout_test.sh BUILD_DIR
set -euo pipefail
BUILD=$1
T=$(mktemp -d /tmp/velk-layout-XXXXXX)
trap 'rm -rf "$T"' EXIT
P=$T/prefix
fail() {
    echo "FAIL: $*"
    exit 1
}

cmake --install "$BUILD" --prefix "$P" >"$T/install.log"
V=$P/bin/velkjava
export VELKJAVA_CONFIG_DIR=$T/config VELKJAVA_DATA_HOME=$T/data
[ "$("$V" list | wc -l)" -eq 30 ] || fail "the installed program does not list the thirty applets"

# Launcher entry and metainfo, tied to each other and to the icon.
desktop=$(ls "$P"/share/applications/*.desktop)
[ "$(echo "$desktop" | wc -l)" -eq 1 ] || fail "not one launcher entry: $desktop"
id=$(basename "$desktop" .desktop)
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses $desktop"
grep -qx "Exec=velkjava" "$desktop" || fail "the launcher does not start velkjava"
grep -qx "Icon=$id" "$desktop" || fail "the launcher's icon is not $id"
metainfo=$P/share/metainfo/$id.metainfo.xml
appstreamcli validate --no-net --strict "$metainfo" || fail "appstreamcli refuses $metainfo"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not name the launcher entry"
grep -q "<release version=\"$("$V" --version | sed 's/^Velk Java //')\"" "$metainfo" ||
    fail "the metainfo's release is not the program's version"

# Icons: a PNG of each size, and the SVG.
for size in 16 22 24 32 48 64 128 256 512; do
    png=$P/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$png" ] || fail "no $size pixel icon"
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" |
        awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w $h" = "$size $size" ] || fail "the $size pixel icon is $w x $h"
done
grep -q "<svg" "$P/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"

# Manual page: well-formed, and naming every command the program has.
man=$P/share/man/man1/velkjava.1
warnings=$(groff -man -ww -z "$man" 2>&1)
[ -z "$warnings" ] || fail "the manual page has faults: $warnings"
text=$(groff -man -Tascii -P-cbou "$man")
for command in $("$V" --help | sed -n '/^Subcommands:/,$p' | awk '/^  [a-z]/{print $1}'); do
    grep -q "^       $command\b" <<<"$text" || fail "the manual page does not explain $command"
done

# Bash completion, asked as bash asks it.
completion=$P/share/bash-completion/completions/velkjava
mkdir -p "$T/files/sub"
touch "$T/files/page.html" "$T/files/notes.txt" "$T/files/sky.gif" "$T/files/photo.JPG"
complete_line() {
    (
        cd "$T/files"
        # shellcheck disable=SC1090
        . "$completion"
        COMP_WORDS=("$@")
        COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
        _velkjava
        [ ${#COMPREPLY[@]} -eq 0 ] || printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' '
    )
}
expect() {
    local got
    got=$(complete_line "${@:2}")
    [ "$got" = "$1" ] || fail "completing '${*:2}' gives '$got', not '$1'"
}
expect "markup " velkjava mar
expect "image-size " velkjava im
expect "FLAG FLAGLOAD FLOZOIDS FLUID " velkjava markup FL
expect "VELK3D " velkjava publish VE
expect "Application " velkjava get Ap
expect "page.html sub " velkjava publish FIRE ""
expect "photo.JPG sky.gif sub " velkjava image-size ""
expect "" velkjava markup FIRE ""
echo "desktop files: ok"
