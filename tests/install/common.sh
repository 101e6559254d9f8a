# Shared by the install tests, which run as root and try the installed
# program as an unprivileged user.

# Exit status that CTest reads as "skipped".
SKIP=77

require_root() {
    if [ "$(id -u)" -ne 0 ]; then
        echo "skipped: needs root to run the program as another user"
        exit $SKIP
    fi
}

# The user the program is tried as, and a fresh home folder for it in $1.
TEST_USER=nobody
make_home() {
    mkdir -p "$1"
    chown "$TEST_USER:" "$1"
}

# Runs "$@" as the test user with only the environment a login would give,
# HOME being $1.
run_as_user() {
    local home=$1
    shift
    runuser -u "$TEST_USER" -- env -i HOME="$home" PATH=/usr/local/bin:/usr/bin:/bin \
        LANG=C.UTF-8 "$@"
}

# Everything below $1 that a change could show: type, mode, owner, size,
# time and content of each entry.
snapshot() {
    (
        cd "$1"
        find . -printf '%y %m %u %s %T@ %p\n' | sort
        find . -type f -print0 | sort -z | xargs -0 sha256sum
    )
}

# Copies the walk's scripts and the screen grabber into $1, where the test
# user can read them whatever the checkout's folder rights.
stage_scripts() {
    local here
    here=$(dirname "${BASH_SOURCE[0]}")
    mkdir -p "$1"
    cp "$here/smoke.sh" "$here/gui_walk.sh" "$GRAB_SCREEN" "$1/"
    chmod -R a+rX "$1"
}
