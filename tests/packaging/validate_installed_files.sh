#!/bin/sh
# Installs the build into a scratch prefix and checks the desktop entry and
# the AppStream metadata there with the desktops' own validators, and that
# the copyright file and the metadata name the licence.
# Usage: validate_installed_files.sh BUILD_DIR APP_ID
set -eu
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
test -x "$prefix/bin/volterna"
test -s "$prefix/share/icons/hicolor/scalable/apps/$id.svg"
desktop-file-validate "$prefix/share/applications/$id.desktop"
appstreamcli validate --no-net --explain "$prefix/share/metainfo/$id.metainfo.xml"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix/share/metainfo/$id.metainfo.xml"
grep -q '^License: GPL-3.0-or-later$' "$prefix/share/doc/volterna/copyright"
