#!/usr/bin/env bash
# Builds the .deb from the build tree into a scratch directory and checks what apt would see: the
# name, the version, the runtime Qt libraries, Qt's Wayland plugin, Qt's translations and the fonts
# among its dependencies, and the files.
# Usage: deb_package_test.sh <build dir> <application id> <version>
set -euo pipefail
source "$(dirname "$0")/package_checks.sh"

build_deb || exit 1

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = quillomat ] || fail "package name is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "package version is $(field Version), expected $version"

# One dependency a line, without its version constraint.
depends=$(field Depends | tr ',' '\n' | sed -e 's/^ *//' -e 's/ .*//')
for package in libqt6widgets6 libqt6gui6 libqt6core6 qt6-wayland qt6-translations-l10n \
    fonts-crosextra-carlito fonts-wqy-microhei fonts-dejavu-core; do
    grep -q -x "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done

packaged=$(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $NF}' | sed 's|^\./usr/||' | sort)
expected=$(installed_files | sort)
[ "$packaged" = "$expected" ] || fail "packaged files differ from the expected ones (< missing, > stray):
$(diff <(echo "$expected") <(echo "$packaged") | grep '^[<>]')"

if [ "$failures" -ne 0 ]; then
    dpkg-deb --info "$deb"
    exit 1
fi
echo "$(basename "$deb"): Depends: $(field Depends)"
