#!/usr/bin/env bash
# Builds the .deb from the build tree into a scratch directory and checks what apt would see: the
# name, the version, the runtime Qt libraries and the fonts among its dependencies, Qt's Wayland
# plugin and Qt's translations among its recommendations, and the files.
# Usage: deb_package_test.sh <build dir> <application id> <version>
set -euo pipefail
source "$(dirname "$0")/package_checks.sh"

build_deb || exit 1

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quillomat ] || fail "package name is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version is $(field Version), expected $version"

# One relation a line, without its version constraint.
relation() { field "$1" | tr ',' '\n' | sed -e 's/^ *//' -e 's/ .*//'; }
depends=$(relation Depends)
recommends=$(relation Recommends)

# The Qt libraries under the names of the packages that hold them here: Debian 13 renamed some for
# its 64-bit time (libqt6core6 became libqt6core6t64), so the name is asked of dpkg, not written in.
qt_packages=()
for library in libQt6Widgets.so.6 libQt6Gui.so.6 libQt6Core.so.6; do
    holder=$(dpkg -S "*/$library" 2>/dev/null | grep -v '^diversion' | head -n 1 | cut -d: -f1)
    if [ -z "$holder" ]; then
        fail "no installed package holds $library"
    else
        qt_packages+=("$holder")
    fi
done
for package in "${qt_packages[@]}" fonts-crosextra-carlito fonts-wqy-microhei fonts-dejavu-core; do
    grep -q -x "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done
# The program runs without Qt's Wayland plugin and its translations: recommended, not depended on.
for package in qt6-wayland qt6-translations-l10n; do
    grep -q -x "$package" <<<"$recommends" || fail "Recommends lacks $package: $(field Recommends)"
    if grep -q -x "$package" <<<"$depends"; then
        fail "Depends names $package, which the program runs without"
    fi
done

packaged=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./usr/||' | sort)
expected=$(installed_files | sort)
[ "$packaged" = "$expected" ] || fail "packaged files differ from the expected ones (< missing, > stray):
$(diff <(echo "$expected") <(echo "$packaged") | grep '^[<>]')"

if [ "$failures" -ne 0 ]; then
    dpkg-deb --info "$deb"
    exit 1
fi
echo "$(basename "$deb"): Depends: $(field Depends); Recommends: $(field Recommends)"
