#include "transport/login/InfosLogin.h"

namespace {

// Keeps an information object current with the users table. Holds the
// information without a counted reference: the information owns it and
// cuts the link before it goes.
class TAbonneModificationDeLogin : public TObjetInterfacable, public virtual IAbonneUtilisateursLogin
{
    CV_CLASSE(TAbonneModificationDeLogin, TObjetInterfacable)
    CV_INTERFACES(TAbonneModificationDeLogin, IAbonneUtilisateursLogin)

    explicit TAbonneModificationDeLogin(TInfosLoginCalvern* AInfos)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FInfos(AInfos)
    {
    }

    void Detacher() { FInfos = nullptr; }

    void SurNotificationUtilisateurs(Integer AGenre, const QList<Cardinal>& AArticles) override
    {
        if (AGenre == cNotifApresModification && FInfos)
            FInfos->UtilisateursModifies(AArticles);
    }

private:
    TInfosLoginCalvern* FInfos;
};

} // namespace

TInfosLogin::TInfosLogin(const QString& AGUIDService, TypeModeDeLogin AModeLogin, TypeMethodeDeLogin AMethodeLogin,
                         TypeStatutConnexion AStatutDemande, TypeDemandeJeton ADemanderJeton)
    : TObjetInterfacable(TLiberation::ALaDerniereReference), FGUIDService(AGUIDService), FModeLogin(AModeLogin),
      FMethodeLogin(AMethodeLogin), FStatutDemande(AStatutDemande), FDemandeJeton(ADemanderJeton)
{
}

TInfosLoginCalvern::TInfosLoginCalvern(const QString& AGUIDService, const TypeLoginChiffre& ALogin,
                                       const TypeMotDePasseChiffre& AMotDePasse, TypeModeDeLogin AModeLogin,
                                       TypeMethodeDeLogin AMethodeLogin, TypeStatutConnexion AStatutDemande,
                                       TypeDemandeJeton ADemanderJeton, const Ref<IBaseUtilisateursLogin>& ABase)
    : TInfosLogin(AGUIDService, AModeLogin, AMethodeLogin, AStatutDemande, ADemanderJeton), FLogin(ALogin), FMotDePasse(AMotDePasse)
{
    Abonner(ABase);
}

TInfosLoginCalvern::TInfosLoginCalvern(const Ref<IInfosLoginCalvern>& AInfos, const Ref<IBaseUtilisateursLogin>& ABase)
    : TInfosLogin(AInfos->GetGUIDService(), AInfos->GetModeLogin(), AInfos->GetMethodeLogin(), AInfos->GetStatutDemande(),
                  AInfos->GetDemandeJeton()),
      FLogin(AInfos->GetLogin()), FMotDePasse(AInfos->GetMotDePasse()), FGenreUtilisateurAutorise(AInfos->GetGenreUtilisateurAutorise()),
      FGenreUtilisateur(AInfos->GetGenreUtilisateur()), FIdUtilisateur(AInfos->GetIdUtilisateur()), FIdEtendu(AInfos->GetIdEtendu())
{
    Abonner(ABase);
}

TInfosLoginCalvern::~TInfosLoginCalvern()
{
    if (!FAbonne)
        return;
    static_cast<TAbonneModificationDeLogin*>(ObjetDe(FAbonne.Get()))->Detacher();
    try {
        FBase->DesabonnerUtilisateurs(FAbonne);
    } catch (...) {
        // The base may already be gone at the end of the program.
    }
}

void TInfosLoginCalvern::Abonner(const Ref<IBaseUtilisateursLogin>& ABase)
{
    if (!ABase || GetMethodeLogin() != TypeMethodeDeLogin::ML_Standard)
        return;
    FBase = ABase;
    FAbonne = NouveauRef<IAbonneUtilisateursLogin, TAbonneModificationDeLogin>(this);
    FBase->AbonnerUtilisateurs(FAbonne);
}

void TInfosLoginCalvern::SetIdentite(Byte AGenreUtilisateur, Cardinal AIdUtilisateur, Cardinal AIdEtendu)
{
    FGenreUtilisateur = AGenreUtilisateur;
    FIdUtilisateur = AIdUtilisateur;
    FIdEtendu = AIdEtendu;
}

void TInfosLoginCalvern::UtilisateursModifies(const QList<Cardinal>& AArticles)
{
    if (!FBase || FGenreUtilisateur != 0 || GetMethodeLogin() != TypeMethodeDeLogin::ML_Standard)
        return;
    for (Cardinal article : AArticles) {
        TypeUtilisateurLogin utilisateur;
        if (!FBase->LireUtilisateur(article, utilisateur) || utilisateur.Ident != FIdUtilisateur)
            continue;
        if (!utilisateur.LoginUtilisateur.FValeurChiffree.isEmpty())
            FLogin = utilisateur.LoginUtilisateur;
        if (!utilisateur.MotDePasse.FValeurChiffree.isEmpty())
            FMotDePasse = utilisateur.MotDePasse;
    }
}

TInfosLoginCas::TInfosLoginCas(const TypeLoginChiffre& ATicket, TypeModeDeLogin AModeLogin, TypeStatutConnexion AStatutDemande,
                               TypeDemandeJeton ADemanderJeton, const Ref<IInfoIdentificationTLS>& AInfoIdentificationTLS)
    : TInfosLogin(QString(), AModeLogin, TypeMethodeDeLogin::ML_Standard, AStatutDemande, ADemanderJeton), FTicket(ATicket),
      FInfoIdentificationTLS(AInfoIdentificationTLS)
{
}

TInfosLoginCas::TInfosLoginCas(const Ref<IInfosLoginCas>& AInfos)
    : TInfosLogin(QString(), AInfos->GetModeLogin(), TypeMethodeDeLogin::ML_Standard, AInfos->GetStatutDemande(),
                  AInfos->GetDemandeJeton()),
      FTicket(AInfos->GetTicketCAS()), FInfoIdentificationTLS(AInfos->GetInfoIdentificationTLS()),
      FIdentifiantCAS(AInfos->GetIdentifiantCAS())
{
}
