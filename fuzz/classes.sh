#!/usr/bin/env bash
# Rewrites fuzz/Classes.inc from the class declarations of the libraries.
# The targets keep only the names the meta-information registry knows.
set -euo pipefail
cd "$(dirname "$0")/.."
{
  echo "// Names of the classes of the core that a stream may name, one macro call"
  echo "// each; regenerate with fuzz/classes.sh after adding classes."
  grep -rhoE "CV_(CLASSE|EXCEPTION|PARAMETRE_TYPE)\((T|E)[A-Za-z0-9_]+," core model compat |
    sed -E 's/CV_(CLASSE|EXCEPTION|PARAMETRE_TYPE)\(//; s/,//' | sort -u | sed 's/.*/CV_CLASSE_FUZZ(&)/'
} > fuzz/Classes.inc
