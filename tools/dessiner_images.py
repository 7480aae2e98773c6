#!/usr/bin/env python3
"""Draws the toolkit's pictures and cursors into a resource bundle.

    dessiner_images.py SORTIE
        writes SORTIE/PNG/<name>.png, SORTIE/CURSOR/<name>.cur and
        SORTIE/images_affichage.qrc (prefix /ressources)

The drawings are plain: coloured shapes that tell the pictures apart.
Button strips hold six states side by side (normal, disabled, pressed,
down, hot, down and hot). Files are written only when their bytes change.
Python 3 standard library only.
"""

from __future__ import annotations

import struct
import sys
import zlib
from pathlib import Path

Pixel = tuple[int, int, int, int]


class Image:
    def __init__(self, largeur: int, hauteur: int, fond: Pixel = (0, 0, 0, 0)):
        self.largeur = largeur
        self.hauteur = hauteur
        self.pixels = [[fond] * largeur for _ in range(hauteur)]

    def point(self, x: int, y: int, c: Pixel) -> None:
        if 0 <= x < self.largeur and 0 <= y < self.hauteur:
            self.pixels[y][x] = c

    def rectangle(self, x0: int, y0: int, x1: int, y1: int, c: Pixel) -> None:
        for y in range(y0, y1):
            for x in range(x0, x1):
                self.point(x, y, c)

    def cadre(self, x0: int, y0: int, x1: int, y1: int, c: Pixel) -> None:
        for x in range(x0, x1):
            self.point(x, y0, c)
            self.point(x, y1 - 1, c)
        for y in range(y0, y1):
            self.point(x0, y, c)
            self.point(x1 - 1, y, c)

    def disque(self, cx: float, cy: float, r: float, c: Pixel) -> None:
        for y in range(self.hauteur):
            for x in range(self.largeur):
                if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r:
                    self.point(x, y, c)

    def ligne(self, x0: int, y0: int, x1: int, y1: int, c: Pixel, epaisseur: int = 1) -> None:
        n = max(abs(x1 - x0), abs(y1 - y0), 1)
        for i in range(n + 1):
            x = round(x0 + (x1 - x0) * i / n)
            y = round(y0 + (y1 - y0) * i / n)
            for dx in range(epaisseur):
                for dy in range(epaisseur):
                    self.point(x + dx, y + dy, c)

    def coller(self, autre: "Image", x0: int, y0: int) -> None:
        for y in range(autre.hauteur):
            for x in range(autre.largeur):
                if autre.pixels[y][x][3]:
                    self.point(x0 + x, y0 + y, autre.pixels[y][x])

    def png(self) -> bytes:
        brut = b"".join(b"\0" + b"".join(bytes(p) for p in ligne) for ligne in self.pixels)

        def bloc(genre: bytes, donnees: bytes) -> bytes:
            return struct.pack(">I", len(donnees)) + genre + donnees + struct.pack(
                ">I", zlib.crc32(genre + donnees) & 0xFFFFFFFF)

        entete = struct.pack(">IIBBBBB", self.largeur, self.hauteur, 8, 6, 0, 0, 0)
        return (b"\x89PNG\r\n\x1a\n" + bloc(b"IHDR", entete) + bloc(b"IDAT", zlib.compress(brut, 9))
                + bloc(b"IEND", b""))

    def cur(self, chaud_x: int, chaud_y: int) -> bytes:
        """A cursor file with one 32-bit entry and its hot spot."""
        w, h = self.largeur, self.hauteur
        dib = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 32, 0, 0, 0, 0, 0, 0)
        for y in reversed(range(h)):
            dib += b"".join(bytes((b, g, r, a)) for (r, g, b, a) in self.pixels[y])
        ligne_masque = ((w + 31) // 32) * 4
        for y in reversed(range(h)):
            bits = bytearray(ligne_masque)
            for x in range(w):
                if self.pixels[y][x][3] == 0:
                    bits[x // 8] |= 0x80 >> (x % 8)
            dib += bytes(bits)
        entete = struct.pack("<HHH", 0, 2, 1)
        entree = struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, chaud_x, chaud_y, len(dib), 6 + 16)
        return entete + entree + dib


NOIR = (0, 0, 0, 255)
BLANC = (255, 255, 255, 255)
GRIS = (128, 128, 128, 255)
GRIS_CLAIR = (200, 200, 200, 255)
ROUGE = (210, 40, 40, 255)
VERT = (40, 160, 60, 255)
BLEU = (50, 100, 200, 255)
ORANGE = (240, 140, 20, 255)

# Colours of the six states behind a button's symbol.
FONDS_ETATS = [(0, 0, 0, 0), (0, 0, 0, 0), (180, 200, 230, 255), (150, 180, 220, 255), (215, 228, 245, 255),
               (130, 165, 215, 255)]


def symbole(nom: str, taille: int, c: Pixel) -> Image:
    """A small symbol per picture name."""
    i = Image(taille, taille)
    m = taille // 2
    f = taille - 4
    if nom in ("CroixFermeture", "PoubellePourListe"):
        i.ligne(3, 3, f, f, c, 2)
        i.ligne(f, 3, 3, f, c, 2)
    elif nom in ("PlusPourListe", "DeployerPourListe", "AJOUTLISTECREATION"):
        i.rectangle(m - 1, 3, m + 1, taille - 3, c)
        i.rectangle(3, m - 1, taille - 3, m + 1, c)
    elif nom in ("MonsieurFiche",):
        i.disque(m, m, m - 2, c)
        i.rectangle(m - 1, m - 4, m + 1, m + 2, BLANC)
        i.rectangle(m - 1, m + 3, m + 1, m + 5, BLANC)
    elif nom in ("AfficherMotDePasse",):
        i.disque(m, m, m - 3, c)
        i.disque(m, m, 2, BLANC)
    elif nom in ("RecherchePourListe",):
        i.disque(m - 2, m - 2, m - 4, c)
        i.disque(m - 2, m - 2, m - 6, (0, 0, 0, 0))
        i.ligne(m + 1, m + 1, f, f, c, 2)
    elif nom in ("Sigma", "CumulerListe", "CumulSans"):
        i.ligne(4, 4, f, 4, c, 2)
        i.ligne(4, 4, m, m, c, 2)
        i.ligne(m, m, 4, f, c, 2)
        i.ligne(4, f, f, f, c, 2)
    elif nom in ("FlecheVersLeHautPourListe",):
        i.ligne(m, 3, m, f, c, 2)
        i.ligne(m, 3, 4, m, c, 2)
        i.ligne(m, 3, f, m, c, 2)
    else:
        i.rectangle(3, 3, taille - 3, taille - 3, c)
        i.cadre(3, 3, taille - 3, taille - 3, NOIR)
    return i


def bande(nom: str, cote: int = 20) -> Image:
    b = Image(6 * cote, cote)
    for etat, fond in enumerate(FONDS_ETATS):
        x0 = etat * cote
        if fond[3]:
            b.rectangle(x0 + 1, 1, x0 + cote - 1, cote - 1, fond)
            b.cadre(x0 + 1, 1, x0 + cote - 1, cote - 1, BLEU)
        b.coller(symbole(nom, cote, GRIS_CLAIR if etat == 1 else BLEU), x0, 0)
    return b


def coche(couleur: Pixel, croix: bool) -> Image:
    i = Image(16, 16)
    if croix:
        i.ligne(3, 3, 12, 12, couleur, 2)
        i.ligne(12, 3, 3, 12, couleur, 2)
    else:
        i.ligne(2, 8, 6, 12, couleur, 2)
        i.ligne(6, 12, 13, 3, couleur, 2)
    return i


def icone(taille: int, couleur: Pixel, texte_barre: bool) -> Image:
    i = Image(taille, taille)
    i.disque(taille / 2, taille / 2, taille / 2 - 1, couleur)
    if texte_barre:
        m = taille // 2
        i.rectangle(m - taille // 16, taille // 4, m + taille // 16, taille * 5 // 8, BLANC)
        i.rectangle(m - taille // 16, taille * 11 // 16, m + taille // 16, taille * 13 // 16, BLANC)
    return i


BANDES = ["MonsieurFiche", "CroixFermeture", "AfficherMotDePasse", "ClefPourListe", "CrayonPourListe",
          "PoubellePourListe", "PlusPourListe", "PourCentPourListe", "DeployerPourListe", "CumulerListe",
          "CopierPourListe", "RecherchePourListe"]

CURSEURS = ["CurseurDoubleClic", "CurseurClicDroit", "CurseurFlecheAvecPoigneeVersLeBas",
            "CurseurFlecheAvecPoigneeVersLeHaut", "CurseurFlecheAvecPoigneeDoubleVerticale",
            "CurseurFlecheAvecPoigneeVersLaDroite", "CurseurFlecheAvecPoigneeVersLaGauche",
            "CurseurFlecheAvecPoigneeDoubleHorizontale", "CurDeplacerFichier", "CurRangerFichier",
            "CurDetruireFichier", "CurseurAbsence", "CurseurRetard", "CurseurEclusion", "CurseurSensInterdit",
            "CurseurPinceau", "CurseurPinceauBleu", "CurseurPinceauMagenta", "CurseurPinceauViolet",
            "CurseurPinceauBleuClair", "CurseurPinceauOrange", "CurseurPinceauRouge", "CurseurPinceauVert",
            "CurseurCliclong", "CurseurMainOuverte", "CurseurCreationCours", "CurseurInfirmerie", "CurseurClic",
            "CurseurPinceauGris", "CurseurAssistantActive", "CurseurPeriodeCloturee", "CurseurPinceauBlanc",
            "CurseurCtrl+Clic", "CurseurInclureDans", "CurseurDeplacerIci", "CurseurCalcul2",
            "CurseurDevoirCloture", "CurseurSilhouetteEleve", "CurseurAppelVerrouille", "CurseurSeuil"]

COULEURS_PINCEAUX = {"Bleu": (40, 80, 220, 255), "Magenta": (220, 0, 220, 255), "Violet": (130, 40, 180, 255),
                     "BleuClair": (120, 190, 250, 255), "Orange": ORANGE, "Rouge": ROUGE, "Vert": VERT,
                     "Gris": GRIS, "Blanc": BLANC}


def curseur(nom: str) -> tuple[Image, int, int]:
    """A 32 x 32 arrow whose tip is the hot spot, with a mark per cursor."""
    i = Image(32, 32)
    for y in range(17):
        for x in range(y // 2 + 1):
            i.point(x, y, NOIR if x == 0 or x == y // 2 or y == 16 else BLANC)
    if nom.startswith("CurseurPinceau"):
        couleur = COULEURS_PINCEAUX.get(nom[len("CurseurPinceau"):], GRIS)
        i.rectangle(14, 14, 28, 22, couleur)
        i.cadre(14, 14, 28, 22, NOIR)
    else:
        # A mark that tells the cursors apart: a bar code of the name.
        code = zlib.crc32(nom.encode("utf-8"))
        for k in range(8):
            if code >> k & 1:
                i.rectangle(14 + k * 2, 18, 15 + k * 2, 28, NOIR)
        i.cadre(13, 17, 31, 29, NOIR)
    return i, 0, 0


def images() -> dict[str, bytes]:
    fichiers: dict[str, bytes] = {}
    for nom in BANDES:
        fichiers[f"PNG/{nom}.png"] = bande(nom).png()
    fichiers["PNG/CocheVerte.png"] = coche(VERT, False).png()
    fichiers["PNG/CocheGrise.png"] = coche(GRIS, False).png()
    fichiers["PNG/CocheCroixRouge.png"] = coche(ROUGE, True).png()
    fichiers["PNG/CocheCroixGrise.png"] = coche(GRIS, True).png()
    for nom in ["Sigma", "CumulSans", "FlecheVersLeHautPourListe", "AJOUTLISTECREATION"]:
        fichiers[f"PNG/{nom}.png"] = symbole(nom, 16, BLEU).png()
    fichiers["PNG/FenetreIconePourMessageInfo.png"] = icone(32, BLEU, True).png()
    fichiers["PNG/FenetreIconePourMessageAlerte.png"] = icone(32, ORANGE, True).png()
    fichiers["PNG/IconeClient64.png"] = icone(64, BLEU, False).png()
    fichiers["PNG/LogoCalvernFairePatienter.png"] = icone(64, VERT, False).png()
    jauge = Image(200, 12)
    for x in range(200):
        t = abs((x % 40) - 20) / 20
        jauge.rectangle(x, 0, x + 1, 12, (int(60 + 100 * t), int(140 + 80 * t), 240, 255))
    fichiers["PNG/ImageJaugeInfinie.png"] = jauge.png()
    for nom in CURSEURS:
        image, x, y = curseur(nom)
        fichiers[f"CURSOR/{nom}.cur"] = image.cur(x, y)
    return fichiers


def ecrire_si_change(chemin: Path, octets: bytes) -> None:
    if chemin.exists() and chemin.read_bytes() == octets:
        return
    chemin.parent.mkdir(parents=True, exist_ok=True)
    chemin.write_bytes(octets)


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    sortie = Path(sys.argv[1])
    fichiers = images()
    for nom, octets in fichiers.items():
        ecrire_si_change(sortie / nom, octets)
    lignes = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/ressources">']
    lignes += [f'  <file alias="{nom}">{nom}</file>' for nom in sorted(fichiers)]
    lignes += ["</qresource>", "</RCC>", ""]
    ecrire_si_change(sortie / "images_affichage.qrc", "\n".join(lignes).encode("utf-8"))
    return 0


if __name__ == "__main__":
    sys.exit(main())
