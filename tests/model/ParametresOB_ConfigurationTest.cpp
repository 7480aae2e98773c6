#include "model/ParametresOB_Configuration.h"

#include "SupportParametres.h"

#include "compat/win/DossiersSpeciaux.h"

#include <QDir>

namespace {

TEST(ParametresConfiguration, DefaultsByCountry)
{
    struct TCas
    {
        TypePaysDistribution Pays;
        const char16_t* Indicatif;
        bool EchelleNotation;
    } cas[] = {{TypePaysDistribution::FRANCE, u"33", true},
               {TypePaysDistribution::ITALIE, u"39", false},
               {TypePaysDistribution::BELGIQUE, u"33", true},
               {TypePaysDistribution::ANGLETERRE, u"44", true}};
    for (const TCas& c : cas) {
        SCOPED_TRACE(int(c.Pays));
        const TExtensionsPays extensions(c.Pays);
        auto* p = Nouveau<TParametresConfiguration>();
        p->SetDictionnaireExtensions(extensions.Extensions());
        p->SetGestionParEleves(false);
        p->SetListeCoursNonPlacables_Avant15_0_0({4, 5});
        p->InitialiserParDefaut();
        EXPECT_EQ(QString::fromUtf16(c.Indicatif), p->GetIndicatifSMSDefaut());
        EXPECT_EQ(c.EchelleNotation, p->GetGestionEchelleNotation());
        EXPECT_FALSE(p->GetLienSelonElevesAutresClasses() || p->GetModulesEtCursusActives() || p->GetSuiviModificationPageHTML()
                     || p->GetCFAActive() || p->GetGestionEffectif() || p->GetConserverTrace() || p->GetBaseConsultable());
        EXPECT_TRUE(p->GetGestionParEleves() && p->GetGestionDesStages() && p->GetGestionDesParents() && p->GetAbsenceOuverte()
                    && p->GetEchelleNotationEquivalenceNote() && p->GetEchelleNotationAvecFx() && p->GetGestionMailevaActive()
                    && p->GetGenererRapportImport() && p->GetEchelleNotationRattrapagePourcent());
        EXPECT_EQ(5u, p->GetJoursConservationJournaux());
        EXPECT_EQ(TypeDevise::DCH_Euro, p->GetDeviseCoutHoraire());
        EXPECT_EQ(TypeGenreLibelleGrille::glg_Horaire, p->GetGenreLibelleGrille());
        EXPECT_EQ(5000, p->GetTailleMaximalePieceJointe());
        EXPECT_EQ(u"Donnez votre avis sur les enseignements"_s, p->GetMessageAlerteSondageEtudiant());
        EXPECT_EQ(5, p->GetRetardDuree());
        EXPECT_EQ(u"Ref. OB"_s, p->GetPrefixeReferenceCours());
        EXPECT_EQ(1, p->GetCompteurReferenceCours());
        EXPECT_TRUE(p->GetListeCoursNonPlacables_Avant15_0_0().isEmpty());
        EXPECT_TRUE(p->GetNomEtablissementSPR().isEmpty());
        Liberer(p);
    }
    EXPECT_EQ(u"Séquence"_s, LibelleGenreLibelleGrille(TypeGenreLibelleGrille::glg_Sequence));
    EXPECT_EQ(u"Horaires"_s, LibelleGenreLibelleGrille(TypeGenreLibelleGrille::glg_Horaire));
}

TEST(ParametresConfiguration, PublishedPagesUnderTheUsersData)
{
    const QString donnees = DossierSpecialSysteme(CSIDL_LOCAL_APPDATA);
    struct TCas
    {
        QString Fichier;
        QString Attendu;
    };
    const TCas cas[] = {
        {u"/bases/Ecole.ob"_s, u"/Dossier_HTML/Ecole/index.htm"_s},
        {u"/bases/Ecole .2024.ob"_s, u"/Dossier_HTML/Ecole .2024/index.htm"_s},
        {u"/bases/Ecole  .ob"_s, u"/Dossier_HTML/Ecole/index.htm"_s},
        {QString(), u"/Dossier_HTML/index.htm"_s},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Fichier.toStdString());
        auto* p = Nouveau<TParametresConfiguration>();
        if (!c.Fichier.isEmpty())
            p->SetPersistance(NouveauRef<IPersistanceParametresBase, TPersistanceFichierTest>(c.Fichier));
        p->InitialiserParDefaut();
        EXPECT_EQ(QDir::cleanPath(donnees + c.Attendu), p->GetNomFichierHTML());
        Liberer(p);
    }
}

TEST(ParametresConfiguration, WrittenFormAndSnapshot)
{
    auto* p = Nouveau<TParametresConfiguration>();
    p->InitialiserParDefaut();
    p->SetNomFichierHTML(u"i.htm"_s);
    p->SetMessageAlerteSondageEtudiant(u"é"_s);
    p->SetListeCoursNonPlacables_Avant15_0_0({3, 9});
    p->SetBaseConsultable(true);
    // The 28 persisted fields in declaration order.
    const QByteArray ecrite = Booleen(false) + Booleen(false) + Booleen(false) + Booleen(false) + Texte(QString())
                              + Texte(u"i.htm"_s) + Booleen(true) + Booleen(false) + Booleen(false) + Entier32(5)
                              + Texte(u"33"_s) + Booleen(true) + Entier32(0) + Entier32(0) + Entier32(5000) + Booleen(true)
                              + Booleen(true) + Booleen(true) + Booleen(true) + Booleen(true) + Booleen(true)
                              + Texte(u"é"_s) + Booleen(true) + Booleen(true) + Entier32(5) + Texte(u"Ref. OB"_s)
                              + Entier32(1) + Entier32(2) + Entier32(3) + Entier32(9);
    EXPECT_EQ(ecrite.toHex(), FormeEcrite(p).toHex());
    // The snapshot adds the base's consultability.
    EXPECT_EQ((ecrite + Booleen(true)).toHex(), FormeEcrite(p, true).toHex());
    auto* relu = Nouveau<TParametresConfiguration>();
    LireFormeEcrite(relu, FormeEcrite(p, true), true);
    EXPECT_TRUE(relu->GetBaseConsultable());
    LireFormeEcrite(relu, ecrite);
    EXPECT_EQ((TCardinalDynArray{3, 9}), relu->GetListeCoursNonPlacables_Avant15_0_0());
    Liberer(relu);
    Liberer(p);
}

struct Configuration : BaseParametres
{
    TParametresConfiguration* P = Base->Jeu<TParametresConfiguration>();
};

TEST_F(Configuration, CommandsNotificationsAndRollbackOfTheTransientField)
{
    // A field without a tag: a command, nothing published.
    P->SetModulesEtCursusActives(true);
    EXPECT_EQ(1, Trans->Commandes().size());
    EXPECT_TRUE(Evenements.isEmpty());
    P->SetGestionParEleves(true);
    ASSERT_EQ(1, Evenements.size());
    EXPECT_EQ(u"TParametresConfiguration/ApresModification/GESTELEVES"_s, Evenements.last().Chemin);
    P->SetGestionMailevaActive(true);
    EXPECT_EQ(u"TParametresConfiguration/ApresModification/GESTMaileva"_s, Evenements.last().Chemin);

    // An array with the same courses is a change all the same.
    P->SetListeCoursNonPlacables_Avant15_0_0({1, 2});
    const qsizetype commandes = Trans->Commandes().size();
    P->SetListeCoursNonPlacables_Avant15_0_0({1, 2});
    EXPECT_EQ(commandes + 1, Trans->Commandes().size());

    // The transient field: no command, but rolled back with the rest.
    Trans->ViderCommandes();
    Evenements.clear();
    const Ref<ITransactionBase> t = Base->DebuterTransaction(false);
    P->SetBaseConsultable(true);
    EXPECT_NE(nullptr, t->InfosTransaction(P->NomInfoRollback()));
    P->SetRetardDuree(9);
    t->Rollback();
    EXPECT_FALSE(P->GetBaseConsultable());
    EXPECT_EQ(0, P->GetRetardDuree());
    EXPECT_TRUE(Trans->Commandes().isEmpty());
    EXPECT_TRUE(Evenements.isEmpty());

    // Numbers 16 to 21 are no field's.
    TDictionnaireParametres parametres;
    parametres.Ajouter(TParametreBooleen::Creer(true, u"AAbsenceOuverte"_s));
    const QByteArray avant = FormeEcrite(P, true);
    for (Integer n = 16; n <= 21; ++n)
        P->ExecuterModification(n, &parametres);
    EXPECT_EQ(avant, FormeEcrite(P, true));
    P->ExecuterModification(22, &parametres);
    EXPECT_TRUE(P->GetAbsenceOuverte());
}

} // namespace
