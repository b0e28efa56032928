#!/bin/sh
# Every label of the windows the named entries show, in one language, shows whole: no label's
# text is wider than the label or runs under a control beside it, no group caption is cut.
set -eu
showcase=$1
language=$2
shift 2
failed=0
for name in "$@"; do
    if ! timeout 60 "$showcase" "$name" --labels "$language"; then
        echo "entry $name: labels cut in language $language"
        failed=1
    fi
done
exit $failed
