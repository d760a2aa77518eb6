#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the demo need. Safe to run again:
# it installs only what is missing. Needs root (or sudo) when something is missing.
set -euo pipefail

packages=(build-essential cmake pkg-config libace-dev libomniorb4-dev omniidl
          omniorb-nameserver libgtest-dev libgmock-dev libbenchmark-dev python3
          libssl-dev openssl clang libclang-rt-14-dev
          libsqlite3-dev sqlite3 libtomlplusplus-dev libcpp-httplib-dev libnats-dev nats-server
          nftables iproute2 clang-format)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "installing: ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
