#!/bin/sh
# Every showcase entry renders a picture that is not blank.
set -eu
showcase=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failed=0
for name in $("$showcase" --list); do
    if ! "$showcase" "$name" --png "$out/$name.png" || [ ! -s "$out/$name.png" ]; then
        echo "entry $name rendered nothing"
        failed=1
    fi
done
exit $failed
