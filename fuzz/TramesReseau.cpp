// Network frames as the server sends them: the bytes are cut into reads (the
// first byte sets the cut), appended to a reception buffer and handed to the
// frame reader after each read, once with compressed reception and once with
// enciphered reception. Whatever the bytes, the reader must keep no more
// than it was given, dispatch only orders within their bounds, and never
// hand the owner more relay bytes than the frame carried.

#include "fuzz/Support.h"

#include "transport/orders/CommunicationIp.h"

using namespace OrdresReseau;

namespace {

const QString cCle = QStringLiteral("clé de session");

class TCommunicationFuzz : public TCommunicationIp
{
    CV_CLASSE(TCommunicationFuzz, TCommunicationIp)

    TCommunicationFuzz()
    {
        DefinirOrdreReseau(cEnvoyerOrdreReseau, QStringLiteral("CM_ENVOYER_OrdreReseau"), cTailleEnteteRelais, 0xFFFFFFFF,
                           TypeTraitementOrdre::De<&TCommunicationFuzz::TraiterOrdreRelaye>(this));
        DefinirOrdreReseau(cEnvoyerIdentConnexion, QStringLiteral("CM_ENVOYER_IDENT_CONNEXION"), 8, 16,
                           TypeTraitementOrdre::De<&TCommunicationFuzz::Recevoir>(this));
        ExecuterOrdreReseau = TOnExecutionOrdreReseau::De<&TCommunicationFuzz::Relaye>(this);
        InitialiserInfosFlux(Flux);
        Activer(true);
    }

    TypeInfosFluxDonnees Flux;
    QByteArray Emise;
    qsizetype TailleRecue = 0;

protected:
    void EmettreTrame(const TypeInfosEchange&, QByteArray& ATrame, Byte AVersion) override
    {
        Emise = ChiffrerTrame(AVersion, ATrame, FormatDe(Flux, TypeSensCommunication::SC_Emission));
    }
    bool GetFormatFlux(Integer, TypeSensCommunication ASens, TypeFormatFluxDonnees& AFormat) override
    {
        AFormat = FormatDe(Flux, ASens);
        return true;
    }
    bool RecevoirHostServeur(const TypeAdresseDistante&, const TypeInfosEchange&, Cardinal, const Byte*,
                             Cardinal ATaille) override
    {
        if (ATaille < 10 || ATaille > 102400)
            fuzz::Echec("ordre 6 hors de ses bornes");
        return true;
    }

private:
    bool Recevoir(const TypeAdresseDistante&, const TypeInfosEchange&, Cardinal, const Byte*, Cardinal ATaille)
    {
        if (ATaille < 8 || ATaille > 16)
            fuzz::Echec("ordre 110002 hors de ses bornes");
        return true;
    }
    void Relaye(TObject*, const TypeAdresseDistante&, const TypeInfosEchange&, Integer, QByteArray& AOrdre)
    {
        if (AOrdre.size() > TailleRecue)
            fuzz::Echec("ordre relayé plus long que les octets reçus");
    }
};

void Lire(const QByteArray& AOctets, bool AChiffre)
{
    if (AOctets.isEmpty())
        return;
    auto* comm = Nouveau<TCommunicationFuzz>();
    if (AChiffre)
        FormatDe(comm->Flux, TypeSensCommunication::SC_Reception) = {cCle, TypeGenreFormatDonnees::GFD_Cryptees, 0};
    comm->TailleRecue = AOctets.size();
    std::shared_ptr<TBufferDynamique> buffer(Nouveau<TBufferDynamique>(), [](TBufferDynamique* b) { Liberer(b); });
    const int pas = 1 + Byte(AOctets[0]) % 64;
    for (qsizetype debut = 1; debut < AOctets.size(); debut += pas) {
        buffer->Put(AOctets.mid(debut, pas));
        comm->TraiterReception(buffer, TypeAdresseDistante(), QString(), 0);
        if (qsizetype(buffer->Size()) > AOctets.size())
            fuzz::Echec("le tampon garde plus que reçu");
    }
    Liberer(comm);
}

QByteArray Trame(Cardinal AOrdre, const QByteArray& AParametres, bool AChiffre)
{
    auto* comm = Nouveau<TCommunicationFuzz>();
    if (AChiffre)
        FormatDe(comm->Flux, TypeSensCommunication::SC_Emission) = {cCle, TypeGenreFormatDonnees::GFD_Cryptees, 0};
    if (AOrdre == cEnvoyerOrdreReseau) {
        QByteArray ordre = AParametres;
        comm->EmettreOrdreReseau(TypeInfosEchange::De(3, TypeGenreEchange::GE_Unique), 0x800, ordre, 2);
    } else {
        comm->EnvoyerOrdreRecord(TypeInfosEchange::De(3, TypeGenreEchange::GE_Unique), AOrdre, AParametres.constData(),
                                 Cardinal(AParametres.size()), 1);
    }
    const QByteArray trame = comm->Emise;
    Liberer(comm);
    return trame;
}

void EcrireGraines()
{
    const QByteArray ident = QByteArray::fromHex("00000000070000000100000000000000");
    const QByteArray host = "<?xml version=\"1.0\"?><Root><GenreProduit>PCV_OB</GenreProduit></Root>";
    fuzz::Graine(QStringLiteral("identifiants"), "\x07" + Trame(cEnvoyerIdentConnexion, ident, false));
    fuzz::Graine(QStringLiteral("host"), "\x01" + Trame(cEnvoyerHost, host, false));
    fuzz::Graine(QStringLiteral("relais"), "\x3f" + Trame(cEnvoyerOrdreReseau, "ordre serialise", false));
    fuzz::Graine(QStringLiteral("chiffree"), "\x05" + Trame(cEnvoyerOrdreReseau, "ordre chiffre", true));
    fuzz::Graine(QStringLiteral("deux"), QByteArray(1, char(0)) + Trame(0, {}, false) + Trame(cEnvoyerIdentConnexion, ident.left(8), false));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    const QByteArray octets = fuzz::Octets(AData, ATaille);
    Lire(octets, false);
    Lire(octets, true);
    return 0;
}

ORBALIS_CIBLE_FUZZ(EcrireGraines)
