#include "transport/connection/IntermediaireReseau.h"

#include "compat/rtl/Classes.h"

#include <QCoreApplication>

// ---------------------------------------------------------------------------
// Orders

void TOrdreCommIntermediaireReseau::Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange& AInfosEchange)
{
    if (ACible && ACible->GetGestionnaireEvenements())
        ACible->GetGestionnaireEvenements()->GetInvocateur<TEvenementOrdreCommIntermediaireReseau>()->Invocateur()(
            AInfosEchange, IdSource, IdCible, IdEchange, Autorisations, Donnees);
    if (!Donnees.isEmpty() && !(Autorisations & AutorisationsIntermediaire::Silencieux))
        throw Exception(RS_IntermediaireReseau::SIntermediaireNonTrouve);
}

void TOrdreCommIntermediaireReseau::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireGUID(IdSource);
    AFormateur->EcrireGUID(IdCible);
    AFormateur->EcrireLongInt(IdEchange);
    AFormateur->EcrireLongInt(Autorisations);
    AFormateur->EcrireLongInt(Integer(Donnees.size()));
    if (!Donnees.isEmpty())
        AFormateur->EcrireOctets(Donnees.constData(), Integer(Donnees.size()));
}

void TOrdreCommIntermediaireReseau::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireGUID(IdSource);
    AFormateur->LireGUID(IdCible);
    AFormateur->LireLongInt(IdEchange);
    AFormateur->LireLongInt(Autorisations);
    Integer taille = 0;
    AFormateur->LireLongInt(taille);
    TStream* flux = AFormateur->GetFlux();
    const Int64 reste = flux ? flux->Size() - flux->Position() : 0;
    if (taille < 0 || Int64(taille) > reste)
        throw EReadError();
    Donnees.resize(taille);
    if (taille > 0)
        AFormateur->LireOctets(Donnees.data(), taille);
}

void TOrdreIdentConnexionRelayee::Executer(ICibleOrdreReseau* ACible, const TypeInfosEchange&)
{
    TGestionnaireInvocateursMultiples* evenements = ACible ? ACible->GetGestionnaireEvenements() : nullptr;
    if (!evenements || IdentConnexion == 0)
        return;
    if (Deconnexion)
        evenements->GetInvocateur<TEvenementDeconnexionServeur>()->Invocateur()(false, IdentConnexion, 0);
    else
        evenements->GetInvocateur<TEvenementIdentConnexionAttribueEtPropage>()->Invocateur()(IdentConnexion);
}

void TOrdreIdentConnexionRelayee::Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Serialiser(AFormateur, AFormat);
    AFormateur->EcrireLongInt(IdentConnexion);
    AFormateur->EcrireBooleen(Deconnexion);
}

void TOrdreIdentConnexionRelayee::Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat)
{
    inherited::Deserialiser(AFormateur, AFormat);
    AFormateur->LireLongInt(IdentConnexion);
    TBooleenOctet deconnexion;
    AFormateur->LireBooleen(deconnexion);
    Deconnexion = bool(deconnexion);
}

// ---------------------------------------------------------------------------
// Connector

TConnecteurReseau::TConnecteurReseau(const Ref<ICommuniquantReseau>& ACommuniquant, TypeDefinitionProtocole AProtocole,
                                     const Ref<IFabriqueInvocateursInterlocuteurs>& AFabrique, bool ASuivreEvenements)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FCommuniquant(ACommuniquant), FProtocole(AProtocole),
      FFabrique(AFabrique), FSuivreEvenements(ASuivreEvenements)
{
    if (FSuivreEvenements && GetGestionnaireEvenements()) {
        GetGestionnaireEvenements()->GetInvocateur<TEvenementIdentConnexionAttribue>()->Abonner(
            TEvenementIdentConnexionAttribue::De<&TConnecteurReseau::SurIdentAttribue>(this));
        GetGestionnaireEvenements()->GetInvocateur<TEvenementDeconnexionServeur>()->Abonner(
            TEvenementDeconnexionServeur::De<&TConnecteurReseau::SurDeconnexion>(this));
    }
}

TConnecteurReseau::~TConnecteurReseau()
{
    if (FSuivreEvenements && GetGestionnaireEvenements()) {
        GetGestionnaireEvenements()->GetInvocateur<TEvenementIdentConnexionAttribue>()->Desabonner(
            TEvenementIdentConnexionAttribue::De<&TConnecteurReseau::SurIdentAttribue>(this));
        GetGestionnaireEvenements()->GetInvocateur<TEvenementDeconnexionServeur>()->Desabonner(
            TEvenementDeconnexionServeur::De<&TConnecteurReseau::SurDeconnexion>(this));
    }
}

TGestionnaireInvocateursMultiples* TConnecteurReseau::GetGestionnaireEvenements()
{
    return FCommuniquant ? FCommuniquant->GetGestionnaireEvenements() : nullptr;
}

void TConnecteurReseau::Connecter(bool AValeur)
{
    if (FCommuniquant)
        FCommuniquant->SetActif(FProtocole, AValeur);
}

void TConnecteurReseau::EnvoyerOrdre(TOrdreReseau* AOrdre, const TypeInfosEchange& ADestination, Integer AOptions)
{
    if (EstConnecte())
        FCommuniquant->EnvoyerOrdre(AOrdre, ADestination, FProtocole, AOptions);
}

void TConnecteurReseau::SignalerEchec(Integer AIdentConnexion, Integer ACode, const QString& AMessage)
{
    if (SurEchec)
        SurEchec(AIdentConnexion, ACode, AMessage);
}

void TConnecteurReseau::SurIdentAttribue(Integer ALocal, Integer, Integer AServeurDonnees, Integer)
{
    if (ALocal == 0)
        FIdentServeurDonnees = AServeurDonnees;
}

void TConnecteurReseau::SurDeconnexion(bool AActive, Integer, Integer)
{
    if (!AActive)
        FIdentServeurDonnees = 0;
}

// ---------------------------------------------------------------------------
// Network interlocutor

TInterlocuteurReseau::TInterlocuteurReseau(Integer AFonctions, const Ref<IConnecteurReseau>& AConnecteur)
    : TInterlocuteur(AFonctions, Ref<IInterface>(AConnecteur), false), FConnecteurReseau(AConnecteur)
{
    if (TGestionnaireInvocateursMultiples* evenements = FConnecteurReseau ? FConnecteurReseau->GetGestionnaireEvenements() : nullptr)
        evenements->GetInvocateur<TEvenementIdentConnexionAttribueEtPropage>()->Abonner(
            TEvenementIdentConnexionAttribueEtPropage::De<&TInterlocuteurReseau::SurIdentPropage>(this));
}

TInterlocuteurReseau::~TInterlocuteurReseau()
{
    if (TGestionnaireInvocateursMultiples* evenements = FConnecteurReseau ? FConnecteurReseau->GetGestionnaireEvenements() : nullptr)
        evenements->GetInvocateur<TEvenementIdentConnexionAttribueEtPropage>()->Desabonner(
            TEvenementIdentConnexionAttribueEtPropage::De<&TInterlocuteurReseau::SurIdentPropage>(this));
}

TIntermediaireReseau* TInterlocuteurReseau::Intermediaire(Integer AIdentConnexion) const
{
    for (TIntermediaireReseau* intermediaire : FIntermediaires)
        if (intermediaire->Ouvert() && intermediaire->IdentConnexion() == AIdentConnexion)
            return intermediaire;
    return nullptr;
}

void TInterlocuteurReseau::SurIdentPropage(Integer AIdentConnexion)
{
    TGestionnaireInvocateursMultiples* evenements = FConnecteurReseau->GetGestionnaireEvenements();
    bool attribue = false;
    evenements->GetInvocateur<TEvenementTesterIdentAttribue>()->Invocateur()(AIdentConnexion, attribue);
    if (attribue)
        return;
    try {
        auto* intermediaire = Nouveau<TIntermediaireReseau>(Ref<IInterlocuteur>(static_cast<IInterlocuteur*>(this)),
                                                            FConnecteurReseau, AIdentConnexion);
        FIntermediaires.append(intermediaire);
        DeclarerInterlocuteurs(Ref<IIntermediaire>(intermediaire));
    } catch (const Exception& e) {
        FConnecteurReseau->SignalerEchec(AIdentConnexion, 0, e.Message());
    }
}

// ---------------------------------------------------------------------------
// Intermediary

namespace {

void QuitterInterlocuteur(const Ref<IInterlocuteur>& AInterlocuteur, TIntermediaireReseau* AIntermediaire)
{
    if (auto* reseau = dynamic_cast<TInterlocuteurReseau*>(ObjetDe(AInterlocuteur.Get())))
        reseau->OublierIntermediaire(AIntermediaire);
}

} // namespace

TIntermediaireReseau::TIntermediaireReseau(const Ref<IInterlocuteur>& AInterlocuteur, const Ref<IConnecteurReseau>& AConnecteur,
                                           Integer AIdentConnexion)
    : TObjetInterfacable(TLiberation::ParLeProprietaire), FInterlocuteur(AInterlocuteur), FConnecteur(AConnecteur),
      FIdentConnexion(AIdentConnexion)
{
    FEvenements = FConnecteur ? FConnecteur->GetGestionnaireEvenements() : nullptr;
    if (FEvenements) {
        FEvenements->GetInvocateur<TEvenementOrdreCommIntermediaireReseau>()->Abonner(
            TEvenementOrdreCommIntermediaireReseau::De<&TIntermediaireReseau::SurOrdreComm>(this));
        FEvenements->GetInvocateur<TEvenementTesterIdentAttribue>()->Abonner(
            TEvenementTesterIdentAttribue::De<&TIntermediaireReseau::SurTesterIdent>(this));
        FEvenements->GetInvocateur<TEvenementDeconnexionServeur>()->Abonner(
            TEvenementDeconnexionServeur::De<&TIntermediaireReseau::SurDeconnexion>(this));
    }
}

TIntermediaireReseau::~TIntermediaireReseau()
{
    if (Ouvert()) {
        if (FConnecteur)
            FConnecteur->SignalerEchec(FIdentConnexion, 4, QString());
        FIdentConnexion = 0;
        Desabonner();
        QuitterInterlocuteur(FInterlocuteur, this);
        if (FInterlocuteur)
            FInterlocuteur->SupprimerInterlocuteursConnectes(FInterlocuteur->InterlocuteursConnectes(nullptr),
                                                             Ref<IIntermediaire>(static_cast<IIntermediaire*>(this)));
    }
}

void TIntermediaireReseau::Desabonner()
{
    if (!FEvenements)
        return;
    FEvenements->GetInvocateur<TEvenementOrdreCommIntermediaireReseau>()->Desabonner(
        TEvenementOrdreCommIntermediaireReseau::De<&TIntermediaireReseau::SurOrdreComm>(this));
    FEvenements->GetInvocateur<TEvenementTesterIdentAttribue>()->Desabonner(
        TEvenementTesterIdentAttribue::De<&TIntermediaireReseau::SurTesterIdent>(this));
    FEvenements->GetInvocateur<TEvenementDeconnexionServeur>()->Desabonner(
        TEvenementDeconnexionServeur::De<&TIntermediaireReseau::SurDeconnexion>(this));
    FEvenements = nullptr;
}

void TIntermediaireReseau::Fermer()
{
    if (!Ouvert())
        return;
    FIdentConnexion = 0;
    Desabonner();
    FConnecteur = nullptr;
    const Ref<IInterlocuteur> interlocuteur = FInterlocuteur;
    FInterlocuteur = nullptr;
    QuitterInterlocuteur(interlocuteur, this);
    if (interlocuteur)
        interlocuteur->SupprimerInterlocuteursConnectes(interlocuteur->InterlocuteursConnectes(nullptr),
                                                        Ref<IIntermediaire>(static_cast<IIntermediaire*>(this)));
    Liberer(this);
}

void TIntermediaireReseau::Transmettre(const Ref<IIntermediaire>&, const TGUID& ASource, const TGUID& ADestination, Cardinal ANumero,
                                       Integer AGenre, const QByteArray& ADonnees)
{
    if (!Ouvert()) {
        if (AGenre & AutorisationsIntermediaire::Silencieux)
            return;
        throw Exception(RS_Interlocuteurs::SCanalFerme);
    }
    if (AGenre & AutorisationsIntermediaire::Local) {
        QCoreApplication::processEvents();
        if (FInterlocuteur)
            FInterlocuteur->Transmettre(Ref<IIntermediaire>(static_cast<IIntermediaire*>(this)), ADestination, ASource, ANumero,
                                        AGenre & ~AutorisationsIntermediaire::Local, ADonnees);
        return;
    }
    auto* ordre = Nouveau<TOrdreCommIntermediaireReseau>(ASource, ADestination, Integer(ANumero), AGenre, ADonnees);
    const Ref<IOrdreReseau> tenu(ordre);
    FConnecteur->EnvoyerOrdre(ordre, TypeInfosEchange::De(FIdentConnexion, TypeGenreEchange::GE_Unique),
                              AGenre | AutorisationsIntermediaire::Envoi);
}

void TIntermediaireReseau::SurOrdreComm(const TypeInfosEchange& AInfosEchange, const TGUID& AIdSource, const TGUID& AIdCible,
                                        Integer AIdEchange, Integer AAutorisations, QByteArray& ADonnees)
{
    if (!Ouvert() || AInfosEchange.IdentConnexion != FIdentConnexion)
        return;
    const QByteArray donnees = std::move(ADonnees);
    ADonnees.clear();
    // Held for the call: a failure closes and releases this intermediary.
    const Ref<IInterlocuteur> interlocuteur = FInterlocuteur;
    try {
        interlocuteur->Transmettre(Ref<IIntermediaire>(static_cast<IIntermediaire*>(this)), AIdSource, AIdCible, Cardinal(AIdEchange),
                                   AAutorisations, donnees);
    } catch (const Exception& e) {
        if (!Ouvert())
            return;
        Integer code = 0;
        if (dynamic_cast<const EExceptionMauvaisFormatInfoRoutage*>(&e))
            code = 1;
        else if (dynamic_cast<const ERoutageImpossible*>(&e))
            code = 2;
        FConnecteur->SignalerEchec(FIdentConnexion, code, e.Message());
        Fermer();
    }
}

void TIntermediaireReseau::SurTesterIdent(Integer AIdentConnexion, bool& AAttribue)
{
    if (Ouvert() && AIdentConnexion == FIdentConnexion)
        AAttribue = true;
}

void TIntermediaireReseau::SurDeconnexion(bool AActive, Integer AIdentConnexion, Integer)
{
    if (!AActive && Ouvert() && AIdentConnexion == FIdentConnexion)
        Fermer();
}

void InitialiserUnite_IntermediaireReseau()
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TOrdreCommIntermediaireReseau>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TOrdreIdentConnexionRelayee>();
}
