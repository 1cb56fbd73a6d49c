#!/usr/bin/env bash
# Checks the package list against a bare Debian 12: makes a minimal system with debootstrap,
# copies this checkout's tracked files into it, and there installs the packages and configures the
# build (with --build also builds and runs the tests). What this machine has installed cannot hide
# a missing package that way. Needs root and a network; takes a few minutes.
# Usage: check-bare-debian.sh [--build] [FOLDER]   (FOLDER: where the system goes; default a temporary one)
# JOBS sets how many compile jobs the build runs (default: all cores).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=0
jobs=${JOBS:-$(nproc)}
[ "${1:-}" = "--build" ] && { build=1; shift; }
root=${1:-$(mktemp -d /tmp/bare-debian.XXXXXX)}
export DEBIAN_FRONTEND=noninteractive
command -v debootstrap >/dev/null || apt-get install -y -q --no-install-recommends debootstrap
[ -x "$root/usr/bin/apt-get" ] || debootstrap --variant=minbase bookworm "$root" http://deb.debian.org/debian
cp /etc/resolv.conf "$root/etc/resolv.conf"
# The host's certificates too, for a network that re-signs TLS: npm fetches the model validator.
mkdir -p "$root/etc/ssl"
[ -f /etc/ssl/certs/ca-certificates.crt ] && cp /etc/ssl/certs/ca-certificates.crt "$root/etc/ssl/host-ca.crt"
rm -rf "$root/src" && mkdir -p "$root/src"
git -C "$repo" archive HEAD | tar -x -C "$root/src"
mount --bind /proc "$root/proc"
trap 'umount "$root/proc"' EXIT
steps="export NODE_EXTRA_CA_CERTS=/etc/ssl/host-ca.crt; cd /src && apt-get update -q && Tools/Setup/install-packages.sh --tests && cmake --preset release"
[ "$build" = 1 ] && steps="$steps && cmake --build --preset release -j$jobs && ctest --preset release -j$jobs"
chroot "$root" /bin/bash -c "$steps"
echo "bare Debian 12: the package list is complete (system in $root)"
