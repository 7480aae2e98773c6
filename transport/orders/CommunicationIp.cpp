#include "transport/orders/CommunicationIp.h"

#include "transport/orders/Poste.h"

#include "compat/rtl/Format.h"

#include <new>

using namespace OrdresReseau;

TCommunicationIp::TCommunicationIp(TGestionnaireInvocateursMultiples* AGestionnaireEvenements)
    : FGestionnaireEvenements(AGestionnaireEvenements)
{
    DefinirOrdreReseau(cEnvoyerHost, QStringLiteral("CM_ENVOYER_HOST"), 10, 102400,
                       TypeTraitementOrdre::De<&TCommunicationIp::RecevoirHostServeurVirtuel>(this));
}

TCommunicationIp::~TCommunicationIp() = default;

void TCommunicationIp::DefinirOrdreReseau(Cardinal AOrdreID, const QString& ANom, Cardinal ATailleMin,
                                          Cardinal ATailleMax, const TypeTraitementOrdre& ATraitement)
{
    TypeOrdreReseau definition;
    definition.OrdreID = AOrdreID;
    definition.Nom = ANom;
    definition.TailleMin = qMin(ATailleMin, cTailleMaxTrame);
    definition.TailleMax = qMin(ATailleMax, cTailleMaxTrame);
    definition.TraitementOrdre = ATraitement;
    FTableOrdreReseau[AOrdreID] = definition;
}

bool TCommunicationIp::ChercherOrdreReseau(Cardinal AOrdreID, TypeOrdreReseau& ADefinition) const
{
    const auto it = FTableOrdreReseau.find(AOrdreID);
    if (it == FTableOrdreReseau.end())
        return false;
    ADefinition = it->second;
    return true;
}

QString TCommunicationIp::StrOrdreReseau(Cardinal AOrdreID) const
{
    const auto it = FTableOrdreReseau.find(AOrdreID);
    if (it != FTableOrdreReseau.end())
        return it->second.Nom;
    return QString::number(AOrdreID, 16);
}

void TCommunicationIp::Tracer(const QString& ALigne) const
{
    if (TraceFormatEchanges)
        TraceFormatEchanges(ALigne);
}

bool TCommunicationIp::ActiverCommunication()
{
    FActif = true;
    return true;
}

bool TCommunicationIp::DesactiverCommunication(TypeModeDeconnexionApplicatif)
{
    FActif = false;
    return true;
}

bool TCommunicationIp::Activer(bool AForcer)
{
    if (FActif)
        return true;
    if (!AForcer && SurRequeteActivation && !SurRequeteActivation(this))
        return false;
    try {
        FActif = ActiverCommunication();
    } catch (const std::exception&) {
        FActif = false;
    }
    if (FActif && SurActivation)
        SurActivation(this);
    return FActif;
}

bool TCommunicationIp::Desactiver(TypeModeDeconnexionApplicatif AMode, bool AForcer)
{
    if (!FActif)
        return true;
    if (AForcer || !SurRequeteDesactivation || SurRequeteDesactivation(this)) {
        FActif = !DesactiverCommunication(AMode);
        if (!FActif && SurDesactivation)
            SurDesactivation(this);
    }
    return !FActif;
}

void TCommunicationIp::EnvoyerHostClient(const TypeInfosEchange& AInfosEchange, TypeVersionHostClient AVersionFormatHost,
                                         Byte AVersionFormatPaquet)
{
    TEnvoiHostClient* host = Nouveau<TEnvoiHostClient>();
    try {
        if (OnRemplirInfosHostClient)
            OnRemplirInfosHostClient(this, AInfosEchange.IdentConnexion, host);
        host->Host = Poste::NomCompletPoste();
        host->AdressesIpLocales = Poste::AdressesIpLocales();
        QByteArray document = host->Serialiser(AVersionFormatHost);
        EmettreHost(AInfosEchange, document, AVersionFormatPaquet);
    } catch (...) {
        Liberer(host);
        throw;
    }
    Liberer(host);
}

void TCommunicationIp::EnvoyerHostServeur(const TypeInfosEchange& AInfosEchange, const TEnvoiHostServeur* AHost,
                                          TypeVersionHostServeur AVersionFormatHost, Byte AVersionFormatPaquet)
{
    QByteArray document = AHost->Serialiser(AVersionFormatHost);
    EmettreHost(AInfosEchange, document, AVersionFormatPaquet);
}

void TCommunicationIp::SignalerMauvaisFormat(Integer, const TypeAdresseDistante&, const QString&, const QString&) {}

// ---------------------------------------------------------------------------
// Sending.

void TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& AInfosEchange, Cardinal AOrdreID, Byte AVersionFormatPaquet)
{
    QList<QByteArray> pieces{Trames::EntetePaquet(AVersionFormatPaquet, AOrdreID, AInfosEchange, 0)};
    AssemblerEtEmettre(AInfosEchange, pieces, AVersionFormatPaquet);
}

void TCommunicationIp::EnvoyerOrdre(const TypeInfosEchange& AInfosEchange, Cardinal AOrdreID, QList<QByteArray>& APieces,
                                    Byte AVersionFormatPaquet)
{
    quint64 total = 0;
    for (const QByteArray& piece : std::as_const(APieces))
        total += quint64(piece.size());
    if (total > cTailleMaxTrame || (AVersionFormatPaquet != 1 && AVersionFormatPaquet != 2)) {
        APieces.clear();
        return;
    }
    APieces.append(Trames::EntetePaquet(AVersionFormatPaquet, AOrdreID, AInfosEchange, Cardinal(total)));
    AssemblerEtEmettre(AInfosEchange, APieces, AVersionFormatPaquet);
}

void TCommunicationIp::EnvoyerOrdreRecord(const TypeInfosEchange& AInfosEchange, Cardinal AOrdreID, const void* ABuffer,
                                          Cardinal ATaille, Byte AVersionFormatPaquet)
{
    QList<QByteArray> pieces{QByteArray(static_cast<const char*>(ABuffer), qsizetype(ATaille))};
    EnvoyerOrdre(AInfosEchange, AOrdreID, pieces, AVersionFormatPaquet);
}

void TCommunicationIp::EmettreOrdreReseau(const TypeInfosEchange& AInfosEchange, Integer AAutorisations,
                                          QByteArray& ABuffer, Byte AVersionFormatPaquet)
{
    QList<QByteArray> pieces;
    pieces.append(std::exchange(ABuffer, QByteArray()));
    pieces.append(Trames::EnteteRelais(AVersionFormatPaquet, AInfosEchange, AAutorisations, Cardinal(pieces.first().size())));
    EnvoyerOrdre(AInfosEchange, cEnvoyerOrdreReseau, pieces, AVersionFormatPaquet);
}

void TCommunicationIp::EmettreHost(const TypeInfosEchange& AInfosEchange, QByteArray& ABuffer, Byte AVersionFormatPaquet)
{
    QList<QByteArray> pieces;
    pieces.append(std::exchange(ABuffer, QByteArray()));
    EnvoyerOrdre(AInfosEchange, cEnvoyerHost, pieces, AVersionFormatPaquet);
}

void TCommunicationIp::AssemblerEtEmettre(const TypeInfosEchange& AInfosEchange, QList<QByteArray>& APieces, Byte AVersion)
{
    qsizetype total = 0;
    for (const QByteArray& piece : std::as_const(APieces))
        total += piece.size();
    QByteArray paquet;
    paquet.reserve(total);
    while (!APieces.isEmpty())
        paquet.append(APieces.takeLast());
    QByteArray trame;
    try {
        trame = Trames::CompresserPaquet(AVersion, paquet);
    } catch (const EMauvaiseVersionPaquet&) {
        return;
    }
    EmettreTrame(AInfosEchange, trame, AVersion);
}

QByteArray TCommunicationIp::ChiffrerTrame(Byte AVersion, const QByteArray& ATrameCompressee,
                                           const TypeFormatFluxDonnees& AFormat)
{
    switch (AFormat.Genre) {
    case TypeGenreFormatDonnees::GFD_Zippees: {
        QByteArray trame = ATrameCompressee;
        if (trame.size() > 1)
            trame[1] = char(TypeGenreFormatDonnees::GFD_Zippees);
        return trame;
    }
    case TypeGenreFormatDonnees::GFD_Cryptees:
        Tracer(QStringLiteral("Émission chiffrée"));
        return Trames::ChiffrerTrameCompressee(AVersion, ATrameCompressee, AFormat.Cle);
    default:
        return QByteArray();
    }
}

// ---------------------------------------------------------------------------
// Receiving.

void TCommunicationIp::TraiterReception(const std::shared_ptr<TBufferDynamique>& ABuffer,
                                        const TypeAdresseDistante& AAdresse, const QString& ANomDistant,
                                        Integer AIdentConnexion)
{
    // Held for the whole run: a report may deactivate the object and drop
    // the owner's reference.
    const std::shared_ptr<TBufferDynamique> buffer = ABuffer;
    while (FActif) {
        TypeInfosEchange infos;
        Cardinal ordre = 0;
        QByteArray parametres;
        if (!ExtraireOrdreReseau(*buffer, AAdresse, ANomDistant, AIdentConnexion, infos, ordre, parametres))
            break;
        if (!TraiterOrdreReseau(AAdresse, ANomDistant, AIdentConnexion, infos, ordre, parametres))
            break;
    }
}

namespace {
// The frame length out of bounds, raised inside the reader and turned into
// its report there.
class ETailleTrameErronee : public Exception
{
    CV_EXCEPTION_MESSAGE(ETailleTrameErronee, Exception, RS_OrdresReseau::STailleErronee)
};
} // namespace

bool TCommunicationIp::ExtraireOrdreReseau(TBufferDynamique& ABuffer, const TypeAdresseDistante& AAdresse,
                                           const QString& ANomDistant, Integer AIdentConnexion,
                                           TypeInfosEchange& AInfosEchange, Cardinal& AOrdreID, QByteArray& AParametres)
{
    AOrdreID = 0;
    AParametres.clear();
    TypeFormatFluxDonnees reception;
    GetFormatFlux(AIdentConnexion, TypeSensCommunication::SC_Reception, reception);

    ABuffer.Sauver();
    try {
        Byte version = 0;
        if (!ABuffer.Get(&version, 1)) {
            ABuffer.Restaurer();
            return false;
        }
        if (version != 1 && version != 2) {
            ABuffer.Clear();
            const QString raison = Format(QString(RS_OrdresReseau::SVersionNonSupportee), {Integer(version)});
            Tracer(raison);
            SignalerMauvaisFormat(AIdentConnexion, AAdresse, ANomDistant, raison);
            return false;
        }
        Byte format = 0;
        if (!ABuffer.Get(&format, 1)) {
            ABuffer.Restaurer();
            return false;
        }
        if (format > 2) {
            ABuffer.Clear();
            const QString raison = Format(QString(RS_OrdresReseau::SFormatInconnu), {Integer(format)});
            Tracer(raison);
            SignalerMauvaisFormat(AIdentConnexion, AAdresse, ANomDistant, raison);
            return false;
        }
        char octetsTaille[4];
        if (!ABuffer.Get(octetsTaille, 4)) {
            ABuffer.Restaurer();
            return false;
        }
        const Integer taille = Trames::LireInteger(octetsTaille);
        if (taille < 0 || Cardinal(taille) > cTailleMaxTrame)
            throw ETailleTrameErronee();
        if (ABuffer.Size() < Cardinal(taille)) {
            ABuffer.Restaurer();
            return false;
        }
        QByteArray payload(taille, Qt::Uninitialized);
        ABuffer.Get(payload.data(), Cardinal(taille));
        ABuffer.ReInitSauvegarde();

        // A frame of length 0 carries no packet: it is consumed and reported
        // so that the frames behind it still come through.
        if (taille == 0) {
            SignalerMauvaisFormat(AIdentConnexion, AAdresse, ANomDistant, RS_OrdresReseau::STrameVide);
            return true;
        }

        QByteArray compresse;
        if (format == 2) {
            bool dechiffre = false;
            if (reception.Genre != TypeGenreFormatDonnees::GFD_Cryptees) {
                Tracer(Format(QString(RS_OrdresReseau::SChangementFormat),
                              {NomValeur(reception.Genre), NomValeur(TypeGenreFormatDonnees::GFD_Cryptees)}));
            } else {
                dechiffre = Trames::DechiffrerTrame(payload.constData(), Cardinal(payload.size()), reception.Cle, compresse);
                Tracer(dechiffre ? QStringLiteral("Réception chiffrée") : QStringLiteral("Échec du déchiffrement de la réception"));
            }
            if (!dechiffre) {
                SignalerMauvaisFormat(AIdentConnexion, AAdresse, ANomDistant, RS_OrdresReseau::SDechiffrementImpossible);
                return true;
            }
        } else {
            compresse = std::move(payload);
        }
        Trames::TypePaquet paquet;
        if (Trames::DecoderPaquet(compresse.constData(), Cardinal(compresse.size()), paquet)) {
            AInfosEchange = paquet.InfosEchange;
            AOrdreID = paquet.OrdreID;
            AParametres = std::move(paquet.Parametres);
        }
        return true;
    } catch (const std::bad_alloc&) {
        AParametres.clear();
        ABuffer.Clear();
        throw;
    } catch (const EOutOfMemory&) {
        AParametres.clear();
        ABuffer.Clear();
        throw;
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        const auto* exception = dynamic_cast<const Exception*>(&e);
        const QString texte = exception ? exception->Message() : message;
        Tracer(Format(QString(RS_OrdresReseau::SExceptionDecodage), {texte}));
        AParametres.clear();
        ABuffer.Clear();
        SignalerMauvaisFormat(AIdentConnexion, AAdresse, ANomDistant, texte);
        return false;
    }
}

bool TCommunicationIp::TraiterOrdreReseau(const TypeAdresseDistante& AAdresse, const QString& ANomDistant,
                                          Integer AIdentConnexion, const TypeInfosEchange& AInfosEchange,
                                          Cardinal AOrdreID, QByteArray& AParametres)
{
    bool resultat = true;
    const Cardinal taille = Cardinal(AParametres.size());
    if (AOrdreID != 0) {
        TypeOrdreReseau definition;
        if (ChercherOrdreReseau(AOrdreID, definition)) {
            if (definition.TailleMin <= taille && taille <= definition.TailleMax) {
                try {
                    const Byte* donnees = taille ? reinterpret_cast<const Byte*>(AParametres.constData()) : nullptr;
                    resultat = definition.TraitementOrdre
                                   ? definition.TraitementOrdre(AAdresse, AInfosEchange, AOrdreID, donnees, taille)
                                   : true;
                } catch (...) {
                    resultat = false;
                }
            } else {
                SignalerMauvaisFormat(AIdentConnexion, AAdresse, ANomDistant,
                                      Format(QString(RS_OrdresReseau::STailleHorsBornes),
                                             {Integer(taille), Integer(definition.TailleMin),
                                              Integer(definition.TailleMax), definition.Nom, AOrdreID}));
            }
        } else if (AOrdreID != cOrdreIgnore3 && AOrdreID != cOrdreIgnoreA0001) {
            SignalerMauvaisFormat(AIdentConnexion, AAdresse, ANomDistant,
                                  Format(QString(RS_OrdresReseau::SOrdreNonTrouve), {AOrdreID}));
        }
    } else if (taille > 0) {
        SignalerMauvaisFormat(AIdentConnexion, AAdresse, ANomDistant,
                              Format(QString(RS_OrdresReseau::SHeartBeatAvecParametres), {Integer(taille)}));
    }
    AParametres.clear();
    return resultat;
}

bool TCommunicationIp::TraiterOrdreRelaye(const TypeAdresseDistante& AAdresse, const TypeInfosEchange& AInfosEchange,
                                          Cardinal, const Byte* AParametres, Cardinal ATaille)
{
    if (ATaille < cTailleEnteteRelais)
        throw EMauvaiseVersionPaquet();
    const char* p = reinterpret_cast<const char*>(AParametres);
    Trames::VerifierVersion(Byte(p[0]));
    const Cardinal n = Trames::LireCardinal(p + cOffsetTailleRelais);
    // The announced length may not lead past what was received.
    if (n > ATaille - cTailleEnteteRelais)
        throw EMauvaiseVersionPaquet();
    QByteArray ordre(p + cTailleEnteteRelais, qsizetype(n));
    const Integer autorisations = Trames::LireInteger(p + cOffsetAutorisationsRelais);
    if (ExecuterOrdreReseau)
        ExecuterOrdreReseau(this, AAdresse, AInfosEchange, autorisations, ordre);
    return true;
}
