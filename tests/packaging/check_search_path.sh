#!/usr/bin/env bash
# No program of the build tree, nor any the install rules put in place, looks for libraries in
# a folder named relative to where it is started or where it lies: an empty entry of its
# search path is the current folder, and a relative one or $ORIGIN a folder a user may fill.
# Arguments: the cmake command, the build folder.
set -u
cmake="$1"
build="$2"

if ! command -v readelf >/dev/null; then
    echo "readelf is not installed: the programs' search paths cannot be read"
    exit 77
fi

status=0
checked=0
# Every entry of RPATH and RUNPATH must be an absolute folder.
check() {
    local program="$1" paths entry
    paths=$(readelf -d "$program" 2>/dev/null | sed -n 's/.*(R\(UN\)\{0,1\}PATH).*\[\(.*\)\]$/\2/p')
    checked=$((checked + 1))
    while IFS= read -r line; do
        [ -n "$line" ] || continue
        # An entry may be empty: split on every colon, keeping the empty fields.
        local rest="$line:"
        while [ -n "$rest" ]; do
            entry="${rest%%:*}"
            rest="${rest#*:}"
            if [[ "$entry" != /* ]]; then
                echo "$program: the library search path \"$line\" has the entry \"$entry\""
                status=1
                break
            fi
        done
    done <<<"$paths"
}

is_program() {
    [ -f "$1" ] && [ -x "$1" ] && readelf -h "$1" 2>/dev/null | grep -qE 'Type:[[:space:]]+(EXEC|DYN)'
}

while IFS= read -r -d '' file; do
    is_program "$file" && check "$file"
done < <(find "$build" -path "$build/package-check" -prune -o -type f -perm -u+x -print0)
if [ ! -x "$build/src/ui/bearing-design" ]; then
    echo "the program is not built: $build/src/ui/bearing-design"
    status=1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
installed="$scratch/root"
if ! "$cmake" --install "$build" --prefix "$installed" >"$scratch/install.log" 2>&1; then
    cat "$scratch/install.log"
    exit 1
fi
found_installed=0
while IFS= read -r -d '' file; do
    if is_program "$file"; then
        check "$file"
        found_installed=1
    fi
done < <(find "$installed" -type f -perm -u+x -print0)
[ $found_installed -eq 1 ] || { echo "the install rules put no program in place"; status=1; }

echo "$checked programs' library search paths read"
exit $status
