#include "transport/login/CommandesLogin.h"

#include "transport/login/GestionnaireLogin.h"

#include "core/object/DictionnaireExtensions.h"
#include "core/serialization/Formateur.h"

namespace {

// A byte-sized value written as one raw byte.
template <class E>
void EcrireOctet(IFormatter* AFormateur, E AValeur)
{
    const Byte octet = Byte(AValeur);
    AFormateur->EcrireOctets(&octet, 1);
}

template <class E>
E LireOctet(IFormatter* AFormateur, Byte AMax)
{
    Byte octet = 0;
    AFormateur->LireOctets(&octet, 1);
    if (octet > AMax)
        throw EReadError();
    return E(octet);
}

constexpr Byte cMaxResultat = Byte(TypeResultatReponseLogin::ErreurCas);
constexpr Byte cMaxStatut = Byte(TypeStatutConnexion::DemandeAutomatique);

bool LireClient(Integer AIdentConnexion, Ref<IServeur>& AServeur, TypeClientServeurLogin& AClient)
{
    AServeur = TSingletonDictionnaireExtensions::Get<IServeur>();
    return AServeur->LireClient(AIdentConnexion, AClient);
}

TypeReponseEtapeLogin EtapeServeur(const TypeClientServeurLogin& AClient, const TSignalerReponseIdentificationClient& AOrdre)
{
    TypeReponseEtapeLogin etape;
    etape.Client = false;
    etape.AdresseIp = AClient.AdresseIp;
    etape.IdentifiantMachine = AClient.IdentifiantMachine;
    etape.IdentConnexion = AClient.IdentConnexion;
    etape.IdentConnexionParent = AClient.IdentConnexionParent;
    etape.GenreUtilisateur = AOrdre.GenreUtilisateur;
    etape.IdentUtilisateur = AOrdre.IdUtilisateur;
    etape.IdentEtendu = AOrdre.IdEtendu;
    etape.Statut = AClient.Statut;
    etape.PointsBlackListageConnexionARecuperer = AClient.PointsBlackListage;
    etape.Resultat = AOrdre.Resultat;
    return etape;
}

} // namespace

void TSignalerReponseIdentificationClient::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireLongInt(IdentConnexion);
    EcrireOctet(AFormateur, Resultat);
    AFormateur->EcrireByte(GenreUtilisateur);
    AFormateur->EcrireLongInt(Integer(IdUtilisateur));
    AFormateur->EcrireLongInt(Integer(IdEtendu));
    AFormateur->EcrireString(Texte);
}

void TSignalerReponseIdentificationClient::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireLongInt(IdentConnexion);
    Resultat = LireOctet<TypeResultatReponseLogin>(AFormateur, cMaxResultat);
    AFormateur->LireByte(GenreUtilisateur);
    Integer valeur = 0;
    AFormateur->LireLongInt(valeur);
    IdUtilisateur = Cardinal(valeur);
    AFormateur->LireLongInt(valeur);
    IdEtendu = Cardinal(valeur);
    AFormateur->LireString(Texte);
}

void TSignalerReponseIdentificationClient::Executer(ICibleOrdreReseau*, const TypeInfosEchange&)
{
    Ref<IServeur> serveur;
    TypeClientServeurLogin client;
    if (!LireClient(IdentConnexion, serveur, client))
        return;
    if (EstLoginOk(Resultat)) {
        client.GenreUtilisateur = GenreUtilisateur;
        client.IdUtilisateur = IdUtilisateur;
        client.IdEtendu = IdEtendu;
        client.Texte = Texte;
        serveur->EcrireClient(client);
    }
    if (TGestionnaireInvocateursMultiples* evenements = EvenementsLoginRecenses()) {
        TypeReponseIdentification etape;
        static_cast<TypeReponseEtapeLogin&>(etape) = EtapeServeur(client, *this);
        evenements->GetInvocateur<TEvenementReponseIdentification>()->Invocateur()(etape);
    }
}

void TSignalerReponseAuthentificationClient::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireString(CleSession);
}

void TSignalerReponseAuthentificationClient::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireString(CleSession);
}

void TSignalerReponseAuthentificationClient::Executer(ICibleOrdreReseau*, const TypeInfosEchange&)
{
    Ref<IServeur> serveur;
    TypeClientServeurLogin client;
    if (!LireClient(IdentConnexion, serveur, client))
        return;
    if (EstLoginOk(Resultat)) {
        client.GenreUtilisateur = GenreUtilisateur;
        client.IdUtilisateur = IdUtilisateur;
        client.IdEtendu = IdEtendu;
        client.Texte = Texte;
        client.CleSession = CleSession;
        serveur->EcrireClient(client);
    }
    if (TGestionnaireInvocateursMultiples* evenements = EvenementsLoginRecenses()) {
        TypeReponseAuthentification etape;
        static_cast<TypeReponseEtapeLogin&>(etape) = EtapeServeur(client, *this);
        evenements->GetInvocateur<TEvenementReponseAuthentification>()->Invocateur()(etape);
    }
    if (EstLoginOk(Resultat) && client.IdentConnexion == client.IdentConnexionParent) {
        client.PointsBlackListage = false;
        serveur->EcrireClient(client);
    }
}

void TSignalerReponseLoginClient::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireString(IdInterlocuteurSource.ToString());
    AFormateur->EcrireLongInt(IdentConnexion);
    EcrireOctet(AFormateur, StatutDemande);
    EcrireOctet(AFormateur, StatutObtenu);
    quint8 jeton[4];
    for (int i = 0; i < 4; ++i)
        jeton[i] = quint8(Jeton >> (8 * i));
    AFormateur->EcrireOctets(jeton, 4);
}

void TSignalerReponseLoginClient::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    QString guid;
    AFormateur->LireString(guid);
    if (!TGUID::TryParse(guid, IdInterlocuteurSource))
        throw EReadError();
    AFormateur->LireLongInt(IdentConnexion);
    StatutDemande = LireOctet<TypeStatutConnexion>(AFormateur, cMaxStatut);
    StatutObtenu = LireOctet<TypeStatutConnexion>(AFormateur, cMaxStatut);
    quint8 jeton[4] = {};
    AFormateur->LireOctets(jeton, 4);
    Jeton = Cardinal(jeton[0]) | Cardinal(jeton[1]) << 8 | Cardinal(jeton[2]) << 16 | Cardinal(jeton[3]) << 24;
}

void TSignalerReponseLoginClient::Executer(ICibleOrdreReseau*, const TypeInfosEchange&)
{
    Ref<IServeur> serveur;
    TypeClientServeurLogin client;
    if (!LireClient(IdentConnexion, serveur, client))
        return;
    client.StatutDemande = StatutDemande;
    client.Statut = StatutObtenu;
    serveur->EcrireClient(client);
    Ref<IGestionJetonsLogin> jetons;
    if (EstStatutAutorise(StatutObtenu) && TSingletonDictionnaireExtensions::TryGet(jetons))
        jetons->EnregistrerJeton(IdInterlocuteurSource, 0, client.IdentConnexion, client.IdentConnexionParent, client.GenreUtilisateur,
                                 client.IdUtilisateur, client.IdEtendu, StatutDemande, StatutObtenu, Jeton);
    if (TGestionnaireInvocateursMultiples* evenements = EvenementsLoginRecenses())
        evenements->GetInvocateur<TEvenementReponseLogin>()->Invocateur()(false, client.IdentConnexion, client.GenreUtilisateur,
                                                                          client.IdUtilisateur, client.IdEtendu, false, StatutDemande,
                                                                          StatutObtenu, TypeResultatReponseLogin::LoginOk, QString());
}

void TSignalerClientDelogue::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireLongInt(IdentConnexion);
}

void TSignalerClientDelogue::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireLongInt(IdentConnexion);
}

void TSignalerClientDelogue::Executer(ICibleOrdreReseau*, const TypeInfosEchange&)
{
    Ref<IServeur> serveur;
    TypeClientServeurLogin client;
    if (!LireClient(IdentConnexion, serveur, client))
        return;
    client.Login = TypeLoginChiffre();
    client.MotDePasse = TypeMotDePasseChiffre();
    client.Texte.clear();
    client.IdentifiantMachine.clear();
    client.CleSession.clear();
    client.Statut = TypeStatutConnexion::NonAutorise;
    client.GenreUtilisateur = 0;
    client.IdUtilisateur = 0;
    client.IdEtendu = 0;
    serveur->EcrireClient(client);
    serveur->ReinitialiserFluxClient(client.IdentConnexion);
    if (TGestionnaireInvocateursMultiples* evenements = EvenementsLoginRecenses())
        evenements->GetInvocateur<TEvenementAnnulationLogin>()->Invocateur()(false, client.IdentConnexion);
}

void TSignalerReconnexion::Executer(ICibleOrdreReseau*, const TypeInfosEchange&)
{
    Ref<IManagerGestionnairesLoginClient> registre;
    if (TSingletonDictionnaireExtensions::TryGet(registre))
        registre->Reloguer(true);
}

void TSignalerEnvoisChiffres::Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange)
{
    if (ACible)
        ACible->ChiffrerReception(AInfosEchange.IdentConnexion);
}

void DeclarerCommandesLogin()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TSignalerReponseIdentificationClient>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSignalerReponseAuthentificationClient>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSignalerReponseLoginClient>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSignalerClientDelogue>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSignalerReconnexion>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TSignalerEnvoisChiffres>();
}
