#include "compat/crypto/Hachage.h"

#include "compat/crypto/OpenSSL.h"
#include "compat/rtl/Exceptions.h"

#include <openssl/evp.h>

#include <cstring>

namespace {

constexpr Int64 cTailleLectureFlux = 16384;

[[noreturn]] void LeverEchec(const char* AFonction)
{
    const Cardinal code = cv_crypto::DerniereErreur();
    throw Exception(RS_Hachage::SEchecHachage, {code, cv_crypto::TexteErreur(code), QString::fromLatin1(AFonction)});
}

const EVP_MD* Algorithme(Cardinal AAlgorithme)
{
    switch (AAlgorithme) {
    case CALG_MD5: return EVP_md5();
    case CALG_SHA_256: return EVP_sha256();
    default: return nullptr;
    }
}

cv_crypto::THachage CreerHachage(Cardinal AAlgorithme)
{
    const EVP_MD* md = Algorithme(AAlgorithme);
    cv_crypto::THachage h(EVP_MD_CTX_new());
    if (!h || !md || EVP_DigestInit_ex(h.get(), md, nullptr) != 1)
        LeverEchec("EVP_DigestInit_ex");
    return h;
}

void Ajouter(EVP_MD_CTX* AHachage, const void* ATampon, qsizetype ATaille)
{
    if (ATaille > 0 && EVP_DigestUpdate(AHachage, ATampon, std::size_t(ATaille)) != 1)
        LeverEchec("EVP_DigestUpdate");
}

void Terminer(EVP_MD_CTX* AHachage, void* ADestination, int ATailleAttendue)
{
    unsigned char valeur[EVP_MAX_MD_SIZE];
    unsigned int taille = 0;
    if (EVP_DigestFinal_ex(AHachage, valeur, &taille) != 1)
        LeverEchec("EVP_DigestFinal_ex");
    if (int(taille) != ATailleAttendue)
        throw Exception(RS_Hachage::STailleHachage);
    std::memcpy(ADestination, valeur, taille);
}

} // namespace

TBytes TypeEmpreinteMD5::Octets() const
{
    const auto o = Valeur.Octets();
    return TBytes(reinterpret_cast<const char*>(o.data()), qsizetype(o.size()));
}

TypeEmpreinteMD5 TypeEmpreinteMD5::DepuisOctets(const void* AOctets)
{
    return TypeEmpreinteMD5{TGUID::DepuisOctets(static_cast<const quint8*>(AOctets))};
}

void HacherTampon(Cardinal AAlgorithme, const void* ATampon, qsizetype ATaille, void* ADestination, int ATailleAttendue)
{
    cv_crypto::THachage h = CreerHachage(AAlgorithme);
    Ajouter(h.get(), ATampon, ATaille);
    Terminer(h.get(), ADestination, ATailleAttendue);
}

void HacherOctets(Cardinal AAlgorithme, const TBytes& AOctets, void* ADestination, int ATailleAttendue)
{
    HacherTampon(AAlgorithme, AOctets.constData(), AOctets.size(), ADestination, ATailleAttendue);
}

void HacherTexte(Cardinal AAlgorithme, const QString& ATexte, void* ADestination, int ATailleAttendue)
{
    HacherOctets(AAlgorithme, ATexte.toUtf8(), ADestination, ATailleAttendue);
}

void HacherFlux(Cardinal AAlgorithme, TStream* AFlux, void* ADestination, int ATailleAttendue)
{
    const Int64 taille = AFlux->Size();
    if (auto* memoire = dynamic_cast<TCustomMemoryStream*>(AFlux)) {
        HacherTampon(AAlgorithme, memoire->Memory(), qsizetype(taille), ADestination, ATailleAttendue);
        return;
    }
    const Int64 position = AFlux->Position();
    cv_crypto::THachage h = CreerHachage(AAlgorithme);
    struct TRestaurer
    {
        TStream* Flux;
        Int64 Position;
        ~TRestaurer() { Flux->SetPosition(Position); }
    } restaurer{AFlux, position};
    AFlux->SetPosition(0);
    QByteArray tampon(int(cTailleLectureFlux), Qt::Uninitialized);
    for (Int64 reste = taille; reste > 0;) {
        const Int64 n = std::min(reste, cTailleLectureFlux);
        AFlux->ReadBuffer(tampon.data(), n);
        Ajouter(h.get(), tampon.constData(), qsizetype(n));
        reste -= n;
    }
    Terminer(h.get(), ADestination, ATailleAttendue);
}

TypeEmpreinteMD5 EmpreinteMD5Tampon(const void* ATampon, qsizetype ATaille)
{
    quint8 o[cTailleMD5];
    HacherTampon(CALG_MD5, ATampon, ATaille, o, cTailleMD5);
    return TypeEmpreinteMD5::DepuisOctets(o);
}

TypeEmpreinteMD5 EmpreinteMD5Octets(const TBytes& AOctets)
{
    return EmpreinteMD5Tampon(AOctets.constData(), AOctets.size());
}

TypeEmpreinteMD5 EmpreinteMD5Texte(const QString& ATexte)
{
    return EmpreinteMD5Octets(ATexte.toUtf8());
}

TypeEmpreinteMD5 EmpreinteMD5Flux(TStream* AFlux)
{
    quint8 o[cTailleMD5];
    HacherFlux(CALG_MD5, AFlux, o, cTailleMD5);
    return TypeEmpreinteMD5::DepuisOctets(o);
}

TBytes EmpreinteSHA256Tampon(const void* ATampon, qsizetype ATaille)
{
    TBytes r(cTailleSHA256, '\0');
    HacherTampon(CALG_SHA_256, ATampon, ATaille, r.data(), cTailleSHA256);
    return r;
}

TBytes EmpreinteSHA256Octets(const TBytes& AOctets)
{
    return EmpreinteSHA256Tampon(AOctets.constData(), AOctets.size());
}

TBytes EmpreinteSHA256Texte(const QString& ATexte)
{
    return EmpreinteSHA256Octets(ATexte.toUtf8());
}

QString OctetsEnHexa(const void* AOctets, qsizetype ATaille)
{
    static constexpr char16_t chiffres[] = u"0123456789ABCDEF";
    const auto* o = static_cast<const quint8*>(AOctets);
    QString r(ATaille * 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < ATaille; ++i) {
        r[2 * i] = QChar(chiffres[o[i] >> 4]);
        r[2 * i + 1] = QChar(chiffres[o[i] & 15]);
    }
    return r;
}

QString EmpreinteMD5EnHexa(const TypeEmpreinteMD5& AEmpreinte)
{
    const auto o = AEmpreinte.Valeur.Octets();
    return OctetsEnHexa(o.data(), qsizetype(o.size()));
}

QString EmpreinteSHA256EnHexa(const TBytes& AEmpreinte)
{
    return OctetsEnHexa(AEmpreinte.constData(), AEmpreinte.size());
}
