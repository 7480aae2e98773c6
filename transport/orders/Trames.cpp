#include "transport/orders/Trames.h"

#include "platform/ChiffrementClientServeur.h"

#include <zlib.h>

#include <cstring>

namespace Trames {

void AjouterCardinal(QByteArray& ADonnees, Cardinal AValeur)
{
    const char octets[4] = {char(AValeur & 0xFF), char((AValeur >> 8) & 0xFF), char((AValeur >> 16) & 0xFF),
                            char((AValeur >> 24) & 0xFF)};
    ADonnees.append(octets, 4);
}

Cardinal LireCardinal(const char* ADonnees)
{
    const auto* o = reinterpret_cast<const unsigned char*>(ADonnees);
    return Cardinal(o[0]) | (Cardinal(o[1]) << 8) | (Cardinal(o[2]) << 16) | (Cardinal(o[3]) << 24);
}

void VerifierVersion(Byte AVersion)
{
    if (AVersion != 1 && AVersion != 2)
        throw EMauvaiseVersionPaquet();
}

QByteArray EntetePaquet(Byte AVersion, Cardinal AOrdreID, const TypeInfosEchange& AInfos, Cardinal ATailleParametres)
{
    VerifierVersion(AVersion);
    QByteArray entete;
    entete.reserve(OrdresReseau::cTailleEntetePaquet);
    entete.append(char(AVersion));
    entete.append(char(0));
    AjouterCardinal(entete, AOrdreID);
    AjouterCardinal(entete, Cardinal(AInfos.IdentConnexion));
    entete.append(char(AInfos.Genre));
    AjouterCardinal(entete, ATailleParametres);
    return entete;
}

QByteArray EnteteRelais(Byte AVersion, const TypeInfosEchange& AInfos, Integer AAutorisations, Cardinal ATailleOrdre)
{
    QByteArray entete(OrdresReseau::cTailleEnteteRelais, '\0');
    char* p = entete.data();
    p[0] = char(AVersion);
    const Cardinal ident = Cardinal(AInfos.IdentConnexion);
    for (int i = 0; i < 4; ++i)
        p[2 + i] = char((ident >> (8 * i)) & 0xFF);
    p[6] = char(AInfos.Genre);
    for (int i = 0; i < 4; ++i) {
        p[OrdresReseau::cOffsetAutorisationsRelais + i] = char((Cardinal(AAutorisations) >> (8 * i)) & 0xFF);
        p[OrdresReseau::cOffsetTailleRelais + i] = char((ATailleOrdre >> (8 * i)) & 0xFF);
    }
    return entete;
}

QByteArray CompresserPaquet(Byte AVersion, const QByteArray& APaquet, int ANiveau)
{
    VerifierVersion(AVersion);
    uLongf taille = compressBound(uLong(APaquet.size()));
    QByteArray trame(qsizetype(OrdresReseau::cTailleEnteteTrame + taille), Qt::Uninitialized);
    if (compress2(reinterpret_cast<Bytef*>(trame.data() + OrdresReseau::cTailleEnteteTrame), &taille,
                  reinterpret_cast<const Bytef*>(APaquet.constData()), uLong(APaquet.size()), ANiveau)
        != Z_OK)
        throw EMauvaiseVersionPaquet();
    trame.resize(qsizetype(OrdresReseau::cTailleEnteteTrame + taille));
    trame[0] = char(AVersion);
    trame[1] = char(TypeGenreFormatDonnees::GFD_Zippees);
    const Cardinal l = Cardinal(taille);
    for (int i = 0; i < 4; ++i)
        trame[2 + i] = char((l >> (8 * i)) & 0xFF);
    return trame;
}

QByteArray ChiffrerTrameCompressee(Byte AVersion, const QByteArray& ATrameCompressee, const QString& ACle)
{
    VerifierVersion(AVersion);
    TChiffreurClientServeur* chiffreur = Nouveau<TChiffreurClientServeur>(ACle);
    const Cardinal taille = TChiffreurClientServeur::TailleApresChiffrement(Cardinal(ATrameCompressee.size()));
    QByteArray trame(qsizetype(OrdresReseau::cTailleEnteteTrame + taille), Qt::Uninitialized);
    try {
        chiffreur->Chiffrer(ATrameCompressee.constData(), Cardinal(ATrameCompressee.size()),
                            trame.data() + OrdresReseau::cTailleEnteteTrame, taille);
    } catch (...) {
        Liberer(chiffreur);
        throw;
    }
    Liberer(chiffreur);
    trame[0] = char(AVersion);
    trame[1] = char(TypeGenreFormatDonnees::GFD_Cryptees);
    for (int i = 0; i < 4; ++i)
        trame[2 + i] = char((taille >> (8 * i)) & 0xFF);
    return trame;
}

bool Inflater(const char* ADonnees, Cardinal ATaille, QByteArray& ASortie, Cardinal ATailleMax)
{
    ASortie.clear();
    z_stream flux{};
    if (inflateInit(&flux) != Z_OK)
        return false;
    flux.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(ADonnees));
    flux.avail_in = ATaille;
    // Grows with what actually comes out, never with what a header claims.
    qsizetype capacite = qMin<qsizetype>(qMax<qsizetype>(qsizetype(ATaille) * 4, 256), qsizetype(ATailleMax) + 1);
    ASortie.resize(capacite);
    int resultat = Z_OK;
    while (resultat == Z_OK) {
        if (qsizetype(flux.total_out) == ASortie.size()) {
            if (ASortie.size() > qsizetype(ATailleMax))
                break;
            ASortie.resize(qMin<qsizetype>(ASortie.size() * 2, qsizetype(ATailleMax) + 1));
        }
        flux.next_out = reinterpret_cast<Bytef*>(ASortie.data() + flux.total_out);
        flux.avail_out = uInt(ASortie.size() - qsizetype(flux.total_out));
        resultat = inflate(&flux, Z_NO_FLUSH);
        if (resultat == Z_BUF_ERROR && flux.avail_out == 0)
            resultat = Z_OK;
    }
    const bool ok = resultat == Z_STREAM_END && flux.avail_in == 0 && flux.total_out <= ATailleMax;
    ASortie.resize(ok ? qsizetype(flux.total_out) : 0);
    inflateEnd(&flux);
    return ok;
}

bool DecoderPaquet(const char* APayload, Cardinal ATaille, TypePaquet& APaquet)
{
    APaquet = TypePaquet();
    QByteArray paquet;
    if (!Inflater(APayload, ATaille, paquet))
        return false;
    if (paquet.size() < qsizetype(OrdresReseau::cTailleEntetePaquet))
        return false;
    const char* p = paquet.constData();
    const Byte version = Byte(p[0]);
    if (version != 1 && version != 2)
        return false;
    const Integer n = LireInteger(p + 11);
    const qsizetype reste = paquet.size() - qsizetype(OrdresReseau::cTailleEntetePaquet);
    if (n > 0 && qsizetype(n) > reste)
        return false;
    APaquet.Version = version;
    APaquet.Reserve = Byte(p[1]);
    APaquet.OrdreID = LireCardinal(p + 2);
    APaquet.InfosEchange.IdentConnexion = LireInteger(p + 6);
    APaquet.InfosEchange.Genre = TypeGenreEchange(Byte(p[10]));
    if (n > 0) {
        // In place: no second buffer of the inflated size.
        paquet.remove(0, OrdresReseau::cTailleEntetePaquet);
        paquet.truncate(n);
        APaquet.Parametres = std::move(paquet);
    }
    return true;
}

bool DechiffrerTrame(const char* APayload, Cardinal ATaille, const QString& ACle, QByteArray& ACompresse)
{
    ACompresse.clear();
    const Cardinal taille = TChiffreurClientServeur::TailleApresDechiffrement(APayload, ATaille);
    QByteArray clair(qsizetype(taille), Qt::Uninitialized);
    TChiffreurClientServeur* chiffreur = Nouveau<TChiffreurClientServeur>(ACle);
    bool ok = false;
    try {
        ok = chiffreur->TryDechiffrer(APayload, ATaille, clair.data(), taille);
    } catch (...) {
        Liberer(chiffreur);
        throw;
    }
    Liberer(chiffreur);
    if (!ok)
        return false;
    if (clair.size() < qsizetype(OrdresReseau::cTailleEnteteTrame))
        throw EMauvaiseVersionPaquet();
    VerifierVersion(Byte(clair[0]));
    const Integer m = LireInteger(clair.constData() + 2);
    if (m < 0 || qsizetype(m) > clair.size() - qsizetype(OrdresReseau::cTailleEnteteTrame))
        throw EMauvaiseVersionPaquet();
    ACompresse = clair.mid(OrdresReseau::cTailleEnteteTrame, m);
    return true;
}

} // namespace Trames

void InitialiserInfosFlux(TypeInfosFluxDonnees& AInfos)
{
    AInfos.VersionFormatPaquet = 1;
    for (auto& format : AInfos.Format) {
        format.Genre = TypeGenreFormatDonnees::GFD_Zippees;
        format.Cle.clear();
    }
}
