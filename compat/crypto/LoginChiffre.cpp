#include "compat/crypto/LoginChiffre.h"

#include "compat/crypto/MotDePasseChiffre.h"

#include "compat/nls/Nls.h"

#include <openssl/crypto.h>

namespace {

template <class T>
T Chiffre(const QString& AValeur, Cardinal AMode)
{
    T v;
    v.FValeurChiffree = ChiffrerValeurTexte(RognerValeur(AValeur));
    v.FModeComparaison = AMode;
    return v;
}

template <class T>
T DepuisHexa(const QString& AValeurHexa)
{
    T v;
    LireValeurChiffreeHexa(AValeurHexa, v.FValeurChiffree, v.FModeComparaison);
    return v;
}

template <std::size_t N>
QString TexteV1(const std::array<Cardinal, N>& AMots)
{
    std::array<quint8, N * 4> octets{};
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t k = 0; k < 4; ++k)
            octets[4 * i + k] = quint8(AMots[i] >> (8 * k));
    QString texte = LireValeurV1(octets.data(), qsizetype(octets.size()));
    OPENSSL_cleanse(octets.data(), octets.size());
    return texte;
}

} // namespace

// ---------------------------------------------------------------------------
// Logins

TypeLoginChiffre TypeLoginChiffre::Create(const QString& AValeur)
{
    return Chiffre<TypeLoginChiffre>(AValeur, cModeComparaisonSansCasse);
}

TypeLoginChiffre TypeLoginChiffre::CreateHexa(const QString& AValeurHexa)
{
    return DepuisHexa<TypeLoginChiffre>(AValeurHexa);
}

TypeLoginChiffre TypeLoginChiffre::CreateV1(const TypeLoginChiffreV1& ALogin)
{
    return Chiffre<TypeLoginChiffre>(TexteV1(ALogin.Mots), cModeComparaisonSansCasse);
}

void TypeLoginChiffre::AffecterValeur(const QString& AValeur)
{
    *this = Create(AValeur);
}

QString TypeLoginChiffre::GetValeur() const
{
    return DechiffrerValeurTexte(FValeurChiffree);
}

QString TypeLoginChiffre::GetValeurHexa() const
{
    return ValeurChiffreeEnHexa(FValeurChiffree, FModeComparaison);
}

QString TypeLoginChiffre::GetValeurNormalisee() const
{
    return NormaliserSelonMode(GetValeur(), FModeComparaison);
}

Integer TypeLoginChiffre::Comparer(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite)
{
    return ComparerValeursChiffrees(AGauche.FValeurChiffree, ADroite.FValeurChiffree,
                                    AGauche.FModeComparaison | ADroite.FModeComparaison);
}

Integer TypeLoginChiffre::ComparerPourIndex(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite, Cardinal AModeComparaison)
{
    return ComparerValeursChiffrees(AGauche.FValeurChiffree, ADroite.FValeurChiffree, AModeComparaison);
}

bool TypeLoginChiffre::MemeValeurQue(const TypeLoginChiffre& ALogin) const
{
    return Comparer(*this, ALogin) == 0;
}

Integer ComparerLoginsPourTri(const TypeLoginChiffre& AGauche, const TypeLoginChiffre& ADroite)
{
    return TypeLoginChiffre::ComparerPourIndex(AGauche, ADroite, cModeComparaisonSansCasseNiAccents);
}

Integer ComparerLoginsChiffresPourIndex(const void* AGauche, const void* ADroite)
{
    const auto& gauche = *static_cast<const TypeLoginChiffre*>(AGauche);
    const auto& droite = *static_cast<const TypeLoginChiffre*>(ADroite);
    if (gauche.FValeurChiffree.isEmpty() || droite.FValeurChiffree.isEmpty())
        return Integer(!gauche.FValeurChiffree.isEmpty()) - Integer(!droite.FValeurChiffree.isEmpty());
    return TypeLoginChiffre::ComparerPourIndex(gauche, droite, cModeComparaisonSansCasseNiAccents);
}

// ---------------------------------------------------------------------------
// Passwords

TypeMotDePasseChiffre TypeMotDePasseChiffre::Create(const QString& AValeur)
{
    return Chiffre<TypeMotDePasseChiffre>(AValeur, cModeComparaisonExact);
}

TypeMotDePasseChiffre TypeMotDePasseChiffre::CreateHexa(const QString& AValeurHexa)
{
    return DepuisHexa<TypeMotDePasseChiffre>(AValeurHexa);
}

TypeMotDePasseChiffre TypeMotDePasseChiffre::CreateV1(const TypeMotDePasseChiffreV1& AMotDePasse)
{
    return Chiffre<TypeMotDePasseChiffre>(TexteV1(AMotDePasse.Mots), cModeComparaisonSansCasse);
}

void TypeMotDePasseChiffre::AffecterValeur(const QString& AValeur)
{
    *this = Create(AValeur);
}

QString TypeMotDePasseChiffre::GetValeur() const
{
    return DechiffrerValeurTexte(FValeurChiffree);
}

QString TypeMotDePasseChiffre::GetValeurHexa() const
{
    return ValeurChiffreeEnHexa(FValeurChiffree, FModeComparaison);
}

QString TypeMotDePasseChiffre::GetValeurNormalisee() const
{
    return NormaliserSelonMode(GetValeur(), FModeComparaison);
}

Integer TypeMotDePasseChiffre::Comparer(const TypeMotDePasseChiffre& AGauche, const TypeMotDePasseChiffre& ADroite)
{
    return ComparerValeursChiffrees(AGauche.FValeurChiffree, ADroite.FValeurChiffree,
                                    AGauche.FModeComparaison | ADroite.FModeComparaison);
}

bool TypeMotDePasseChiffre::MemeValeurQue(const TypeMotDePasseChiffre& AMotDePasse) const
{
    return Comparer(*this, AMotDePasse) == 0;
}

bool TypeMotDePasseChiffre::MemeValeurQue(const QString& AMotDePasseEnClair) const
{
    return CompareStringLocale(GetValeur(), RognerValeur(AMotDePasseEnClair), FModeComparaison) == CSTR_EQUAL;
}
