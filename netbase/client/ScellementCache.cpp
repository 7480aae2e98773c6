#include "netbase/client/ScellementCache.h"

#include "compat/crypto/AES128.h"
#include "compat/crypto/Aleatoire.h"
#include "compat/crypto/GrandsEntiers.h"
#include "compat/crypto/Hachage.h"
#include "compat/win/Registre.h"

#include <QtEndian>

#include <zlib.h>

#include <cctype>

namespace {

constexpr Integer TailleContenu = 48;

QList<Cardinal> MotsDepuisOctets(const QByteArray& AGrosBoutiste)
{
    QList<Cardinal> mots(MotsCleScellement, 0);
    const auto* o = reinterpret_cast<const uchar*>(AGrosBoutiste.constData());
    for (Integer i = 0; i < MotsCleScellement; ++i)
        mots[i] = qFromBigEndian<Cardinal>(o + (MotsCleScellement - 1 - i) * 4);
    return mots;
}

QByteArray OctetsDepuisMots(const QList<Cardinal>& AMots)
{
    QByteArray o(TailleEnveloppe, '\0');
    for (Integer i = 0; i < MotsCleScellement; ++i)
        qToBigEndian<Cardinal>(AMots.at(i), reinterpret_cast<uchar*>(o.data()) + (MotsCleScellement - 1 - i) * 4);
    return o;
}

QByteArray Transformer(const QByteArray& ABloc, const QList<Cardinal>& AExposant, const QList<Cardinal>& AModule)
{
    const QList<Cardinal> base = MotsDepuisOctets(ABloc);
    QList<Cardinal> resultat(MotsCleScellement, 0);
    ExponentiationModulaire(base.constData(), AExposant.constData(), AModule.constData(), resultat.data(), MotsCleScellement);
    return OctetsDepuisMots(resultat);
}

QList<Cardinal> ExposantPublic()
{
    QList<Cardinal> e(MotsCleScellement, 0);
    e[0] = 65537;
    return e;
}

QByteArray Md5(const QByteArray& AOctets)
{
    return EmpreinteMD5Tampon(AOctets.constData(), AOctets.size()).Octets();
}

} // namespace

bool TypeCleScellementCache::EstValide() const
{
    if (Module.size() != MotsCleScellement || ExposantPrive.size() != MotsCleScellement)
        return false;
    // A 2048-bit modulus: its top word is not zero, and it is odd.
    return Module.last() != 0 && (Module.first() & 1u) && LongueurSignificative(ExposantPrive.constData(), MotsCleScellement) > 0;
}

TypeCleScellementCache TypeCleScellementCache::DepuisHexa(const QString& AModule, const QString& AExposantPrive)
{
    auto lire = [](const QString& ATexte, QList<Cardinal>& AMots) {
        const QString t = ATexte.trimmed();
        if (t.size() != TailleEnveloppe * 2)
            return false;
        for (QChar c : t)
            if (!isxdigit(c.toLatin1()) || c.unicode() > 127)
                return false;
        AMots = MotsDepuisOctets(QByteArray::fromHex(t.toLatin1()));
        return true;
    };
    TypeCleScellementCache cle;
    if (!lire(AModule, cle.Module) || !lire(AExposantPrive, cle.ExposantPrive))
        return {};
    return cle;
}

TypeCleScellementCache LireCleScellementCache(const QString& ACle)
{
    for (TRacineRegistre racine : {TRacineRegistre::HKEY_CURRENT_USER, TRacineRegistre::HKEY_LOCAL_MACHINE}) {
        TRegistry r;
        r.RootKey = racine;
        if (!r.OpenKeyReadOnly(ACle))
            continue;
        if (r.ValueExists(QStringLiteral("ModuleCleCache")) && r.ValueExists(QStringLiteral("ExposantCleCache")))
            return TypeCleScellementCache::DepuisHexa(r.ReadString(QStringLiteral("ModuleCleCache")),
                                                      r.ReadString(QStringLiteral("ExposantCleCache")));
    }
    return {};
}

namespace ScellementCache {

QByteArray ScellerAvec(const QByteArray& AOctets, const TypeCleScellementCache& ACle, const QByteArray& ACleAES,
                       const QByteArray& AVecteur, const QByteArray& ARemplissage)
{
    if (!ACle.EstValide())
        throw Exception(RS_ScellementCache::SDechiffrementCle.Texte());
    const QByteArray contenu = ACleAES + AVecteur + Md5(ACleAES + AVecteur);
    const qsizetype remplissage = TailleEnveloppe - 3 - contenu.size();
    if (contenu.size() > TailleEnveloppe - 11 || ARemplissage.size() < remplissage)
        throw Exception(RS_ScellementCache::STropGrande.Texte());
    QByteArray bloc;
    bloc.append('\0').append('\2');
    for (qsizetype i = 0; i < remplissage; ++i)
        bloc.append(ARemplissage.at(i) == '\0' ? char(0xFF) : ARemplissage.at(i));
    bloc.append('\0').append(contenu);
    QByteArray sceau = Transformer(bloc, ACle.ExposantPrive, ACle.Module);

    TAES128CBC aes(ACleAES);
    if (!aes.DefinirVecteur(AVecteur))
        throw Exception(aes.TexteDerniereErreur());
    QByteArray chiffre = AOctets;
    chiffre.resize((AOctets.size() | 15) + 1);
    qsizetype taille = 0;
    if (!aes.ChiffrerFinal(chiffre.data(), AOctets.size(), chiffre.size(), taille))
        throw Exception(aes.TexteDerniereErreur());
    chiffre.resize(taille);
    QByteArray c(4, '\0');
    qToLittleEndian<Cardinal>(Cardinal(taille), c.data());
    return sceau + c + chiffre;
}

QByteArray Sceller(const QByteArray& AOctets, const TypeCleScellementCache& ACle)
{
    return ScellerAvec(AOctets, ACle, OctetsAleatoires(16), OctetsAleatoires(16), OctetsAleatoires(TailleEnveloppe));
}

QByteArray Desceller(const QByteArray& ASceau, const TypeCleScellementCache& ACle)
{
    if (!ACle.EstValide() || ASceau.size() < TailleEnveloppe + 4)
        throw Exception(RS_ScellementCache::SDechiffrementCle.Texte());
    const QByteArray bloc = Transformer(ASceau.left(TailleEnveloppe), ExposantPublic(), ACle.Module);
    const qsizetype zero = bloc.indexOf('\0', 2);
    if (bloc.at(0) != '\0' || bloc.at(1) != '\2' || zero < 0 || bloc.size() - zero - 1 != TailleContenu)
        throw Exception(RS_ScellementCache::SDechiffrementCle.Texte());
    const QByteArray contenu = bloc.mid(zero + 1);
    if (Md5(contenu.left(32)) != contenu.mid(32))
        throw Exception(RS_ScellementCache::SDechiffrementCle.Texte());
    const Cardinal c = qFromLittleEndian<Cardinal>(ASceau.constData() + TailleEnveloppe);
    if (Int64(c) > ASceau.size() - TailleEnveloppe - 4 || c % 16 != 0 || c == 0)
        throw Exception(RS_ScellementCache::SDechiffrement.Texte());
    TAES128CBC aes(contenu.left(16));
    aes.DefinirVecteur(contenu.mid(16, 16));
    QByteArray clair = ASceau.mid(TailleEnveloppe + 4, qsizetype(c));
    qsizetype taille = 0;
    if (!aes.DechiffrerFinal(clair.data(), clair.size(), taille))
        throw Exception(RS_ScellementCache::SDechiffrement.Texte());
    clair.resize(taille);
    return clair;
}

QByteArray Compresser(const QByteArray& AOctets)
{
    uLongf taille = compressBound(uLong(AOctets.size()));
    QByteArray sortie(qsizetype(taille), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(sortie.data()), &taille, reinterpret_cast<const Bytef*>(AOctets.constData()),
                  uLong(AOctets.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
        throw Exception(RS_ScellementCache::SDecompression.Texte());
    sortie.resize(qsizetype(taille));
    return sortie;
}

QByteArray Decompresser(const QByteArray& AOctets, Int64 ATailleMax)
{
    z_stream z{};
    if (inflateInit(&z) != Z_OK)
        throw Exception(RS_ScellementCache::SDecompression.Texte());
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(AOctets.constData()));
    z.avail_in = uInt(AOctets.size());
    QByteArray sortie;
    char tampon[65536];
    int r = Z_OK;
    while (r == Z_OK) {
        z.next_out = reinterpret_cast<Bytef*>(tampon);
        z.avail_out = sizeof tampon;
        r = inflate(&z, Z_NO_FLUSH);
        const qsizetype produit = qsizetype(sizeof tampon - z.avail_out);
        if (r != Z_OK && r != Z_STREAM_END)
            break;
        if (Int64(sortie.size()) + produit > ATailleMax) {
            r = Z_MEM_ERROR;
            break;
        }
        sortie.append(tampon, produit);
        if (r == Z_OK && produit == 0 && z.avail_in == 0) {
            r = Z_DATA_ERROR; // cut short
            break;
        }
    }
    inflateEnd(&z);
    if (r != Z_STREAM_END || z.avail_in != 0)
        throw Exception(RS_ScellementCache::SDecompression.Texte());
    return sortie;
}

} // namespace ScellementCache
