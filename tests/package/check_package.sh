#!/usr/bin/env bash
# Builds the Debian package from a build folder (as `cpack -G DEB` does there) into a scratch folder
# and checks it as an administrator receives it: control data, contents, owners and modes, stripped
# programs, manual pages against --help, icons, desktop entry, AppStream data and lintian.
#   check_package.sh BUILD_DIR
set -euo pipefail

build="$(cd "$1" && pwd)"
work="$(mktemp -d "${TMPDIR:-/tmp}/kio-package.XXXXXX")"
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The package from the build's own install rules, written beside the scratch folder's staging area.
(cd "$build" && cpack -G DEB -B "$work/out" >"$work/cpack.log" 2>&1) || {
    cat "$work/cpack.log" >&2
    exit 1
}
version="$("$build/src/cli/kio-cli" --version | sed -n 's/^kio-cli \([^ ]*\) .*/\1/p')"
arch="$(dpkg --print-architecture)"
deb="$work/out/kio_${version}_${arch}.deb"
[ -f "$deb" ] || {
    ls -l "$work/out" >&2
    echo "FAIL: no package kio_${version}_${arch}.deb" >&2
    exit 1
}
echo "package: $(basename "$deb"), $(du -k "$deb" | cut -f1) kB"

# Control data: name, version of the program, dependencies found by dpkg-shlibdeps, the conffile.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = kio ] || fail "Package is $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version $(field Version), the program says $version"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture $(field Architecture)"
depends="$(field Depends)"
for dep in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 \
    libqt6network6 libpcre2-8-0 fonts-liberation2; do
    tr ',' '\n' <<<"$depends" | sed -E 's/^ *//; s/ .*//' | grep -qxF "$dep" || fail "Depends lacks $dep: $depends"
done
dpkg-deb -e "$deb" "$work/control"
[ "$(cat "$work/control/conffiles" 2>/dev/null)" = "/etc/xdg/KIO/kio.conf" ] ||
    fail "conffiles: $(cat "$work/control/conffiles" 2>/dev/null)"
# The desktop's triggers update the caches: the package needs no maintainer scripts.
for script in preinst postinst prerm postrm; do
    [ ! -e "$work/control/$script" ] || fail "unexpected maintainer script $script"
done

# Contents: every file expected, each owned by root, no file writable by others, nothing else.
dpkg-deb -c "$deb" >"$work/contents"
expected=(
    ./usr/bin/kio ./usr/bin/kio-cli ./usr/bin/kio-admin-hash
    ./etc/xdg/KIO/kio.conf
    ./usr/share/applications/kio.desktop
    ./usr/share/mime/packages/kio-project.xml
    ./usr/share/metainfo/example.velstra.kio.metainfo.xml
    ./usr/share/icons/hicolor/scalable/apps/kio.svg
    ./usr/share/icons/hicolor/scalable/mimetypes/application-x-kio-project.svg
    ./usr/share/man/man1/kio.1.gz ./usr/share/man/man1/kio-cli.1.gz ./usr/share/man/man1/kio-admin-hash.1.gz
    ./usr/share/doc/kio/copyright ./usr/share/doc/kio/changelog.gz
)
sizes=(16 22 24 32 48 64 128 256 512)
for s in "${sizes[@]}"; do
    expected+=("./usr/share/icons/hicolor/${s}x${s}/apps/kio.png"
        "./usr/share/icons/hicolor/${s}x${s}/mimetypes/application-x-kio-project.png")
done
files="$(awk '$1 !~ /^d/ {print $6}' "$work/contents" | sort)"
wanted="$(printf '%s\n' "${expected[@]}" | sort)"
[ "$files" = "$wanted" ] || fail "contents differ from the expected files:
$(diff <(echo "$wanted") <(echo "$files") || true)"
awk '$2 != "root/root" {print}' "$work/contents" | grep . && fail "files not owned by root"
awk 'substr($1, 9, 1) == "w" || substr($1, 6, 1) == "w" {print}' "$work/contents" | grep . &&
    fail "files writable by group or others"
for program in kio kio-cli kio-admin-hash; do
    grep -qE "^-rwxr-xr-x .* \./usr/bin/$program$" "$work/contents" || fail "$program is not 0755"
done

dpkg-deb -x "$deb" "$work/root"
root="$work/root"

# Programs: stripped, and the command line runs from the package.
for program in kio kio-cli kio-admin-hash; do
    if readelf -S "$root/usr/bin/$program" | grep -qE '\.(symtab|debug_info)'; then
        fail "$program is not stripped"
    fi
done
"$root/usr/bin/kio-cli" --version | grep -qx "kio-cli $version (.*)" || fail "kio-cli --version"

# Manual pages: compressed at the highest level without time stamp, no warning of groff, and
# kio-cli(1) names every command and option of --help.
for page in "$root"/usr/share/man/man1/*.gz; do
    gzip -t "$page" || fail "$page is no gzip file"
    [ "$(od -An -tx1 -j4 -N4 "$page" | tr -d ' ')" = 00000000 ] || fail "$page has a time stamp"
    warnings="$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)"
    [ -z "$warnings" ] || fail "$(basename "$page"): $warnings"
done
LC_ALL=C.UTF-8 MANWIDTH=200 man -l "$root/usr/share/man/man1/kio-cli.1.gz" 2>/dev/null | col -b |
    tr -s ' \n' '  ' >"$work/kio-cli.txt"
"$root/usr/bin/kio-cli" --help >"$work/help.txt"
{
    sed -nE 's/^  ([a-z]+) .*/\1/p' "$work/help.txt"
    grep -oE -- '(^|[^-a-zA-Z])--?[a-z][-a-z]*' "$work/help.txt" | sed -E 's/^[^-]//'
} | sort -u | while read -r word; do
    grep -qF -- "$word" "$work/kio-cli.txt" || echo "$word"
done >"$work/missing"
[ ! -s "$work/missing" ] || fail "kio-cli(1) lacks from --help: $(tr '\n' ' ' <"$work/missing")"
zcat "$root/usr/share/doc/kio/changelog.gz" | head -1 | grep -q "^kio ($version) " || fail "changelog"
head -1 "$root/usr/share/doc/kio/copyright" |
    grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "copyright is not machine-readable"

# Icons: each PNG as large as its folder says.
for s in "${sizes[@]}"; do
    for png in "$root/usr/share/icons/hicolor/${s}x${s}"/*/*.png; do
        dims="$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3 * 256 + $4 "x" $7 * 256 + $8}')"
        [ "$dims" = "${s}x${s}" ] || fail "$png is $dims"
    done
done

# Desktop entry and AppStream data as the desktop's tools read them.
desktop-file-validate "$root/usr/share/applications/kio.desktop" || fail "desktop-file-validate"
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --explain "$root/usr/share/metainfo/example.velstra.kio.metainfo.xml" >"$work/as.log" 2>&1 ||
        fail "appstreamcli validate: $(cat "$work/as.log")"
fi

# lintian: no error and no warning (its notes are printed for the record).
lintian --tag-display-limit 0 --display-info "$deb" >"$work/lintian.log" 2>&1 || true
cat "$work/lintian.log"
grep -E '^[EW]: ' "$work/lintian.log" && fail "lintian reports errors or warnings"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "package checks passed"
