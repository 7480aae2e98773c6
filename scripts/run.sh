#!/usr/bin/env bash
# Sets up and builds, then starts the stand-in data server on a free loopback
# port with a temporary data folder, and the client against it. The
# supervisor's demonstration password is ORBALIS_SERVEUR_MOT_DE_PASSE, drawn
# at random when unset. The server stops when the client exits.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset dev >/dev/null
cmake --build --preset dev -j "$(nproc)" --target orbalis-serveur orbalis

if [ -z "${ORBALIS_SERVEUR_MOT_DE_PASSE:-}" ]; then
  ORBALIS_SERVEUR_MOT_DE_PASSE="$(python3 -c 'import secrets; print(secrets.token_urlsafe(12))')"
fi
export ORBALIS_SERVEUR_MOT_DE_PASSE

dossier="$(mktemp -d)"
serveur=""
client=""
arreter() {
  if [ -n "$client" ] && kill -0 "$client" 2>/dev/null; then
    kill "$client" 2>/dev/null || true
    wait "$client" 2>/dev/null || true
  fi
  if [ -n "$serveur" ] && kill -0 "$serveur" 2>/dev/null; then
    kill "$serveur" 2>/dev/null || true
    wait "$serveur" 2>/dev/null || true
  fi
  rm -rf "$dossier"
}
trap arreter EXIT
trap 'exit 130' INT TERM

# Port 0: the system chooses a free port, which the server prints.
build/dev/orbalis-serveur --port 0 --ecoute 127.0.0.1 --donnees "$dossier/donnees" >"$dossier/serveur.log" 2>&1 &
serveur=$!
port=""
for _ in $(seq 1 100); do
  port="$(sed -n 's/^orbalis-serveur à l.écoute sur 127\.0\.0\.1:\([0-9]*\)$/\1/p' "$dossier/serveur.log")"
  [ -n "$port" ] && break
  kill -0 "$serveur" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$port" ]; then
  echo "run: le serveur n'a pas démarré" >&2
  cat "$dossier/serveur.log" >&2
  exit 1
fi

echo "Serveur de démonstration sur 127.0.0.1:$port"
echo "Login de démonstration : SPR"
echo "Mot de passe de démonstration : $ORBALIS_SERVEUR_MOT_DE_PASSE"
# In the background, so that a signal to this script reaches its trap at once.
ORBALIS_LOGIN=SPR ORBALIS_MOT_DE_PASSE="$ORBALIS_SERVEUR_MOT_DE_PASSE" \
  build/dev/orbalis -Adresse 127.0.0.1 -PortTcp "$port" &
client=$!
code=0
wait "$client" || code=$?
client=""
exit "$code"
