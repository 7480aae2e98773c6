#!/usr/bin/env bash
# Builds the fuzz preset and runs every target for a fixed number of
# executions from its committed corpus (CI calls it). New inputs go to a
# scratch folder, never into fuzz/corpus; crashes, leaks and sanitizer
# reports leave their input in build/fuzz/artefacts/ and make the script
# fail after every target has run.
#
#   fuzz/run.sh                  # every target, FUZZ_RUNS executions each
#   fuzz/run.sh Json Options     # only these
#   FUZZ_RUNS=200000 FUZZ_SEED=7 fuzz/run.sh
set -uo pipefail
cd "$(dirname "$0")/.."

executions=${FUZZ_RUNS:-20000}
graine=${FUZZ_SEED:-1}
jobs=${FUZZ_JOBS:-6}

bash scripts/setup.sh || exit 1
cmake --preset fuzz >/dev/null || exit 1
cmake --build --preset fuzz -j"$jobs" || exit 1

cibles=("$@")
if [ ${#cibles[@]} -eq 0 ]; then
  cibles=($(sed -n 's/^orbalis_fuzz(\([A-Za-z]*\).*/\1/p' fuzz/CMakeLists.txt))
fi

binaires=build/fuzz/fuzz
artefacts=build/fuzz/artefacts
brouillon=$(mktemp -d)
trap 'rm -rf "$brouillon"' EXIT
mkdir -p "$artefacts"

export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:symbolize=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

echecs=()
for cible in "${cibles[@]}"; do
  exe=$binaires/fuzz_$cible
  mkdir -p "$brouillon/$cible"
  debut=$(date +%s)
  # A target without dictionary entries runs without -dict (libFuzzer refuses an empty one).
  dictionnaire=()
  [ -s "$binaires/fuzz_$cible.dict" ] && dictionnaire=(-dict="$binaires/fuzz_$cible.dict")
  "$exe" -runs="$executions" -seed="$graine" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    "${dictionnaire[@]}" -artifact_prefix="$artefacts/$cible-" -print_final_stats=1 \
    "$brouillon/$cible" "fuzz/corpus/$cible" >"$brouillon/$cible.log" 2>&1
  rc=$?
  duree=$(( $(date +%s) - debut ))
  if [ $rc -eq 0 ]; then
    echo "fuzz: $cible correct ($executions exécutions, ${duree} s)"
  else
    echo "fuzz: $cible ÉCHEC (code $rc, ${duree} s) :"
    grep -E -A40 "ERROR:|ECHEC|runtime error|deadly signal|Test unit written" "$brouillon/$cible.log" | head -60
    echecs+=("$cible")
  fi
done

if [ ${#echecs[@]} -gt 0 ]; then
  echo "fuzz: en échec : ${echecs[*]} (entrées dans $artefacts/)"
  exit 1
fi
echo "fuzz: toutes les cibles sont correctes"
