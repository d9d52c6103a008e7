#!/usr/bin/env bash
# Checks the QML without running it. The game puts its module "Yunjie" together at run time, so this describes the
# same module to qmllint: the shared parts, and the bridge's types as their headers declare them.
# It cannot see the names of controls, actions and pictures, which are strings: the window tests load those.
set -euo pipefail
cd "$(dirname "$0")/../src/host"
qt() { "$(qmake6 -query "QT_INSTALL_$1")/$2" "${@:3}"; }
imports=$(mktemp -d)
trap 'rm -rf "$imports"' EXIT
module=$imports/Yunjie
mkdir "$module"

for header in $(grep -l Q_OBJECT ./*.h); do
    qt LIBEXECS moc -I .. $(pkg-config --cflags-only-I Qt6Quick) --output-json "$header" -o "$imports/$header.moc"
done
qt LIBEXECS moc --collect-json "$imports"/*.json -o "$imports/types"
qt LIBEXECS qmltyperegistrar --import-name Yunjie --major-version 1 --generate-qmltypes "$module/bridge.qmltypes" \
    --foreign-types "$(qmake6 -query QT_INSTALL_LIBS)/metatypes/qt6core_none_metatypes.json" \
    -o /dev/null "$imports/types"

cp qml/parts/*.qml "$module"
{
    printf '%s\n' 'module Yunjie' 'typeinfo bridge.qmltypes' 'depends QtQuick'
    for part in qml/parts/*.qml; do
        ! grep -q '^pragma Singleton' "$part" || printf 'singleton '
        echo "$(basename "$part" .qml) 1.0 $(basename "$part")"
    done
} >"$module/qmldir"

find qml -name '*.qml' -not -path 'qml/parts/*' -print0 |
    xargs -0 "$(qmake6 -query QT_INSTALL_BINS)/qmllint" -I "$imports" "$module"/*.qml
