#include "transport/login/InfosLogin.h"

#include <gtest/gtest.h>

namespace {

// A user base whose users the test changes.
class TBaseEssai : public TObjetInterfacable, public virtual IBaseUtilisateursLogin
{
    CV_CLASSE(TBaseEssai, TObjetInterfacable)
    CV_INTERFACES(TBaseEssai, IBaseUtilisateursLogin)

    TBaseEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}

    bool LireUtilisateur(Cardinal AArticle, TypeUtilisateurLogin& AUtilisateur) override
    {
        if (!Utilisateurs.contains(AArticle))
            return false;
        AUtilisateur = Utilisateurs.value(AArticle);
        return true;
    }
    void AbonnerUtilisateurs(const Ref<IAbonneUtilisateursLogin>& AAbonne) override { Abonnes.append(AAbonne); }
    void DesabonnerUtilisateurs(const Ref<IAbonneUtilisateursLogin>& AAbonne) override { Abonnes.removeAll(AAbonne); }

    void Modifier(Cardinal AArticle, const TypeUtilisateurLogin& AUtilisateur, Integer AGenre = cNotifApresModification)
    {
        Utilisateurs.insert(AArticle, AUtilisateur);
        const QList<Ref<IAbonneUtilisateursLogin>> abonnes = Abonnes;
        for (const auto& abonne : abonnes)
            abonne->SurNotificationUtilisateurs(AGenre, {AArticle});
    }

    QHash<Cardinal, TypeUtilisateurLogin> Utilisateurs;
    QList<Ref<IAbonneUtilisateursLogin>> Abonnes;
};

TypeUtilisateurLogin Utilisateur(Cardinal AIdent, const QString& ALogin, const QString& AMotDePasse)
{
    TypeUtilisateurLogin u;
    u.Ident = AIdent;
    u.LoginUtilisateur = TypeLoginChiffre::Create(ALogin);
    if (!AMotDePasse.isNull())
        u.MotDePasse = TypeMotDePasseChiffre::Create(AMotDePasse);
    return u;
}

Ref<IInfosLoginCalvern> Infos(const Ref<IBaseUtilisateursLogin>& ABase, TypeMethodeDeLogin AMethode = TypeMethodeDeLogin::ML_Standard)
{
    return NouveauRef<IInfosLoginCalvern, TInfosLoginCalvern>(QString(), TypeLoginChiffre::Create(QStringLiteral("dupont")),
                                                               TypeMotDePasseChiffre::Create(QStringLiteral("tape")),
                                                               TypeModeDeLogin::ML_ModeAdministratif, AMethode,
                                                               TypeStatutConnexion::DemandeAutomatique, TypeDemandeJeton::DJ_Oui, ABase);
}

} // namespace

// The logged user's own changes follow into the information; a base sent
// without passwords never replaces the typed password; another user, a
// user of another kind, another notification or a base-less information
// change nothing.
TEST(InfosLoginCalvern, FollowsTheLoggedUsersLoginAndPassword)
{
    auto* base = Nouveau<TBaseEssai>();
    const Ref<IBaseUtilisateursLogin> refBase(base);
    const Ref<IInfosLoginCalvern> infos = Infos(refBase);
    infos->SetIdentite(0, 7, 0);

    base->Modifier(8, Utilisateur(8, QStringLiteral("autre"), QStringLiteral("x")));
    EXPECT_EQ(infos->GetLogin().GetValeur(), QStringLiteral("dupont"));
    base->Modifier(7, Utilisateur(7, QStringLiteral("dupont2"), QStringLiteral("nouveau")), 2);
    EXPECT_EQ(infos->GetLogin().GetValeur(), QStringLiteral("dupont"));

    base->Modifier(7, Utilisateur(7, QStringLiteral("dupont2"), QString()));
    EXPECT_EQ(infos->GetLogin().GetValeur(), QStringLiteral("dupont2"));
    EXPECT_EQ(infos->GetMotDePasse().GetValeur(), QStringLiteral("tape"));
    base->Modifier(7, Utilisateur(7, QStringLiteral("dupont2"), QStringLiteral("nouveau")));
    EXPECT_EQ(infos->GetMotDePasse().GetValeur(), QStringLiteral("nouveau"));

    // The copy for a re-login keeps the user values and follows too.
    const Ref<IInfosLoginCalvern> copie = NouveauRef<IInfosLoginCalvern, TInfosLoginCalvern>(infos, refBase);
    EXPECT_EQ(copie->GetIdUtilisateur(), 7u);
    base->Modifier(7, Utilisateur(7, QStringLiteral("dupont3"), QStringLiteral("encore")));
    EXPECT_EQ(copie->GetMotDePasse().GetValeur(), QStringLiteral("encore"));

    infos->SetIdentite(1, 7, 0);
    base->Modifier(7, Utilisateur(7, QStringLiteral("dupont4"), QStringLiteral("z")));
    EXPECT_EQ(infos->GetLogin().GetValeur(), QStringLiteral("dupont3"));

    const Ref<IInfosLoginCalvern> service = Infos(refBase, TypeMethodeDeLogin::ML_ServiceAuto);
    const Ref<IInfosLoginCalvern> sansBase = Infos(nullptr);
    service->SetIdentite(0, 7, 0);
    sansBase->SetIdentite(0, 7, 0);
    base->Modifier(7, Utilisateur(7, QStringLiteral("dupont5"), QStringLiteral("z")));
    EXPECT_EQ(service->GetLogin().GetValeur(), QStringLiteral("dupont"));
    EXPECT_EQ(sansBase->GetLogin().GetValeur(), QStringLiteral("dupont"));

    // Freed, an information leaves the base's subscribers.
    const qsizetype abonnes = base->Abonnes.size();
    { const Ref<IInfosLoginCalvern> passagere = Infos(refBase); EXPECT_EQ(base->Abonnes.size(), abonnes + 1); }
    EXPECT_EQ(base->Abonnes.size(), abonnes);
}

TEST(InfosLoginCas, HoldsNoLoginNorPasswordAndItsCopyKeepsTheIdentifier)
{
    const Ref<IInfosLoginCas> cas = NouveauRef<IInfosLoginCas, TInfosLoginCas>(TypeLoginChiffre::Create(QStringLiteral("ST-1")),
                                                                              TypeModeDeLogin::ML_ModeEnseignant,
                                                                              TypeStatutConnexion::DemandeConsult, TypeDemandeJeton::DJ_Oui, nullptr);
    cas->SetLogin(TypeLoginChiffre::Create(QStringLiteral("x")));
    EXPECT_TRUE(cas->GetLogin().FValeurChiffree.isEmpty());
    cas->SetIdentifiantCAS(QStringLiteral("id"));
    const Ref<IInfosLoginCas> copie = NouveauRef<IInfosLoginCas, TInfosLoginCas>(cas);
    EXPECT_EQ(copie->GetIdentifiantCAS(), QStringLiteral("id"));
    EXPECT_EQ(copie->GetModeLogin(), TypeModeDeLogin::ML_ModeEnseignant);
    EXPECT_EQ(copie->GetMethodeLogin(), TypeMethodeDeLogin::ML_Standard);
    EXPECT_FALSE(Supports<IInfosLoginCalvern>(Ref<IInfosLogin>(copie)));
}
