# Sourced by the installation checks, which take <build dir> <application id> <version>: the
# arguments, a scratch directory that goes when the check ends, what an installation of the
# program consists of, how a check reports a failure and goes on to the next, and the .deb.

build_dir=$1
app_id=$2
version=$3

scratch=$(mktemp -d "${TMPDIR:-/tmp}/quillomat-package-XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The installed files, relative to the prefix.
installed_files() {
    printf '%s\n' bin/quillomat "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
        "share/icons/hicolor/48x48/apps/$app_id.png" "share/icons/hicolor/scalable/apps/$app_id.svg" \
        share/doc/quillomat/copyright share/doc/quillomat/changelog.gz share/man/man1/quillomat.1.gz
}

failures=0
fail() {
    echo "FAILED: $*"
    failures=$((failures + 1))
}

# Builds the .deb as `make package` does, from the build tree's CPack configuration, into the
# scratch directory; sets deb to its path, or says why not and returns 1.
build_deb() {
    if ! cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$scratch" >"$scratch/cpack.log" 2>&1; then
        cat "$scratch/cpack.log"
        fail "cpack could not build the .deb"
        return 1
    fi
    deb="$scratch/quillomat_${version}_$(dpkg --print-architecture).deb"
    if [ ! -f "$deb" ]; then
        fail "no $(basename "$deb"); cpack made: $(cd "$scratch" && ls ./*.deb 2>/dev/null)"
        return 1
    fi
}
