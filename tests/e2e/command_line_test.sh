#!/usr/bin/env bash
# The real program's command line and its start without a display, each case in an environment
# with no display at all unless the case sets one: what it prints on stdout and stderr, and its
# status.
# Usage: command_line_test.sh <program> <version text>
set -uo pipefail

app=$1
version_text=$2
scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillomat-cli-XXXXXX")
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/runtime"

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# Runs the program with the given environment assignments and arguments (separated by --), for at
# most $seconds seconds (5 unless set); sets status, out and err.
run() {
    local assignments=()
    while [ "$1" != -- ]; do
        assignments+=("$1")
        shift
    done
    shift
    env -i PATH="$PATH" HOME="$scratch" XDG_RUNTIME_DIR="$scratch/runtime" "${assignments[@]}" \
        timeout "${seconds:-5}" "$app" "$@" >"$scratch/out" 2>"$scratch/err"
    status=$?
    out=$(cat "$scratch/out")
    err=$(cat "$scratch/err")
}

# expect <case> <status> <stdout, or * for any> <stderr> [environment...] -- [arguments...]
expect() {
    local name=$1 want_status=$2 want_out=$3 want_err=$4
    shift 4
    run "$@"
    [ "$status" -eq "$want_status" ] || fail "$name: status $status, expected $want_status (stderr: $err)"
    if [ "$want_out" != "*" ]; then
        [ "$out" = "$want_out" ] || fail "$name: stdout is '$out', expected '$want_out'"
    fi
    [ "$err" = "$want_err" ] || fail "$name: stderr is '$err', expected '$want_err'"
}

no_display="quillomat: no display to open the window on (DISPLAY is not set)"

expect "--version" 0 "quillomat $version_text" "" -- --version
expect "-v" 0 "quillomat $version_text" "" -- -v
expect "-v after Qt's options" 0 "quillomat $version_text" "" -- -platform xcb -style Fusion -v
expect "--help" 0 "*" "" -- --help
help=$out
expect "-h" 0 "$help" "" -- -h
grep -q "^Usage: quillomat" <<<"$help" || fail "--help does not begin with the usage: $help"
grep -q "no arguments" <<<"$help" || fail "--help does not say the program takes no arguments: $help"

# What Qt leaves of the command line is refused, before any window shows. Qt reads the command line
# as it opens its platform, so these cases have one (offscreen).
expect "unknown option" 2 "" "quillomat: unknown option '--frobnicate'; see quillomat --help" \
    QT_QPA_PLATFORM=offscreen -- --frobnicate
expect "an argument" 2 "" \
    "quillomat: unexpected argument 'some-unknown-argument' (the program takes none); see quillomat --help" \
    QT_QPA_PLATFORM=offscreen -- some-unknown-argument
expect "an unknown option after Qt's options" 2 "" "quillomat: unknown option '-frobnicate'; see quillomat --help" \
    -- -platform offscreen -style Fusion -reverse -frobnicate
expect "Qt takes its options after -- too" 2 "" \
    "quillomat: unexpected argument 'stray' (the program takes none); see quillomat --help" \
    -- -platform offscreen -- -style Fusion stray

expect "no display" 1 "" "$no_display" --
expect "QT_QPA_PLATFORM=xcb without DISPLAY" 1 "" "$no_display" QT_QPA_PLATFORM=xcb --
# Qt itself finds that it cannot go on: one line still, and no core dump.
expect "a display nobody serves" 1 "" \
    "quillomat: no display to open the window on (could not connect to display :4242)" DISPLAY=:4242 --
# In a Wayland session without Qt's Wayland plugin (and without XWayland) the line names the package.
if ! dpkg -s qt6-wayland >/dev/null 2>&1; then
    expect "a Wayland session without the plugin" 1 "" \
        "quillomat: no display to open the window on: Qt's Wayland plugin is missing (install the package qt6-wayland)" \
        XDG_SESSION_TYPE=wayland WAYLAND_DISPLAY=wayland-0 --
fi
expect "a platform that does not exist" 1 "" \
    "quillomat: no display to open the window on (Could not find the Qt platform plugin \"nowhere\" in \"\")" \
    -- -platform nowhere

# Qt's own options reach Qt: with -platform offscreen the window opens without a display, and the
# program runs until the time is up. Every refusal above comes within a second as the program
# starts, so 2 seconds show that none came.
# Under Qt 6.8 (not 6.4) a start in a locale that is not UTF-8, as this one, also shows Qt's notice
# that it switched to C.UTF-8, four lines of Qt's own; a refusal above shows none of them.
seconds=2 run -- -platform offscreen -style Fusion -reverse -qwindowtitle "Test title"
[ "$status" -eq 124 ] || fail "-platform offscreen: status $status, expected it still running (stderr: $err)"
if grep -v -e "propagateSizeHints" -e '^Detected locale "C" with character encoding ".*", which is not UTF-8\.$' \
    -e '^Qt depends on a UTF-8 locale, and has switched to "C\.UTF-8" instead\.$' \
    -e '^If this causes problems, reconfigure your locale\. See the locale(1) manual$' \
    -e '^for more information\.$' <<<"$err" | grep -q .; then
    fail "-platform offscreen printed: $err"
fi

[ "$failures" -eq 0 ] || exit 1
echo "passed: --help, --version, refused arguments, no display, Qt's options"
