#!/usr/bin/env bash
# The NSIS installer under Wine, silently, in a Wine prefix of its own: it installs quillomat.exe
# into Program Files, puts a Start-menu entry beside an uninstaller, and registers the uninstaller
# in the system's list of programs; the uninstaller then takes all of it away again, files and
# registry keys alike.
#
# Wine's user is an administrator, so this is the per-machine installation. A user without
# administrator rights gets a per-user installation (AppData\Local\Programs, the user's own Start
# menu and list of programs); Wine cannot show that one, so it is not tested here.
#
# One thing the uninstaller cannot do is delete the copy of itself that it runs from (NSIS copies
# it into the user's Temp folder so that it can delete Uninstall.exe); Windows removes that copy
# at the next restart. The comparison leaves the Temp folders out.
#
# Usage: installer_test.sh SETUP_EXE PROGRAM_EXE VERSION
set -euo pipefail

setup=$1
program=$2
version=$3

fail() {
    echo "FAILED: $*"
    exit 1
}

[ -f "$setup" ] || fail "$setup does not exist: scripts/build-windows builds it (make windows)"

scratch=$(mktemp -d /tmp/quillomat-installer-XXXXXX)
export WINEPREFIX="$scratch/prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY # silent: no window
cleanup() {
    wineserver -k 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

wineboot --init >/dev/null 2>&1
wineserver -w
drive="$WINEPREFIX/drive_c"
files() { (cd "$drive" && find . -path './users/*/Temp' -prune -o -print | sort); }
files >"$scratch/before"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillomat'
registry_value() {
    wine reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_SZ *//p"
}

wine "$setup" /S
wineserver -w

installed="$drive/Program Files/Quillomat/quillomat.exe"
[ -f "$installed" ] || fail "no quillomat.exe in Program Files/Quillomat after installing"
cmp -s "$installed" "$program" || fail "the installed quillomat.exe differs from the one built"
start_menu="$drive/ProgramData/Microsoft/Windows/Start Menu/Programs/Quillomat"
[ -f "$start_menu/Quillomat.lnk" ] || fail "no Start-menu entry Quillomat/Quillomat.lnk: $(ls "$start_menu/.." | tr '\n' ' ')"
[ "$(registry_value DisplayName)" = "Quillomat" ] || fail "the list of programs names '$(registry_value DisplayName)'"
[ "$(registry_value DisplayVersion)" = "$version" ] || fail "the list of programs shows version '$(registry_value DisplayVersion)'"
[ "$(registry_value DisplayIcon)" = 'C:\Program Files\Quillomat\quillomat.exe' ] ||
    fail "the list of programs shows the icon of '$(registry_value DisplayIcon)'"
uninstaller=$(registry_value UninstallString)
[ "$uninstaller" = '"C:\Program Files\Quillomat\Uninstall.exe"' ] || fail "the uninstaller is '$uninstaller'"

wine 'C:\Program Files\Quillomat\Uninstall.exe' /S
wineserver -w

files >"$scratch/after"
if ! diff -u "$scratch/before" "$scratch/after" >"$scratch/left"; then
    cat "$scratch/left"
    fail "uninstalling left files behind (above, after +)"
fi
for key in "$uninstall_key" 'HKLM\Software\Tavrin' 'HKCU\Software\Tavrin'; do
    if wine reg query "$key" >/dev/null 2>&1; then
        fail "uninstalling left the registry key $key behind"
    fi
done
echo "passed: installed, listed and uninstalled with nothing left behind"
