#!/usr/bin/env bash
# Installs the Debian package with apt into a clean Debian 12 root made by
# debootstrap, then starts the game there as an ordinary user: from the
# installed desktop entry's command, reading the program's folder, and
# reading the player's own settings file once there is one. Needs root and
# the package archive that this machine's apt uses.
set -euo pipefail
build=$1
app_id=$2
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
fail() { echo "$*"; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "debootstrap and chroot need root"

# the archive this machine's apt reads Debian 12 from
mirror=$(apt-cache policy | awk '$3 == "bookworm/main" && $2 ~ /^https?:/ { print $2; exit }')
[ -n "$mirror" ] || fail "apt knows no archive for bookworm/main"

work=$(mktemp -d)
root="$work/root"
mounted=()
finish() {
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount "${mounted[i]}" || true; done
    rm -rf --one-file-system "$work"
}
trap finish EXIT

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/packages" > "$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack failed"; }
deb=$(ls "$work"/packages/quizhall_*.deb)

# downloads are kept in the build folder, so a second run is quicker
cache="$build/clean-root-cache"
mkdir -p "$cache/debootstrap" "$cache/apt"
debootstrap --variant=minbase --cache-dir="$cache/debootstrap" bookworm "$root" "$mirror" > "$work/debootstrap.log" 2>&1 \
    || { tail -n 30 "$work/debootstrap.log"; fail "debootstrap failed"; }
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount --bind "$cache/apt" "$root/var/cache/apt/archives"
mounted+=("$root/var/cache/apt/archives")
cp "$deb" "$root/tmp/quizhall.deb"
{
    chroot "$root" apt-get update -q
    DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -y -q --no-install-recommends /tmp/quizhall.deb
} > "$work/apt.log" 2>&1 || { tail -n 30 "$work/apt.log"; fail "apt could not install the package"; }

# the game's entry (the editor has its own): its own command, before its actions'
entry="$root/usr/share/applications/$app_id.desktop"
exec_line=$(sed -n '0,/^Exec=/s/^Exec=//p' "$entry")
chroot "$root" useradd --create-home player
as_player() {
    chroot --userspec=player:player "$root" /bin/sh -c \
        "exec env -i HOME=/home/player PATH=/usr/local/bin:/usr/bin:/bin:/usr/games DISPLAY=\"\$DISPLAY\" $*"
}
as_player quizhall --version | grep -q '^quizhall [0-9]' || fail "the installed game gives no version"

# the private X server's socket, seen from inside the root
mkdir -p /tmp/.X11-unix "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
mounted+=("$root/tmp/.X11-unix")

export -f as_player
export root
# the program's folder belongs to root: the game reads its qh.ini there ...
bash "$here/start-game.sh" bash -c "as_player $exec_line"
# the entry's action plays the family bank
family_line=$(sed -n '/^\[Desktop Action family\]/,$ s/^Exec=//p' "$entry")
[ -n "$family_line" ] || fail "the desktop entry has no family action"
bash "$here/start-game.sh" bash -c "as_player $family_line"
# ... until the player has a file of their own, which it then reads
own=/home/player/.config/quizhall/qh.ini
as_player mkdir -p /home/player/.config/quizhall
printf 'Sound = False\r\n' > "$root$own"
chroot "$root" chown player:player "$own"
bash "$here/start-game.sh" --fails-naming "$own" bash -c "as_player $exec_line"
echo "installed into a clean root and played there"
