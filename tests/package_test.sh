#!/bin/sh
# `make package` as a test: the Release game built in a folder of its own
# becomes pomrin_VERSION_ARCH.deb, whose fields, dependencies and files are
# what apt and a desktop need, whose program is the optimised one, and in
# which lintian finds no error. Nothing is installed on the machine.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR VERSION DESKTOP_ID
source=$1 build=$2 version=$3 id=$4
fail() { echo "FAIL: $*"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$source" --preset release -B "$build" >"$work/log" 2>&1 || { cat "$work/log"; fail "configure"; }
nice -n 5 cmake --build "$build" -j 2 --target package >"$work/log" 2>&1 || { cat "$work/log"; fail "cmake --build --target package"; }
deb=$build/pomrin_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $deb"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = pomrin ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] && [ -n "$(field Description)" ] || fail "no maintainer or description"
# The faces the screens are drawn in, and what dpkg-shlibdeps finds.
for dependency in fonts-ipafont-gothic fonts-ipafont-mincho libqt6widgets6 libqt6svg6 libc6 libstdc++6; do
    field Depends | tr ',' '\n' | grep -q "^ *$dependency\( \|$\)" || fail "Depends lacks $dependency: $(field Depends)"
done

dpkg-deb -x "$deb" "$work/root" || fail "dpkg-deb -x"
for file in usr/games/pomrin usr/share/applications/$id.desktop usr/share/icons/hicolor/scalable/apps/$id.svg \
            usr/share/metainfo/$id.metainfo.xml usr/share/doc/pomrin/copyright usr/share/doc/pomrin/changelog.gz \
            usr/share/man/man6/pomrin.6.gz; do
    [ -f "$work/root/$file" ] || fail "not in the package: $file"
done
[ "$(dpkg-deb -c "$deb" | awk '{ print $2 }' | sort -u)" = root/root ] || fail "files not owned by root"
[ "$("$work/root/usr/games/pomrin" --version)" = "pomrin $version" ] || fail "the packaged program does not run"
grep -q __asan_init "$work/root/usr/games/pomrin" && fail "the packaged program is the sanitizer build"
desktop-file-validate "$work/root/usr/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$work/root/usr/share/metainfo/$id.metainfo.xml" >/dev/null || fail "AppStream file"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$work/root/usr/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream file names no licence"
# Every screenshot it lists is one the game made and the tree holds.
shots=$(sed -n 's|.*<image>.*/dist/screenshots/\([^<]*\)</image>.*|\1|p' "$work/root/usr/share/metainfo/$id.metainfo.xml")
[ -n "$shots" ] || fail "the AppStream file lists no screenshot"
for shot in $shots; do
    [ "$(head -c 8 "$source/dist/screenshots/$shot" | od -An -tx1 | tr -d ' ')" = 89504e470d0a1a0a ] ||
        fail "the listed screenshot $shot is not a PNG in dist/screenshots"
done

lintian --fail-on error "$deb" >"$work/lintian" 2>&1 || { cat "$work/lintian"; fail "lintian"; }
echo ok
