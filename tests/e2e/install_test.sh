#!/usr/bin/env bash
# Installs the build into a scratch root as a package would (prefix /usr) and checks that the
# program, its desktop entry, its AppStream metainfo and its icons land where desktops look for
# them, and nothing else; and that the desktop and AppStream validators accept them.
# Usage: install_test.sh <build dir> <application id> <version>
set -euo pipefail
source "$(dirname "$0")/package_checks.sh"

DESTDIR="$scratch" cmake --install "$build_dir" --prefix /usr >/dev/null
usr="$scratch/usr"

installed=$(cd "$usr" && find . -type f -printf '%P\n' | sort)
expected=$(installed_files | sort)
[ "$installed" = "$expected" ] || fail "installed files differ from the expected ones (< missing, > stray):
$(diff <(echo "$expected") <(echo "$installed") | grep '^[<>]')"

desktop="$usr/share/applications/$app_id.desktop"
metainfo="$usr/share/metainfo/$app_id.metainfo.xml"
png="$usr/share/icons/hicolor/48x48/apps/$app_id.png"
svg="$usr/share/icons/hicolor/scalable/apps/$app_id.svg"

if [ "$failures" -eq 0 ]; then
    [ -x "$usr/bin/quillomat" ] || fail "bin/quillomat is not executable"
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
    appstreamcli validate --no-net --explain "$metainfo" || fail "appstreamcli rejects the metainfo"

    # The entry starts the installed program by name and shows the installed icon.
    grep -q -x "Exec=quillomat" "$desktop" || fail "the desktop entry does not run quillomat"
    grep -q -x "Icon=$app_id" "$desktop" || fail "the desktop entry does not name the icon $app_id"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $app_id.desktop"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo has no release $version"

    file -b "$png" | grep -q "PNG image data, 48 x 48" || fail "the 48x48 icon is $(file -b "$png")"
    file -b "$svg" | grep -q "SVG" || fail "the scalable icon is $(file -b "$svg")"
fi

[ "$failures" -eq 0 ] || exit 1
echo "installed and valid: $(echo $expected)"
