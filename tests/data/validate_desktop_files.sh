#!/usr/bin/env bash
# The desktop entry and the AppStream metadata, through the desktop's own validators: no
# warning of either, not even a hint. A validator that is not installed is passed over.
set -u
data="$1"
status=0
if command -v desktop-file-validate >/dev/null; then
    out=$(desktop-file-validate "$data/io.github.varnek.BearingDesign.desktop" 2>&1)
    if [ $? -ne 0 ] || [ -n "$out" ]; then
        echo "desktop-file-validate: $out"
        status=1
    fi
else
    echo "desktop-file-validate is not installed (desktop-file-utils): passed over"
fi
if command -v appstreamcli >/dev/null; then
    out=$(appstreamcli validate --no-net "$data/io.github.varnek.BearingDesign.metainfo.xml" 2>&1)
    if [ $? -ne 0 ] || grep -qE '^(E|W):' <<<"$out"; then
        echo "appstreamcli: $out"
        status=1
    fi
else
    echo "appstreamcli is not installed (appstream): passed over"
fi
exit $status
