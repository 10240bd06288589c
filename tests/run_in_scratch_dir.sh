#!/bin/sh
# Runs one test program in a fresh temporary working directory and removes it afterwards.
dir=$(mktemp -d "${TMPDIR:-/tmp}/rvx-test.XXXXXX") || exit 1
cd "$dir" || exit 1
"$@"
rc=$?
cd / && rm -rf "$dir"
exit $rc
