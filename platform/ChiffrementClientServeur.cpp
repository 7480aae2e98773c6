#include "platform/ChiffrementClientServeur.h"

#include "compat/crypto/FormatChiffrement.h"
#include "compat/crypto/Hachage.h"

#include <climits>
#include <cstring>

namespace {

constexpr Cardinal cTailleVecteur = 16;
constexpr Cardinal cPositionEmpreinte = 16;
constexpr Cardinal cPositionTailleTotale = 32;
constexpr Cardinal cPositionTailleClaire = 36;
// Sizes are 32-bit signed on the cipher's side.
constexpr Cardinal cTailleClaireMax = Cardinal(INT_MAX) - 16 - TChiffreurClientServeur::cTailleEntete;

Cardinal LireCardinal(const quint8* p)
{
    return Cardinal(p[0]) | Cardinal(p[1]) << 8 | Cardinal(p[2]) << 16 | Cardinal(p[3]) << 24;
}

void EcrireCardinal(quint8* p, Cardinal v)
{
    for (int i = 0; i < 4; ++i)
        p[i] = quint8(v >> (8 * i));
}

QString Entre(const QString& ATexte)
{
    return QChar(cDelimiteurCleCanal) + ATexte + QChar(cDelimiteurCleCanal);
}

} // namespace

QString TChiffreurClientServeur::TexteCle(const TypeLoginChiffre& ALogin)
{
    return Entre(NormaliserSelonMode(ALogin.GetValeur(), cModeComparaisonSansCasseNiAccents));
}

QString TChiffreurClientServeur::TexteCle(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse)
{
    return Entre(ALogin.GetValeurNormalisee() + QChar(cSeparateurCleCanal) + AMotDePasse.GetValeurNormalisee());
}

TChiffreurClientServeur::TChiffreurClientServeur(const QString& ACle)
    : FChiffreur(TChiffreurAES128::CreateTexteCle(ACle, CRYPT_MODE_CBC))
{
}

TChiffreurClientServeur::TChiffreurClientServeur(const TypeLoginChiffre& ALogin) : TChiffreurClientServeur(TexteCle(ALogin)) {}

TChiffreurClientServeur::TChiffreurClientServeur(const TypeLoginChiffre& ALogin, const TypeMotDePasseChiffre& AMotDePasse)
    : TChiffreurClientServeur(TexteCle(ALogin, AMotDePasse))
{
}

Cardinal TChiffreurClientServeur::TailleApresChiffrement(Cardinal ATailleDonneesEnClair)
{
    if (ATailleDonneesEnClair > cTailleClaireMax)
        throw EExceptionChiffrement(0);
    return (ATailleDonneesEnClair | 15) + 1 + cTailleEntete;
}

Cardinal TChiffreurClientServeur::TailleApresDechiffrement(const void* ADonneesChiffrees, Cardinal ATailleDonneesChiffrees)
{
    if (ATailleDonneesChiffrees < cTailleEntete)
        throw EExceptionChiffrement(0);
    const auto* o = static_cast<const quint8*>(ADonneesChiffrees);
    const Cardinal totale = LireCardinal(o + cPositionTailleTotale);
    const Cardinal claire = LireCardinal(o + cPositionTailleClaire);
    if (totale != ATailleDonneesChiffrees || claire > cTailleClaireMax || TailleApresChiffrement(claire) != ATailleDonneesChiffrees)
        throw EExceptionChiffrement(0);
    return claire;
}

void TChiffreurClientServeur::Chiffrer(const void* AAChiffrer, Cardinal ATailleAChiffrer, void* AChiffre, Cardinal ATailleChiffre)
{
    if (ATailleChiffre != TailleApresChiffrement(ATailleAChiffrer))
        throw EExceptionChiffrement(0);
    auto* o = static_cast<quint8*>(AChiffre);
    const TBytes vecteur = TChiffreurAES128::GenererVecteurInitialisation();
    const TBytes empreinte = EmpreinteMD5Tampon(AAChiffrer, qsizetype(ATailleAChiffrer)).Octets();
    std::memcpy(o, vecteur.constData(), cTailleVecteur);
    std::memcpy(o + cPositionEmpreinte, empreinte.constData(), 16);
    EcrireCardinal(o + cPositionTailleTotale, ATailleChiffre);
    EcrireCardinal(o + cPositionTailleClaire, ATailleAChiffrer);
    FChiffreur->SetVecteurInitialisation(vecteur);
    FChiffreur->ChiffrerVers(AAChiffrer, Integer(ATailleAChiffrer), o + cTailleEntete, Integer(ATailleChiffre - cTailleEntete));
}

bool TChiffreurClientServeur::TryDechiffrer(const void* AADechiffrer, Cardinal ATailleADechiffrer, void* ADechiffre,
                                            Cardinal ATailleDechiffre)
{
    if (ATailleDechiffre != TailleApresDechiffrement(AADechiffrer, ATailleADechiffrer))
        throw EExceptionChiffrement(0);
    const auto* o = static_cast<const quint8*>(AADechiffrer);
    FChiffreur->SetVecteurInitialisation(TBytes(reinterpret_cast<const char*>(o), cTailleVecteur));
    const Integer taille = Integer(ATailleADechiffrer - cTailleEntete);
    TBytes travail(taille, '\0');
    Integer claire = 0;
    bool ok = FChiffreur->TryDechiffrerVers(o + cTailleEntete, travail.data(), taille, claire) && Cardinal(claire) == ATailleDechiffre &&
              EmpreinteMD5Tampon(travail.constData(), claire).Octets() == TBytes(reinterpret_cast<const char*>(o + cPositionEmpreinte), 16);
    if (ok && claire > 0)
        std::memcpy(ADechiffre, travail.constData(), std::size_t(claire));
    travail.fill('\0');
    return ok;
}
