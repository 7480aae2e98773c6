#include "core/results/ResultatBase.h"

#include "OutilsResultats.h"

#include <gtest/gtest.h>

#include <functional>

using namespace essai_resultats;

namespace {

struct TCasResultat
{
    std::function<IResultat*()> Creer;
    const char* Classe;
    const char* Parent;
    bool Erreur;
    bool Annulation;
    const char* Message;
};

template <class C>
std::function<IResultat*()> Fabrique()
{
    return [] { return Nouveau<C>(); };
}

// The letter-template results are left out: another test reads them without
// any having been written.
const std::vector<TCasResultat>& CasResultats()
{
    static const std::vector<TCasResultat> cas = {
        {Fabrique<TResultatBase>(), "TResultatBase", "TErreur_", true, false, ""},
        {Fabrique<TResultatBaseAnnulationTraitementAvecErreur>(), "TResultatBaseAnnulationTraitementAvecErreur", "TResultatBase", true, true,
         "Erreur sur traitement comptabilisée dans les Echecs"},
        {Fabrique<TResultatBaseAnnulationTraitementSansErreur>(), "TResultatBaseAnnulationTraitementSansErreur", "TResultat", false, true,
         "Erreur sur traitement comptabilisée dans les Succes"},
        {Fabrique<TResultatBaseDroitsInsuffisants>(), "TResultatBaseDroitsInsuffisants", "TResultatBaseAnnulationTraitementAvecErreur", true,
         true, "Droits insuffisants"},
        {Fabrique<TResultatBaseSuppressionElementImpossible>(), "TResultatBaseSuppressionElementImpossible", "TResultatBase", true, false,
         "Erreur(s) lors de la suppression d'un article"},
        {Fabrique<TResultatBaseModificationElementImpossible>(), "TResultatBaseModificationElementImpossible", "TResultatBase", true, false,
         "Modification impossible"},
        {Fabrique<TResultatBaseModificationElementParDefautImpossible>(), "TResultatBaseModificationElementParDefautImpossible",
         "TResultatBase", true, false, "C'est un article par défaut !!"},
        {Fabrique<TResultatBaseLoginDejaUtilise>(), "TResultatBaseLoginDejaUtilise", "TResultatBase", true, false,
         "Cet identifiant est déjà utilisé !"},
        {Fabrique<TResultatErreurFichierPhoto>(), "TResultatErreurFichierPhoto", "TResultat", false, false,
         "Erreur lors de la manipulation d'un fichier photo"},
        {Fabrique<TResultatBaseClassePrevNonConcerne1ereChaire>(), "TResultatBaseClassePrevNonConcerne1ereChaire",
         "TResultatBaseAnnulationTraitementSansErreur", false, true, "La classe n'est pas soumise à la pondération de 1ère chaire"},
        {Fabrique<TResultatBaseMefNonConcerne1ereChaire>(), "TResultatBaseMefNonConcerne1ereChaire", "TResultatBaseAnnulationTraitementSansErreur",
         false, true, "Le mef n'est pas soumis à la pondération de 1ère chaire"},
        {Fabrique<TResultatBaseSuppressionTableauPartielle>(), "TResultatBaseSuppressionTableauPartielle", "TResultatOperationTableau", false,
         false, "Erreur(s) lors de la suppression d'un tableau d'articles"},
        {Fabrique<TResultatBaseModificationTableauPartielle>(), "TResultatBaseModificationTableauPartielle", "TResultatOperationTableau",
         false, false, "Erreur(s) lors de la modification d'un tableau d'articles"},
        {Fabrique<TResultatBaseCreationTableauPartielle>(), "TResultatBaseCreationTableauPartielle", "TResultatOperationTableau", false,
         false, "Erreur(s) lors de la création d'un tableau d'articles"},
        {Fabrique<TResultatBaseAJoutModifIndispoRencontreTableauPartielle>(), "TResultatBaseAJoutModifIndispoRencontreTableauPartielle",
         "TResultatOperationTableau", false, false, "Erreur lors de la modification des indisponibilités rencontres"},
        {Fabrique<TResultatBaseCreationConseilsTableauPartielle>(), "TResultatBaseCreationConseilsTableauPartielle",
         "TResultatOperationTableau", false, false, "Problème de construction de conseil pour classe"},
        {Fabrique<TResultatBaseCreationTableauPartielleAPartirEleve>(), "TResultatBaseCreationTableauPartielleAPartirEleve",
         "TResultatOperationTableau", false, false, "Erreur à l'affectation des options des élèves"},
        {Fabrique<TResultatBaseAjouterAuParticipantConseilTableauPartielle>(), "TResultatBaseAjouterAuParticipantConseilTableauPartielle",
         "TResultatOperationTableau", false, false, "Erreur lors de l'ajout des indisponibilités participants conseil"},
        {Fabrique<TResultatBaseEnleverAuParticipantConseilTableauPartielle>(), "TResultatBaseEnleverAuParticipantConseilTableauPartielle",
         "TResultatOperationTableau", false, false, "Erreur lors de la suppression des indisponibilités participants conseil"},
    };
    return cas;
}

TEST(ResultatBase, ChaqueClasseAvecSaNatureEtSonMessage)
{
    for (const TCasResultat& c : CasResultats()) {
        SCOPED_TRACE(c.Classe);
        const Ref<IResultat> r(c.Creer());
        TObject* objet = ObjetDe(r);
        EXPECT_EQ(objet->ClassName(), QString::fromLatin1(c.Classe));
        EXPECT_EQ(objet->ClassType()->Parent->Nom, QString::fromLatin1(c.Parent));
        EXPECT_EQ(r->EstErreur(), c.Erreur);
        EXPECT_EQ(r->EstAnnulation(), c.Annulation);
        EXPECT_EQ(r->GetMessage(), QString::fromUtf8(c.Message));
        // Only the rights refusal says so.
        EXPECT_EQ(bool(r.Interroger<IResultatDroitsInsuffisant>()), c.Classe == std::string("TResultatBaseDroitsInsuffisants"));
    }
}

TEST(ResultatBase, ChaqueClasseRevientAvecSaClasseEtSonMessage)
{
    for (const TCasResultat& c : CasResultats()) {
        SCOPED_TRACE(c.Classe);
        const Ref<IResultat> lu = AllerRetour(Ref<IResultat>(c.Creer()).Get());
        ASSERT_TRUE(lu);
        EXPECT_EQ(Classe(lu), QString::fromLatin1(c.Classe));
        EXPECT_EQ(lu->GetMessage(), QString::fromUtf8(c.Message));
        EXPECT_EQ(lu->EstErreur(), c.Erreur);
        EXPECT_EQ(lu->EstAnnulation(), c.Annulation);
    }
}

TEST(ResultatBase, LesDroitsInsuffisantsArriventCommeUneAnnulation)
{
    Ref<IResultat> refus = NouveauRef<IResultat, TResultatBaseDroitsInsuffisants>();
    QByteArray octets;
    try {
        LeverException(refus->CreerException());
    } catch (const std::exception& e) {
        octets = Ecrire([&](IFormatter* f) { EcrireException(f, e); });
    }
    bool recu = false;
    try {
        Lire(octets, [](IFormatter* f) {
            LeverException(LireException(f));
            return 0;
        });
    } catch (const EResultatAnnulation& e) {
        recu = true;
        EXPECT_EQ(e.ClassName(), QStringLiteral("EResultatAnnulation"));
        EXPECT_EQ(e.Message(), QStringLiteral("Droits insuffisants"));
        EXPECT_TRUE(e.FResultat.Interroger<IResultatDroitsInsuffisant>());
    }
    EXPECT_TRUE(recu);
}

TEST(ResultatBase, LesFabriquesDonnentUnResultatVideAvecLaToleranceDemandee)
{
    struct TCas
    {
        Ref<IEditionResultatOperationTableau> (*Fabrique)(Boolean);
        const char* Classe;
    };
    const TCas cas[] = {
        {&ResultatSuppressionTableauPartielle, "TResultatBaseSuppressionTableauPartielle"},
        {&ResultatModificationTableauPartielle, "TResultatBaseModificationTableauPartielle"},
        {&ResultatCreationTableauPartielle, "TResultatBaseCreationTableauPartielle"},
    };
    for (const TCas& c : cas) {
        for (const bool tolerant : {false, true}) {
            SCOPED_TRACE(c.Classe);
            const Ref<IEditionResultatOperationTableau> e = c.Fabrique(tolerant);
            auto* objet = static_cast<TResultatOperationTableau*>(ObjetDe(e));
            EXPECT_EQ(objet->ClassName(), QString::fromLatin1(c.Classe));
            EXPECT_EQ(objet->GetIdentTolerant(), tolerant);
            EXPECT_EQ(objet->GetNombreResultats(), 0);
            EXPECT_EQ(objet->GetNombreSucces(), 0);
            EXPECT_TRUE(objet->AutoLiberation());
        }
    }
}

TEST(ResultatBase, LesAnnulationsSansErreurNeComptentQueParmiLesAnnules)
{
    Ref<IEditionResultatOperationTableau> e = ResultatModificationTableauPartielle(false);
    EXPECT_FALSE(e->AjouterResultatElement(NouveauRef<IResultat, TResultatBaseAnnulationTraitementSansErreur>().Get(), 1, false));
    EXPECT_FALSE(e->AjouterResultatElement(NouveauRef<IResultat, TResultatBaseClassePrevNonConcerne1ereChaire>().Get(), 2, false));
    EXPECT_TRUE(e->AjouterResultatElement(NouveauRef<IResultat, TResultatErreurFichierPhoto>().Get(), 3, false));
    const Ref<IResultatOperationTableau> r = e.Interroger<IResultatOperationTableau>();
    EXPECT_EQ(r->GetElementsAnnules().Items(), QList<Cardinal>({1, 2}));
    EXPECT_TRUE(r->GetElementsEnEchec().IsEmpty());
    EXPECT_EQ(r->GetNombreSucces(), 1);
    EXPECT_FALSE(r->EstErreur());
    EXPECT_FALSE(r->EstAnnulation());
}

} // namespace
