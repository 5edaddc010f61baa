#!/usr/bin/env bash
# Makes the Debian package from an already built tree with CPack (the install rules, the
# stripping and dpkg-shlibdeps run as for a release), checks what it holds and what it
# declares, and runs lintian over it: no error and no warning.
# Arguments: the cpack command, the build folder, the project's version.
# Exits 77 (a skip) where the Debian tools are missing, or where lintian is, once the rest
# has passed.
set -u
cpack="$1"
build="$2"
version="$3"

for tool in dpkg-deb dpkg-shlibdeps readelf gzip; do
    if ! command -v "$tool" >/dev/null; then
        echo "$tool is not installed: no Debian package can be made or checked here"
        exit 77
    fi
done

out="$build/package-check"
rm -rf "$out"
mkdir -p "$out"
if ! "$cpack" --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1; then
    cat "$out/cpack.log"
    exit 1
fi
deb=$(ls "$out"/*.deb 2>/dev/null)
arch=$(dpkg --print-architecture)
if [ "$(basename "$deb")" != "bearing-design_${version}_${arch}.deb" ]; then
    echo "expected one package bearing-design_${version}_${arch}.deb, made: $deb"
    exit 1
fi
status=0
fail() {
    echo "$*"
    status=1
}

# Every file with its mode and owner; the folders that hold them are all 0755 root/root.
expected="-rwxr-xr-x root/root ./usr/bin/bearing-design
-rw-r--r-- root/root ./usr/share/applications/io.github.varnek.BearingDesign.desktop
-rw-r--r-- root/root ./usr/share/doc/bearing-design/changelog.gz
-rw-r--r-- root/root ./usr/share/doc/bearing-design/copyright
-rw-r--r-- root/root ./usr/share/icons/hicolor/scalable/apps/io.github.varnek.BearingDesign.svg
-rw-r--r-- root/root ./usr/share/man/man1/bearing-design.1.gz
-rw-r--r-- root/root ./usr/share/metainfo/io.github.varnek.BearingDesign.metainfo.xml"
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ { print $1, $2, $6 }' <<<"$listing" | LC_ALL=C sort -k3)
if [ "$files" != "$expected" ]; then
    fail "the package's files differ from the expected ones:"
    diff <(echo "$expected") <(echo "$files")
fi
odd_folders=$(awk '$1 ~ /^d/ && ($1 != "drwxr-xr-x" || $2 != "root/root" || $6 !~ /^\.\/usr\//) {
    print }' <<<"$listing")
[ -z "$odd_folders" ] || fail "folders with another mode, owner or place: $odd_folders"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = bearing-design ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Section)" ] || fail "no Section"
depends=$(field Depends)
for needed in 'qt6-translations-l10n' 'fonts-arphic-uming | fonts-noto-cjk' 'fonts-dejavu-core' \
    'libqt6svg6' \
    'libqt6widgets6 (>= ' 'libc6 (>= '; do
    grep -qF -- "$needed" <<<"$depends" || fail "Depends lacks \"$needed\": $depends"
done

unpacked="$out/unpacked"
dpkg-deb -x "$deb" "$unpacked"
if readelf -S "$unpacked/usr/bin/bearing-design" | grep -qE '\.symtab|\.debug_'; then
    fail "the binary is not stripped"
fi
# Debian's hardening: relocations read-only and bound at start, fortified functions.
binary="$unpacked/usr/bin/bearing-design"
readelf -d "$binary" | grep -q 'BIND_NOW' || fail "the binary is not linked with -z now"
readelf -l "$binary" | grep -q 'GNU_RELRO' || fail "the binary is not linked with -z relro"
readelf -W --dyn-syms "$binary" | grep -q '__[a-z]*_chk@' || fail "no fortified function is used"
# Reproducible: every file of the package carries one time, the release day's.
times=$(awk '{ print $4, $5 }' <<<"$listing" | sort -u)
[ "$(wc -l <<<"$times")" -eq 1 ] || fail "the package's files carry different times: $times"
for page in usr/share/man/man1/bearing-design.1.gz usr/share/doc/bearing-design/changelog.gz; do
    gzip -t "$unpacked/$page" || fail "$page is no gzip file"
done
if ! head -1 "$unpacked/usr/share/doc/bearing-design/copyright" 2>/dev/null |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'; then
    fail "the copyright file is not in Debian's machine-readable form"
fi

if [ $status -ne 0 ]; then
    exit $status
fi
if ! command -v lintian >/dev/null; then
    echo "lintian is not installed (tools/setup.sh installs it): the package was made and its"
    echo "contents checked, but lintian's checks were passed over"
    exit 77
fi
echo "lintian $(lintian --version | awk '{ print $2 }') on $(basename "$deb"):"
lintian_out=$(lintian --fail-on error,warning --pedantic --display-info "$deb" 2>&1)
lintian_status=$?
grep -v 'running with root privileges is not recommended' <<<"$lintian_out"
[ $lintian_status -eq 0 ] || fail "lintian reports an error or a warning"
! grep -q 'hardening-' <<<"$lintian_out" || fail "lintian finds the hardening incomplete"
exit $status
