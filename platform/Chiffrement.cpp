#include "platform/Chiffrement.h"

#include "compat/crypto/AES128.h"
#include "compat/crypto/Aleatoire.h"
#include "compat/crypto/Hachage.h"

#include <climits>
#include <cstring>

namespace {

QString MessageEchec(Cardinal ACode)
{
    if (ACode == 0)
        return RS_Chiffrement::SEchecChiffrement;
    return Format(RS_Chiffrement::SEchecChiffrementCode.Texte(), {ACode, TexteErreurChiffrement(ACode)});
}

std::unique_ptr<TAES128CBC> CleDeTexte(const QString& ATexteCle)
{
    TBytes cle = EmpreinteMD5Texte(ATexteCle).Octets();
    auto r = std::make_unique<TAES128CBC>(cle);
    cle.fill('\0');
    return r;
}

std::unique_ptr<TAES128CBC> CleAleatoire()
{
    TBytes cle = OctetsAleatoires(TAES128CBC::cTailleCle);
    auto r = std::make_unique<TAES128CBC>(cle);
    cle.fill('\0');
    return r;
}

} // namespace

EExceptionChiffrement::EExceptionChiffrement(Cardinal ACode) : Exception(MessageEchec(ACode)), FCode(ACode) {}

// ---------------------------------------------------------------------------

TChiffreurAES::TChiffreurAES(std::unique_ptr<TAES128CBC> ACle, Cardinal AMode)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FCle(std::move(ACle)), FMode(AMode)
{
    if (AMode != CRYPT_MODE_CBC)
        throw EExceptionChiffrement(0);
}

TChiffreurAES::~TChiffreurAES() = default;

void TChiffreurAES::LeverEchec()
{
    throw EExceptionChiffrement(FCle->DerniereErreur());
}

void TChiffreurAES::ChiffrerBlocs(void*, Integer) {}
void TChiffreurAES::DechiffrerBlocs(void*, Integer) {}

Cardinal TChiffreurAES::GetMode()
{
    return FMode;
}

TBytes TChiffreurAES::GetVecteurInitialisation()
{
    return FCle->Vecteur();
}

void TChiffreurAES::SetVecteurInitialisation(const TBytes& AVecteur)
{
    if (!FCle->DefinirVecteur(AVecteur))
        LeverEchec();
}

Integer TChiffreurAES::TailleChiffree(Integer n)
{
    // Beyond this the size does not fit a 32-bit signed integer.
    if (n < 0 || n > INT_MAX - 16)
        throw EExceptionChiffrement(0);
    return (n | 15) + 1;
}

void TChiffreurAES::ChiffrerVers(const void* ASource, Integer n, void* ADestination, Integer AM)
{
    if (AM != TailleChiffree(n))
        throw EExceptionChiffrement(0);
    if (n > 0 && ASource != ADestination)
        std::memmove(ADestination, ASource, std::size_t(n));
    qsizetype taille = 0;
    if (!FCle->ChiffrerFinal(ADestination, n, AM, taille))
        LeverEchec();
    if (taille != AM)
        throw EExceptionChiffrement(0);
}

TBytes TChiffreurAES::ChiffrerBuffer(const void* ASource, Integer n)
{
    TBytes r(TailleChiffree(n), '\0');
    ChiffrerVers(ASource, n, r.data(), Integer(r.size()));
    return r;
}

TBytes TChiffreurAES::ChiffrerOctets(const TBytes& AOctets)
{
    if (AOctets.size() > INT_MAX)
        throw EExceptionChiffrement(0);
    return ChiffrerBuffer(AOctets.constData(), Integer(AOctets.size()));
}

TBytes TChiffreurAES::ChiffrerTexte(const QString& ATexte)
{
    TBytes clair = ATexte.toUtf8();
    TBytes r = ChiffrerOctets(clair);
    clair.fill('\0');
    return r;
}

bool TChiffreurAES::TryDechiffrerVers(const void* ASource, void* ADestination, Integer n, Integer& ATailleClaire)
{
    ATailleClaire = 0;
    if (n < 0)
        return false;
    if (n > 0 && ASource != ADestination)
        std::memmove(ADestination, ASource, std::size_t(n));
    qsizetype clair = 0;
    if (!FCle->DechiffrerFinal(ADestination, n, clair))
        return false;
    ATailleClaire = Integer(clair);
    return true;
}

TBytes TChiffreurAES::DechiffrerBuffer(const void* ASource, Integer n)
{
    if (n < 0)
        throw EExceptionChiffrement(0);
    TBytes r(n, '\0');
    Integer clair = 0;
    if (!TryDechiffrerVers(ASource, r.data(), n, clair))
        throw EExceptionChiffrement(0);
    r.truncate(clair);
    return r;
}

TBytes TChiffreurAES::DechiffrerOctets(const TBytes& AOctets)
{
    if (AOctets.size() > INT_MAX)
        throw EExceptionChiffrement(0);
    return DechiffrerBuffer(AOctets.constData(), Integer(AOctets.size()));
}

// ---------------------------------------------------------------------------

TChiffreurAES128::TChiffreurAES128(const TBytes& ACle, Cardinal AMode)
    : TChiffreurAES(ACle.size() == TAES128CBC::cTailleCle ? std::make_unique<TAES128CBC>(ACle) : throw EExceptionChiffrement(0),
                    AMode)
{
}

TChiffreurAES128::TChiffreurAES128(const QString& ATexteCle, Cardinal AMode) : TChiffreurAES(CleDeTexte(ATexteCle), AMode) {}

TChiffreurAES128::TChiffreurAES128(Cardinal AMode) : TChiffreurAES(CleAleatoire(), AMode) {}

Ref<IChiffreur> TChiffreurAES128::CreateCle(const TBytes& ACle, Cardinal AMode)
{
    return NouveauRef<IChiffreur, TChiffreurAES128>(ACle, AMode);
}

Ref<IChiffreur> TChiffreurAES128::CreateTexteCle(const QString& ATexteCle, Cardinal AMode)
{
    return NouveauRef<IChiffreur, TChiffreurAES128>(ATexteCle, AMode);
}

Ref<IChiffreur> TChiffreurAES128::CreateCleAleatoire(Cardinal AMode)
{
    return NouveauRef<IChiffreur, TChiffreurAES128>(AMode);
}

TBytes TChiffreurAES128::GenererVecteurInitialisation()
{
    return OctetsAleatoires(16);
}

TBytes TChiffreurAES128::GetCle()
{
    return Cle().Cle();
}

void TChiffreurAES128::ChiffrerBlocs(void* ATampon, Integer n)
{
    if (n < 0 || n % 16 != 0)
        throw EExceptionChiffrement(0);
    if (!Cle().ChiffrerBlocs(ATampon, n))
        LeverEchec();
}

void TChiffreurAES128::DechiffrerBlocs(void* ATampon, Integer n)
{
    if (n < 0 || n % 16 != 0)
        throw EExceptionChiffrement(0);
    if (!Cle().DechiffrerBlocs(ATampon, n))
        LeverEchec();
}
