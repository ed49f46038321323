# Sourced by the installation checks, which take <build dir> <application id> <version>: the
# arguments, a scratch directory that goes when the check ends, what an installation of the
# program consists of, and how a check reports a failure and goes on to the next.

build_dir=$1
app_id=$2
version=$3

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillomat-package-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The installed files, relative to the prefix.
installed_files() {
    printf '%s\n' bin/quillomat "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
        "share/icons/hicolor/48x48/apps/$app_id.png" "share/icons/hicolor/scalable/apps/$app_id.svg"
}

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}
