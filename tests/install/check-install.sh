#!/usr/bin/env bash
# Installs the build into a fresh prefix twice and checks what lands there:
# the program's folder, the links on the path, valid desktop entries, and
# settings that a second install leaves alone.
set -euo pipefail
build=$1
defaults=$2 # the settings file the program is installed with
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" > /dev/null
folder="$prefix/lib/quizhall"
for f in quizhall quizhall-editor quest1.dat quest2.dat quest3.dat quest4.dat quest5.dat doorlock.wav qh.ini; do
    [ -f "$folder/$f" ] || { echo "missing: lib/quizhall/$f"; exit 1; }
done
for program in quizhall quizhall-editor; do
    [ "$(readlink -f "$prefix/bin/$program")" = "$(readlink -f "$folder/$program")" ] \
        || { echo "bin/$program does not lead to the program's folder"; exit 1; }
done
cmp -s "$defaults" "$folder/qh.ini" \
    || { echo "qh.ini is not as installed with the program"; exit 1; }
desktop-file-validate "$prefix/share/applications/quizhall.desktop"
[ -f "$prefix/share/icons/hicolor/scalable/apps/quizhall.svg" ] || { echo "missing: the icon"; exit 1; }
desktop-file-validate "$prefix/share/applications/io.github.quizhall.Quizhall.Editor.desktop"
[ -f "$prefix/share/icons/hicolor/scalable/apps/io.github.quizhall.Quizhall.Editor.svg" ] \
    || { echo "missing: the editor's icon"; exit 1; }

printf 'Sound = False\r\nLevel = 160\r\n' > "$folder/qh.ini"
cmake --install "$build" --prefix "$prefix" > /dev/null
printf 'Sound = False\r\nLevel = 160\r\n' | cmp -s - "$folder/qh.ini" \
    || { echo "a second install replaced the player's settings"; exit 1; }
echo "install layout as expected"
