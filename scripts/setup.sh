#!/usr/bin/env bash
# Installs the Debian 12 packages the build needs. Idempotent; quiet when all is there.
set -euo pipefail
paquets=(
  build-essential cmake ninja-build ccache mold pkg-config python3 mypy
  qt6-base-dev libicu-dev zlib1g-dev libxml2-dev nlohmann-json3-dev libpcre2-dev
  libssl-dev libzip-dev libcurl4-openssl-dev libproxy-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-liberation2 fonts-crosextra-carlito
  clang libclang-rt-14-dev llvm
)
manquants=()
for p in "${paquets[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || manquants+=("$p")
done
[ ${#manquants[@]} -eq 0 ] && exit 0
echo "setup: installation de ${manquants[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${manquants[@]}" >/dev/null
