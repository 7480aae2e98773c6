#include "netbase/client/GestionBaseUtilisateurs.h"

#include "compat/win/BoiteMessage.h"
#include "core/serialization/FormateurBinaire.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Tells the user base's lock handler of each open mode the base fails to
// hold, with the base and its file.
class TNotifieurVerrouillageUTI : public TObjetInterfacable, public virtual INotifieurModeOuverture
{
    CV_CLASSE(TNotifieurVerrouillageUTI, TObjetInterfacable)
    CV_INTERFACES(TNotifieurVerrouillageUTI, INotifieurModeOuverture)

public:
    TNotifieurVerrouillageUTI(TNetBase* ANetBase, const Ref<IGestionResultatVerrouillageFichier>& AGestion)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FNetBase(ANetBase), FGestion(AGestion)
    {
    }
    void ModeEchoue(TypeModeOuvertureFichier AMode, TypeModeOuvertureFichier ASuivant) override
    {
        if (FGestion)
            FGestion->EchecVerrouillage(FNetBase, AMode, ASuivant, FNetBase->NomFichier());
    }
    void ModeObtenu(TypeModeOuvertureFichier AMode) override
    {
        if (FGestion)
            FGestion->VerrouillageObtenu(FNetBase, AMode);
    }

private:
    TNetBase* FNetBase;
    Ref<IGestionResultatVerrouillageFichier> FGestion;
};

void AfficherErreur(const QString& ATexte)
{
    BoiteMessage(QString(), ATexte, MB_OK | MB_ICONERROR);
}

// The message of a failed read or write answered as a result.
void LeverSiErreur(const Ref<IResultat>& AResultat)
{
    if (AResultat && AResultat->EstErreur())
        throw EResultat(AResultat.Get());
}

QString MessageException(const Exception& E)
{
    if (const auto* r = dynamic_cast<const EResultat*>(&E); r && r->FResultat)
        return r->FResultat->GetMessage();
    return E.Message();
}

} // namespace

TGestionBaseUtilisateurs::TGestionBaseUtilisateurs(TInstanciateurBaseUTIClient* AInstanciateur, const std::function<QString()>& ADossier,
                                                   const QString& ANomFichier, TGestionnaireInvocateursMultiples* AGestionnaire,
                                                   TLoginConnecte ALoginConnecte)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FTenueInstanciateur(AInstanciateur), FInstanciateur(AInstanciateur),
      FGestionnaire(AGestionnaire), FLoginConnecte(std::move(ALoginConnecte))
{
    if (!ANomFichier.isEmpty()) {
        const QString dossier = ADossier ? ADossier() : QString();
        FNomFichier = dossier.isEmpty() ? ANomFichier : QDir(dossier).filePath(ANomFichier);
    }
}

TGestionBaseUtilisateurs::~TGestionBaseUtilisateurs()
{
    try {
        LibererBaseUtilisateurs();
    } catch (const Exception&) {
    }
}

void TGestionBaseUtilisateurs::CreerBaseUtilisateurs()
{
    TBaseXiUTI* base = nullptr;
    TNetBaseUTI* net = nullptr;
    FInstanciateur->CreerBases(0, base, net);
    FBaseXiUTI = base;
    FNetBaseUTI = net;
    FResultatVerrouillage = NouveauRef<IGestionResultatVerrouillageFichier, TGestionnaireResultatVerrouillageFichierUTI>();
    if (FGestionnaire)
        FGestionnaire->GetInvocateur<TEvenementCreationBaseUtilisateurs>()->Invocateur()(FBaseXiUTI, FNetBaseUTI);
    FCopieSepareeFournie = false;
}

void TGestionBaseUtilisateurs::LibererBaseUtilisateurs()
{
    if (!FBaseXiUTI && !FNetBaseUTI)
        return;
    if (FGestionnaire)
        FGestionnaire->GetInvocateur<TEvenementLiberationBaseUtilisateurs>()->Invocateur()(FBaseXiUTI, FNetBaseUTI);
    TNetBaseUTI* net = std::exchange(FNetBaseUTI, nullptr);
    TBaseXiUTI* base = std::exchange(FBaseXiUTI, nullptr);
    FResultatVerrouillage = nullptr;
    if (net) {
        try {
            net->Fermer();
        } catch (const Exception&) {
        }
        Liberer(net);
    }
    Liberer(base);
}

void TGestionBaseUtilisateurs::CreerBaseUtilisateursSeparee(TBaseXiUTI*& ABaseXiUTI, TNetBaseUTI*& ANetBaseUTI)
{
    ABaseXiUTI = nullptr;
    ANetBaseUTI = nullptr;
    FInstanciateur->CreerBases(1, ABaseXiUTI, ANetBaseUTI);
    FCopieSepareeFournie = true;
}

void TGestionBaseUtilisateurs::RecreerBaseUtilisateurs()
{
    LibererBaseUtilisateurs();
    CreerBaseUtilisateurs();
}

Integer TGestionBaseUtilisateurs::LireFichier(const QString& AFichier, const TModeOuvertureFichierDynArray& AModes, QString& AMessage)
{
    try {
        TNotifieurVerrouillageUTI* notifieur = Nouveau<TNotifieurVerrouillageUTI>(FNetBaseUTI, FResultatVerrouillage);
        const Ref<INotifieurModeOuverture> tenu(notifieur);
        LeverSiErreur(FNetBaseUTI->LireBaseDepuisFichiers(AFichier, AModes, notifieur));
        return 0;
    } catch (const EExceptionVerrouillageFichier& E) {
        AMessage = MessageException(E);
        return 1;
    } catch (const Exception& E) {
        AMessage = Format(RS_GestionBaseUtilisateurs::SLectureImpossible.Texte(), {QFileInfo(AFichier).fileName(), MessageException(E)});
        return 2;
    }
}

bool TGestionBaseUtilisateurs::CreerNouveauFichier(QString& AMessage)
{
    const TypeModeOuvertureFichier mode =
        FNetBaseUTI->AccesPartage() ? TypeModeOuvertureFichier::GOF_LectureEcriture : TypeModeOuvertureFichier::GOF_LectureEcritureExclusive;
    try {
        TNotifieurVerrouillageUTI* notifieur = Nouveau<TNotifieurVerrouillageUTI>(FNetBaseUTI, FResultatVerrouillage);
        const Ref<INotifieurModeOuverture> tenu(notifieur);
        LeverSiErreur(FNetBaseUTI->CreerBase(FNomFichier, {mode}, notifieur));
        return true;
    } catch (const EExceptionVerrouillageFichier& E) {
        AMessage = MessageException(E);
    } catch (const Exception& E) {
        AMessage = Format(RS_GestionBaseUtilisateurs::SLectureImpossible.Texte(), {FNomFichier, MessageException(E)});
    }
    return false;
}

Integer TGestionBaseUtilisateurs::OuvrirBaseUtilisateurs(Boolean AVerifierEcriture)
{
    if (FNomFichier.isEmpty())
        return OBU_AucunFichier;
    if (!FNetBaseUTI)
        CreerBaseUtilisateurs();
    QString message;
    Integer resultat;
    if (QFileInfo::exists(FNomFichier)) {
        TModeOuvertureFichierDynArray modes;
        if (FNetBaseUTI->AccesPartage())
            modes = {TypeModeOuvertureFichier::GOF_LectureEcriture, TypeModeOuvertureFichier::GOF_LectureSeule};
        switch (LireFichier(FNomFichier, modes, message)) {
        case 0:
            resultat = OBU_FichierLu;
            break;
        case 1:
            resultat = OBU_FichierInaccessible;
            break;
        default:
            AfficherErreur(message);
            message.clear();
            // What the failed read left is dropped before the new file.
            RecreerBaseUtilisateurs();
            resultat = CreerNouveauFichier(message) ? OBU_FichierRecree : OBU_FichierInaccessible;
            break;
        }
    } else {
        resultat = CreerNouveauFichier(message) ? OBU_FichierCree : OBU_CreationImpossible;
    }
    if ((resultat == OBU_FichierLu || resultat == OBU_FichierRecree || resultat == OBU_FichierCree) && AVerifierEcriture &&
        !EcritureAutorisee())
        resultat = OBU_EcritureRefusee;
    if ((resultat == OBU_FichierInaccessible || resultat == OBU_CreationImpossible) && !message.isEmpty())
        AfficherErreur(message);
    return resultat;
}

void TGestionBaseUtilisateurs::EcrireBaseUtilisateursDansFlux(TStream* AFlux)
{
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), AFlux));
    FNetBaseUTI->EcrireBaseDansFormateur(f.Get(), true);
    FNetBaseUTI->EcrireEtatsServeursBase(f.Get());
    for (int i = 0; i < NombreEntiersFinFlux; ++i)
        if (f->EcrireCardinal(0) != 4)
            throw EWriteError();
}

void TGestionBaseUtilisateurs::LireBaseUtilisateursDepuisFlux(TStream* AFlux)
{
    AFlux->SetPosition(0);
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), AFlux));
    LeverSiErreur(FNetBaseUTI->LireBaseDepuisStream(f.Get(), 1 | 2));
    FNetBaseUTI->LireEtatsServeursBase(f.Get());
    for (int i = 0; i < NombreEntiersFinFlux; ++i) {
        Cardinal valeur = 0;
        if (f->LireCardinal(valeur) != 4)
            throw EReadError();
    }
}

bool TGestionBaseUtilisateurs::MotDePasseConnecte(QString& AMotDePasse) const
{
    const QString login = FLoginConnecte ? FLoginConnecte() : QString();
    if (login.isEmpty() || !FBaseXiUTI)
        return false;
    TypeUtilisateur u;
    if (!FBaseXiUTI->Utilisateurs()->EssayerLireUtilisateur(FBaseXiUTI->Utilisateurs()->ChercherParLoginEnClair(login), u))
        return false;
    AMotDePasse = u.MotDePasse.GetValeur();
    return true;
}

void TGestionBaseUtilisateurs::AppliquerMotDePasseConnecte(const QString& AMotDePasse)
{
    const QString login = FLoginConnecte ? FLoginConnecte() : QString();
    TXiUtilisateur* table = FBaseXiUTI->Utilisateurs();
    const Cardinal numero = login.isEmpty() ? 0 : table->ChercherParLoginEnClair(login);
    TypeUtilisateur u;
    if (!table->EssayerLireUtilisateur(numero, u))
        return;
    u.MotDePasse = TypeMotDePasseChiffre::Create(AMotDePasse);
    if (!table->AppliquerModification(numero, u))
        throw Exception(RS_GestionBaseUtilisateurs::SErreurRelecture.Texte());
}

Boolean TGestionBaseUtilisateurs::RemplacerFichierBaseUtilisateurs(const QString& AFichier, Boolean AGarderMotDePasse)
{
    QString motDePasse;
    const bool garder = AGarderMotDePasse && MotDePasseConnecte(motDePasse);
    QString message;
    bool lu = false;
    try {
        RecreerBaseUtilisateurs();
        lu = LireFichier(AFichier, {TypeModeOuvertureFichier::GOF_LectureEcritureExclusive}, message) == 0;
        if (lu) {
            if (garder)
                AppliquerMotDePasseConnecte(motDePasse);
            // The replacing base goes under the manager's name through an
            // image written beside it and renamed: a failure leaves the
            // previous file whole.
            const QString source = QFileInfo(AFichier).absoluteFilePath();
            if (!FNomFichier.isEmpty() && source != QFileInfo(FNomFichier).absoluteFilePath())
                LeverSiErreur(FNetBaseUTI->EnregistrerCopieSous(FNomFichier, false, false));
        }
    } catch (const Exception& E) {
        if (lu)
            message = MessageException(E);
        lu = false;
    }
    motDePasse.fill(u'\0');
    RecreerBaseUtilisateurs();
    const Integer relu = OuvrirBaseUtilisateurs(false);
    if (!lu)
        throw Exception(message);
    if (relu != OBU_FichierLu)
        throw Exception(RS_GestionBaseUtilisateurs::SErreurRelecture.Texte());
    return true;
}

Boolean TGestionBaseUtilisateurs::EcritureAutorisee()
{
    if (!FNetBaseUTI)
        return false;
    switch (FNetBaseUTI->ModeObtenu()) {
    case TypeModeOuvertureFichier::GOF_Aucun:
    case TypeModeOuvertureFichier::GOF_LectureSeule:
    case TypeModeOuvertureFichier::GOF_LectureSeuleExclusive:
        return true;
    default:
        break;
    }
    try {
        const Ref<IResultat> r = FNetBaseUTI->EcrireBase(nullptr, 0);
        return !(r && r->EstErreur());
    } catch (const Exception&) {
        return false;
    }
}
