#pragma once
// The addresses of a published server, built from its publication settings.

#include "admin/Types_BaseUtilisateurs.decl.h"

#include <QString>

// The prefix the server listens on: "http://+:80/" for every address on
// port 80 without root.
QString UrlEcoute(const TypeParametresPublication& AParametres);
// The server's URL by the host machine's name; empty without a name.
QString UrlLocale(const TypeParametresPublication& AParametres);
// The public address when there is one, else the local URL.
QString UrlPublique(const TypeParametresPublication& AParametres);
// The host of the public address; the machine's name without one, empty
// when the public address is no URL.
QString HotePublic(const TypeParametresPublication& AParametres);
