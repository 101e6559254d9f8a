#!/usr/bin/env bash
# The Debian package: built with cpack, installed with apt-get as a user
# would, tried by an ordinary user from /usr (smoke.sh), removed again.
# Whatever happens, the package does not stay installed.
# Usage: deb_test.sh BUILD_DIR GRAB_SCREEN SCREENSHOT_DIR
set -euo pipefail
BUILD=$1 GRAB_SCREEN=$2 SHOTS=$3
. "$(dirname "$0")/common.sh"
require_root
# One package test on the machine at a time: other checkouts run it too, and
# there is only one /usr.
exec 9>/tmp/velkjava-package-test.lock
flock -w 900 9 || { echo "skipped: another package test held the machine for 15 minutes"; exit $SKIP; }
if dpkg-query -W -f='${Status}' velkjava 2>/dev/null | grep -q "install ok installed"; then
    echo "skipped: a velkjava package is installed on this machine; it is left alone"
    exit $SKIP
fi

T=$(mktemp -d /tmp/velk-deb-XXXXXX)
chmod 755 "$T"
apt_get() {
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"
}
cleanup() {
    if dpkg-query -W -f='${Status}' velkjava 2>/dev/null | grep -q "ok installed"; then
        apt_get purge -y velkjava >"$T/purge.log" 2>&1 || cat "$T/purge.log"
    fi
    rm -rf "$T"
}
trap cleanup EXIT

(cd "$BUILD" && cpack -G DEB -B "$T/pkg" >"$T/cpack.log") || { cat "$T/cpack.log"; exit 1; }
deb=$(ls "$T"/pkg/velkjava_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in xdg-utils libqt6widgets6 libc6; do
    [[ $depends == *"$needed"* ]] || { echo "FAIL: the package does not depend on $needed"; exit 1; }
done
dpkg-deb -c "$deb" | awk '{print $6}' >"$T/contents"
for file in ./usr/bin/velkjava ./usr/share/velkjava/appletw.ini ./usr/share/velkjava/velkjava.stamp \
    ./usr/share/velkjava/Applet/fire/fxfire.class ./usr/share/man/man1/velkjava.1 \
    ./usr/share/bash-completion/completions/velkjava; do
    grep -qxF "$file" "$T/contents" || { echo "FAIL: $file is not in the package"; exit 1; }
done
for pattern in '^\./usr/share/applications/.*\.desktop$' '^\./usr/share/metainfo/.*\.metainfo\.xml$' \
    '^\./usr/share/icons/hicolor/scalable/apps/.*\.svg$' '^\./usr/share/icons/hicolor/48x48/apps/.*\.png$'; do
    grep -q "$pattern" "$T/contents" || { echo "FAIL: nothing like $pattern in the package"; exit 1; }
done

(cd "$T/pkg" && apt_get install -y ./"$(basename "$deb")") >"$T/apt.log" 2>&1 || { cat "$T/apt.log"; exit 1; }
# Stripped for the package, it still exports GetJPEGSize.
nm -D --defined-only /usr/bin/velkjava | grep -qw GetJPEGSize ||
    { echo "FAIL: the packaged program does not export GetJPEGSize"; exit 1; }
dpkg -L velkjava | while read -r f; do [ -f "$f" ] && echo "$f"; done | sort >"$T/files"
xargs -d '\n' sha256sum <"$T/files" >"$T/before"

make_home "$T/home"
stage_scripts "$T/tools"
status=0
run_as_user "$T/home" bash "$T/tools/smoke.sh" /usr "$T/home/out" "$T/tools/$(basename "$GRAB_SCREEN")" ||
    status=$?
rm -rf "$SHOTS"
mkdir -p "$SHOTS"
cp "$T"/home/out/*.png "$SHOTS/" 2>/dev/null || true
[ $status -eq 0 ] || { echo "FAIL: the packaged program as $TEST_USER"; exit 1; }

xargs -d '\n' sha256sum <"$T/files" >"$T/after"
diff "$T/before" "$T/after" || { echo "FAIL: the package's files changed"; exit 1; }
[ -z "$(find /usr/share/velkjava -newer "$T/files" -print -quit)" ] ||
    { echo "FAIL: something was written under /usr/share/velkjava"; exit 1; }

apt_get purge -y velkjava >"$T/purge.log" 2>&1 || { cat "$T/purge.log"; exit 1; }
[ ! -e /usr/bin/velkjava ] && [ ! -e /usr/share/velkjava ] ||
    { echo "FAIL: files are left after removing the package"; exit 1; }
echo "Debian package: ok"
