#include "transport/localchannel/IntermediaireServiceCommunication.h"

#include "transport/localchannel/MessagesServiceCommunication.h"

using namespace MessagesServiceCommunication;

namespace {

bool A(Integer AGenre, Integer ABit) { return (AGenre & ABit) != 0; }

class TPrmDiffusionServiceCommunication : public TObjetInterfacable, public virtual IPrmDiffusionServiceCommunication
{
    CV_CLASSE(TPrmDiffusionServiceCommunication, TObjetInterfacable)
    CV_INTERFACES(TPrmDiffusionServiceCommunication, IPrmDiffusionServiceCommunication)

    TPrmDiffusionServiceCommunication(const TGUID& AIdSource, const TGUID& AIdCible, Cardinal AIdEchange,
                                      Cardinal AAutorisations, const QByteArray& ADonnees)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FIdSource(AIdSource), FIdCible(AIdCible),
          FIdEchange(AIdEchange), FAutorisations(AAutorisations), FDonnees(ADonnees)
    {
    }
    TGUID GetIdSource() override { return FIdSource; }
    TGUID GetIdCible() override { return FIdCible; }
    Cardinal GetIdEchange() override { return FIdEchange; }
    Cardinal GetAutorisations() override { return FAutorisations; }
    QByteArray GetDonnees() override { return FDonnees; }
    void SetDonnees(const QByteArray& ADonnees) override { FDonnees = ADonnees; }

private:
    TGUID FIdSource, FIdCible;
    Cardinal FIdEchange, FAutorisations;
    QByteArray FDonnees;
};

} // namespace

// The intermediary's subscriber: acts only for its channel, and only while
// its owner is there.
class TAbonnePourIntermediaire : public TAbonneServiceCommunication
{
    CV_CLASSE(TAbonnePourIntermediaire, TAbonneServiceCommunication)

public:
    explicit TAbonnePourIntermediaire(TIntermediaireServiceCommunication* AProprietaire) : FProprietaire(AProprietaire) {}
    void OublierReference() { FProprietaire = nullptr; }

    void TraiterReceptionDonnees(TypeCanal C, QByteArray& D) override
    {
        if (const Ref<IIntermediaire> p = Tenir(C))
            FProprietaire->RecevoirDonnees(D);
    }
    void TraiterDiffusionParametre(TypeCanal C, const Ref<IInterface>& P) override
    {
        if (const Ref<IIntermediaire> p = Tenir(C))
            FProprietaire->RecevoirParametre(P);
    }
    void TraiterEnvoiDonnees(TypeCanal C, Cardinal Id) override
    {
        if (const Ref<IIntermediaire> p = Tenir(C))
            FProprietaire->RecevoirEnvoi(Id);
    }
    void TraiterErreur(TypeCanal C, const QString& E) override
    {
        if (C == cAucunCanal)
            return;
        if (const Ref<IIntermediaire> p = Tenir(C))
            FProprietaire->RecevoirErreur(E);
    }
    void TraiterFermetureCanal(TypeCanal C) override
    {
        if (const Ref<IIntermediaire> p = Tenir(C))
            FProprietaire->Nettoyer();
    }
    void TraiterArret(Integer) override
    {
        // The run is over: its channel with it.
        if (FProprietaire) {
            const Ref<IIntermediaire> tenu(static_cast<IIntermediaire*>(FProprietaire));
            FProprietaire->Nettoyer();
        }
    }

private:
    // A counted reference for the call, or nil.
    Ref<IIntermediaire> Tenir(TypeCanal C)
    {
        if (!FProprietaire || FProprietaire->Canal() != C)
            return nullptr;
        return Ref<IIntermediaire>(static_cast<IIntermediaire*>(FProprietaire));
    }

    TIntermediaireServiceCommunication* FProprietaire;
};

TIntermediaireServiceCommunication::TIntermediaireServiceCommunication(
    const Ref<IInterlocuteur>& AInterlocuteur, const Ref<IConnecteurServiceCommunication>& AConnecteur, TypeCanal ACanal)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FInterlocuteur(AInterlocuteur), FConnecteur(AConnecteur),
      FCanal(ACanal), FVersion(AConnecteur->GetVersionFormat())
{
    if (FVersion == 3) {
        FIdPropre = AInterlocuteur->GetIdentifiant();
        FIdDistant = TGUID::Nouveau();
    }
}

void TIntermediaireServiceCommunication::AfterConstruction()
{
    TObjetInterfacable::AfterConstruction();
    FAbonneObjet = Nouveau<TAbonnePourIntermediaire>(this);
    FAbonne = Ref<IAbonneServiceCommunication>(FAbonneObjet);
    FConnecteur->GetService()->Abonner(FAbonne);
}

TIntermediaireServiceCommunication::~TIntermediaireServiceCommunication()
{
    if (FCanal != cAucunCanal && FConnecteur)
        FConnecteur->FermerCanal(FCanal, RS_Interlocuteurs::SCanalFerme);
    if (FAbonneObjet)
        FAbonneObjet->OublierReference();
    if (FConnecteur && FAbonne)
        FConnecteur->GetService()->Desabonner(FAbonne);
}

Ref<IIntermediaire> TIntermediaireServiceCommunication::Moi() { return Ref<IIntermediaire>(static_cast<IIntermediaire*>(this)); }

void TIntermediaireServiceCommunication::Transmettre(const Ref<IIntermediaire>&, const TGUID& ASource,
                                                     const TGUID& ADestination, Cardinal ANumero, Integer AGenre,
                                                     const QByteArray& ADonnees)
{
    if (FCanal == cAucunCanal) {
        if (A(AGenre, GenreMessage::Retrait))
            return;
        throw Exception(QString(RS_Interlocuteurs::SCanalFerme));
    }
    if (A(AGenre, GenreMessage::Reflechie)) {
        const Ref<IInterface> parametre = NouveauRef<IInterface, TPrmDiffusionServiceCommunication>(
            ADestination, ASource, ANumero, Cardinal(AGenre & ~GenreMessage::Reflechie), ADonnees);
        FConnecteur->DiffuserParametre(FCanal, parametre);
        return;
    }
    TypeMessage message;
    message.Version = FVersion;
    message.Genre = Cardinal(AGenre);
    message.Numero = ANumero;
    message.IdConnecteur = FConnecteur->GetIdConnecteur();
    if (FVersion == 7) {
        const auto source = ASource.Octets();
        const auto destination = ADestination.Octets();
        QByteArray corps = ADonnees;
        corps.append(reinterpret_cast<const char*>(source.data()), 16);
        corps.append(reinterpret_cast<const char*>(destination.data()), 16);
        message.Charge = FConnecteur->Chiffrer(corps, Cardinal(AGenre));
    } else if (FVersion == 3) {
        QByteArray corps;
        if (A(AGenre, GenreMessage::Annonce)) {
            // The other process is announced at once, as one interlocutor.
            TypeInfoInterlocuteursConnectesPortableEtDeclarant annonce;
            annonce.IdInterlocuteurDeclarant = FIdDistant;
            TypeInfoInterlocuteurConnectePortable entree;
            entree.Identifiant = FIdDistant;
            entree.IdCible = FIdDistant;
            entree.IdInterlocuteurOrig = FIdDistant;
            annonce.InfoConnectes.append(entree);
            if (FInterlocuteur)
                FInterlocuteur->Transmettre(Moi(), FIdDistant, ADestination, ANumero, AGenre, EcrireInfoRoutage(annonce));
            return;
        }
        if (A(AGenre, GenreMessage::Requete)) {
            corps = CorpsRequete3(ADonnees);
            FSourceDerniereRequete = ASource;
            message.Marqueur = 0;
        } else if (A(AGenre, GenreMessage::Reponse)) {
            corps = CorpsReponse3(ADonnees);
            message.Marqueur = 1;
        } else if (A(AGenre, GenreMessage::Retrait)) {
            return;
        } else {
            throw Exception(QString(RS_IntermediaireServiceCommunication::SErreurInterne));
        }
        message.Charge = FConnecteur->Chiffrer(corps, Cardinal(AGenre));
    } else {
        throw Exception(QString(RS_IntermediaireServiceCommunication::SErreurInterne));
    }
    QByteArray octets = Ecrire(message);
    const Cardinal id = (Cardinal(AGenre) & 0x80000000u) ? 0xFFFFFFFFu : ANumero;
    FConnecteur->EnvoyerDonnees(FCanal, octets, id);
}

void TIntermediaireServiceCommunication::RecevoirDonnees(QByteArray& ADonnees)
{
    const Ref<IIntermediaire> tenu = Moi();
    FNonConfirme = false;
    const QByteArray octets = std::exchange(ADonnees, QByteArray());
    try {
        const TypeMessage message = Lire(octets, FVersion);
        TGUID source, destination;
        Integer genre = Integer(message.Genre);
        QByteArray donnees;
        if (FVersion == 7) {
            const QByteArray clair = FConnecteur->Dechiffrer(message.Charge, message.Genre);
            if (clair.isEmpty())
                return;
            if (clair.size() < 32)
                throw Exception(QString(RS_MessagesServiceCommunication::SFormatIncorrect));
            source = TGUID::DepuisOctets(reinterpret_cast<const quint8*>(clair.constData() + clair.size() - 32));
            destination = TGUID::DepuisOctets(reinterpret_cast<const quint8*>(clair.constData() + clair.size() - 16));
            donnees = clair.left(clair.size() - 32);
        } else {
            genre |= GenreMessage::Routage;
            const QByteArray corps = FConnecteur->Dechiffrer(message.Charge, Cardinal(genre));
            source = FIdDistant;
            if (message.Marqueur != 0) {
                genre |= GenreMessage::Reponse;
                destination = FSourceDerniereRequete;
                donnees = DonneesReponse3(corps);
            } else {
                genre |= GenreMessage::Requete;
                destination = FIdPropre;
                donnees = DonneesRequete3(corps);
            }
        }
        if (FInterlocuteur)
            FInterlocuteur->Transmettre(tenu, source, destination, message.Numero, genre, donnees);
    } catch (const Exception& e) {
        Fermer(e.Message());
    } catch (const std::exception& e) {
        Fermer(QString::fromUtf8(e.what()));
    }
}

void TIntermediaireServiceCommunication::Fermer(const QString& ARaison)
{
    if (FCanal != cAucunCanal && FConnecteur)
        FConnecteur->FermerCanal(FCanal, ARaison);
    Nettoyer();
}

void TIntermediaireServiceCommunication::RecevoirParametre(const Ref<IInterface>& AParametre)
{
    const Ref<IPrmDiffusionServiceCommunication> p = Supports<IPrmDiffusionServiceCommunication>(AParametre);
    if (!p || !FInterlocuteur)
        return;
    const QByteArray donnees = p->GetDonnees();
    p->SetDonnees(QByteArray());
    try {
        FInterlocuteur->Transmettre(Moi(), p->GetIdSource(), p->GetIdCible(), p->GetIdEchange(),
                                    Integer(p->GetAutorisations()), donnees);
    } catch (...) {
    }
}

void TIntermediaireServiceCommunication::RecevoirEnvoi(Cardinal AIdEchange)
{
    if (AIdEchange == 0xFFFFFFFFu)
        Fermer(RS_IntermediaireServiceCommunication::SFermetureNegociee);
}

void TIntermediaireServiceCommunication::RecevoirErreur(const QString& AErreur)
{
    if (FInterlocuteur)
        FInterlocuteur->GetAbonnes()->Invocateur()->SurErreur(FInterlocuteur, AErreur);
}

void TIntermediaireServiceCommunication::Nettoyer()
{
    if (FCanal == cAucunCanal)
        return;
    const Ref<IIntermediaire> tenu = Moi();
    FCanal = cAucunCanal;
    if (FAbonneObjet)
        FAbonneObjet->OublierReference();
    FConnecteur->GetService()->Desabonner(FAbonne);
    FAbonne = nullptr;
    FAbonneObjet = nullptr;
    FConnecteur = nullptr;
    const Ref<IInterlocuteur> interlocuteur = std::exchange(FInterlocuteur, nullptr);
    if (!interlocuteur)
        return;
    interlocuteur->SupprimerInterlocuteursConnectes(interlocuteur->InterlocuteursConnectes(nullptr), tenu);
    if (FNonConfirme) {
        FNonConfirme = false;
        interlocuteur->GetAbonnes()->Invocateur()->SurErreur(interlocuteur,
                                                            RS_IntermediaireServiceCommunication::SProcessusDistantARejete);
    }
    if (auto* proprietaire = dynamic_cast<TInterlocuteurServiceCommunication*>(ObjetDe(interlocuteur.Get())))
        proprietaire->FIntermediaires.removeIf([&](const Ref<IIntermediaire>& i) { return i.Identite() == tenu.Identite(); });
}

// ---------------------------------------------------------------------------

class TAbonnePourInterlocuteur : public TAbonneServiceCommunication
{
    CV_CLASSE(TAbonnePourInterlocuteur, TAbonneServiceCommunication)

public:
    explicit TAbonnePourInterlocuteur(TInterlocuteurServiceCommunication* AProprietaire) : FProprietaire(AProprietaire) {}
    void OublierReference() { FProprietaire = nullptr; }

    void TraiterOuvertureCanal(TypeCanal C) override
    {
        if (!FProprietaire)
            return;
        const Ref<IInterlocuteur> interlocuteur(static_cast<IInterlocuteur*>(FProprietaire));
        const Ref<IConnecteurServiceCommunication> connecteur = FProprietaire->FConnecteurService;
        try {
            const Ref<IIntermediaire> intermediaire =
                NouveauRef<IIntermediaire, TIntermediaireServiceCommunication>(interlocuteur, connecteur, C);
            FProprietaire->FIntermediaires.append(intermediaire);
            FProprietaire->DeclarerInterlocuteurs(intermediaire);
        } catch (const Exception& e) {
            connecteur->FermerCanal(C, e.Message());
        }
    }
    void TraiterTrace(const QString& T) override
    {
        if (FProprietaire)
            FProprietaire->GetAbonnes()->Invocateur()->SurTrace(T);
    }
    void TraiterErreur(TypeCanal C, const QString& E) override
    {
        if (FProprietaire && C == cAucunCanal) {
            const Ref<IInterlocuteur> interlocuteur(static_cast<IInterlocuteur*>(FProprietaire));
            FProprietaire->GetAbonnes()->Invocateur()->SurErreur(interlocuteur, E);
        }
    }

private:
    TInterlocuteurServiceCommunication* FProprietaire;
};

TInterlocuteurServiceCommunication::TInterlocuteurServiceCommunication(
    Integer AFonctions, const Ref<IConnecteurServiceCommunication>& AConnecteur, bool AIsolation, const TGUID& AIdIsolation)
    : TInterlocuteur(AFonctions, Ref<IInterface>(AConnecteur), AIsolation, AIdIsolation), FConnecteurService(AConnecteur)
{
}

void TInterlocuteurServiceCommunication::AfterConstruction()
{
    TInterlocuteur::AfterConstruction();
    FAbonneObjet = Nouveau<TAbonnePourInterlocuteur>(this);
    FAbonne = Ref<IAbonneServiceCommunication>(FAbonneObjet);
    FConnecteurService->GetService()->Abonner(FAbonne);
}

TInterlocuteurServiceCommunication::~TInterlocuteurServiceCommunication()
{
    FConnecteurService->GetService()->Desabonner(FAbonne);
    FAbonneObjet->OublierReference();
}

QList<Ref<IIntermediaire>> TInterlocuteurServiceCommunication::Intermediaires() const { return FIntermediaires; }
