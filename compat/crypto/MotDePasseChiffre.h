#pragma once
// Passwords held scrambled, as logins are (LoginChiffre.h), compared
// exactly by default: mode 0, except for passwords read from a legacy block
// (mode 1).

#include "compat/crypto/ChiffrementValeur.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"

#include <QByteArray>
#include <QString>

#include <array>

// The legacy block: the key, then 12 UTF-16 code units.
struct TypeMotDePasseChiffreV1
{
    std::array<Cardinal, 7> Mots{};
};

struct TypeMotDePasseChiffre
{
    TBytes FValeurChiffree;
    Cardinal FModeComparaison = 0;

    static TypeMotDePasseChiffre Create(const QString& AValeur);
    static TypeMotDePasseChiffre CreateHexa(const QString& AValeurHexa);
    // Mode 1, as logins.
    static TypeMotDePasseChiffre CreateV1(const TypeMotDePasseChiffreV1& AMotDePasse);

    // Trimmed, enciphered, mode 0.
    void AffecterValeur(const QString& AValeur);
    QString GetValeur() const;
    QString GetValeurHexa() const;
    QString GetValeurNormalisee() const;

    static Integer Comparer(const TypeMotDePasseChiffre& AGauche, const TypeMotDePasseChiffre& ADroite);
    bool MemeValeurQue(const TypeMotDePasseChiffre& AMotDePasse) const;
    // The clear password against the trimmed text, with the value's own mode.
    bool MemeValeurQue(const QString& AMotDePasseEnClair) const;
};
CV_ENREGISTREMENT(TypeMotDePasseChiffre, FValeurChiffree, FModeComparaison)
