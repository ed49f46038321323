#!/usr/bin/env bash
# Runs lintian, as pedantic as it goes, on the .deb that `make package` builds, and fails on any
# error or warning. Its full output is printed, information tags included, for whoever reads it.
# Usage: deb_lintian_test.sh <build dir> <application id> <version>
set -euo pipefail
source "$(dirname "$0")/package_checks.sh"

if ! command -v lintian >/dev/null; then
    echo "FAILED: lintian is not installed (scripts/install-deps installs it)"
    exit 1
fi
build_deb || exit 1

echo "lintian --pedantic --display-info $(basename "$deb"):"
status=0
lintian --pedantic --display-info --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || status=$?
# lintian's own remark about running as root is no finding about the package.
grep -v "running with root privileges is not recommended" "$scratch/lintian.log" || echo "(no tags)"
if [ "$status" -ne 0 ]; then
    fail "lintian found errors or warnings (status $status)"
    exit 1
fi
