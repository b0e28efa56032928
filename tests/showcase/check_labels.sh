#!/bin/sh
# Every caption of the windows that every showcase entry shows, in one language, shows whole and
# keeps clear of its neighbours (see label_faults.h).
set -eu
showcase=$1
language=$2
failed=0
for name in $("$showcase" --list); do
    if ! timeout 60 "$showcase" "$name" --labels "$language"; then
        echo "entry $name: captions cut in language $language"
        failed=1
    fi
done
exit $failed
