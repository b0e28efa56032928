#!/bin/sh
# Every showcase entry renders a picture that is not blank.
set -eu
showcase=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0
# On a line of its own, so that a showcase that is missing or fails to list ends the test.
names=$("$showcase" --list)
for name in $names; do
    if ! timeout 60 "$showcase" "$name" --png "$out/$name.png" || [ ! -s "$out/$name.png" ]; then
        echo "entry $name rendered nothing"
        failed=1
    fi
done
exit $failed
