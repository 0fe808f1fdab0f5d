#!/bin/sh
# `cmake --install` into an empty folder leaves the program, its icon, its
# desktop entry and its AppStream file where desktops look for them, and
# both files pass their validators.
cmake=$1 build=$2 id=$3
fail() { echo "FAIL: $*"; exit 1; }
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

"$cmake" --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"
for file in bin/pomrin share/icons/hicolor/scalable/apps/$id.svg share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml; do
    [ -f "$prefix/$file" ] || fail "not installed: $file"
done
desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null || fail "AppStream file"
grep -qx "Icon=$id" "$prefix/share/applications/$id.desktop" || fail "the entry names another icon"
grep -qx "Exec=pomrin" "$prefix/share/applications/$id.desktop" || fail "the entry starts another program"
version=$("$prefix/bin/pomrin" --version) || fail "the installed program does not run"
grep -q "<release version=\"${version#pomrin }\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
    fail "the AppStream file lacks the release $version"
echo ok
