#!/usr/bin/env bash
# scripts/install-deps on a machine where packages are missing, with stand-ins
# for dpkg-query and apt-get on the path and no sudo: as an ordinary user it
# names the command to run as root and exits 77; as root it installs only the
# missing packages, waiting for the package lock.
#   install-deps-test.sh <project folder>
set -uo pipefail
root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

bin="$work/bin"
mkdir -p "$bin"
# Every package is installed but cmake and python3.
cat >"$bin/dpkg-query" <<'SH'
#!/bin/sh
for last; do :; done
case $last in cmake|python3) exit 1 ;; esac
printf 'install ok installed'
SH
cat >"$bin/apt-get" <<'SH'
#!/bin/sh
echo "apt-get $*" >>"$APT_LOG"
SH
# id answers as an ordinary user or as root.
cat >"$bin/id" <<'SH'
#!/bin/sh
echo "$FAKE_UID"
SH
chmod +x "$bin"/*
# Only the stand-ins and the basic tools, so no sudo is found.
for tool in bash sh grep cat env; do ln -s "$(command -v $tool)" "$bin/$tool"; done
run() { env -i PATH="$bin" APT_LOG="$work/apt.log" FAKE_UID="$1" bash "$root/scripts/install-deps" >"$work/out" 2>&1; }

run 1000
status=$?
[ "$status" -eq 77 ] || fail "as a user without sudo: exit $status, not 77: $(cat "$work/out")"
grep -q "missing: cmake python3" "$work/out" || fail "the missing packages are not named: $(cat "$work/out")"
grep -q "su -c 'apt-get update && apt-get install .*cmake python3'" "$work/out" ||
  fail "no command to run as root: $(cat "$work/out")"
[ ! -e "$work/apt.log" ] || fail "apt-get ran without the right to"

run 0
status=$?
[ "$status" -eq 0 ] || fail "as root: exit $status: $(cat "$work/out")"
grep -q "install .*DPkg::Lock::Timeout=[0-9]* cmake python3$" "$work/apt.log" ||
  fail "not an install of just the missing packages, waiting for the lock: $(cat "$work/apt.log")"
grep -q "upgrade" "$work/apt.log" && fail "upgraded: $(cat "$work/apt.log")"
echo "ok"
