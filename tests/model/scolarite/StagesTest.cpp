// Internships: the weekly timetable of half-days, the students' order, the
// periods, the documents of an internship and of its offer; companies,
// tutors and their links.

#include "model/scolarite/SupportScolarite.h"
#include "model/CustomTime.h"
#include "model/ParametresOB_Configuration.h"
#include "model/TableCP_FichierExterne.h"
#include "model/scolarite/TableOB_ActiviteEntreprise.h"
#include "model/scolarite/TableOB_DatesDeStage.h"
#include "model/scolarite/TableOB_DocumentDeStage.h"
#include "model/scolarite/TableOB_Entreprise.h"
#include "model/scolarite/TableOB_RelationMaitreDeStageEntreprise.h"

namespace {

using namespace Qt::StringLiterals;

constexpr TypeDemiJournee Matin = TypeDemiJournee::Matin;
constexpr TypeDemiJournee ApresMidi = TypeDemiJournee::ApresMidi;

TEST(HorairesDeStage, HeuresParDefautDesDemiJournees)
{
    TypeHorairesDeStage h;
    h.SetActif(TypeJourOB::OB_Lundi, Matin, true);
    h.SetActif(TypeJourOB::OB_Lundi, ApresMidi, true);
    EXPECT_EQ(h.GetPlageHoraire(TypeJourOB::OB_Lundi, Matin), TypeIntervalDateTime::Create(TDateTime(1.0 / 3), TDateTime(0.5)));
    EXPECT_EQ(h.GetPlageHoraire(TypeJourOB::OB_Lundi, ApresMidi),
              TypeIntervalDateTime::Create(TDateTime(14.0 / 24), TDateTime(17.0 / 24)));
    // Deactivating keeps the hours; activating again finds them.
    h.SetPlageHoraire(TypeJourOB::OB_Lundi, Matin, TypeIntervalDateTime::Create(TDateTime(0.375), TDateTime(0.5)));
    h.SetActif(TypeJourOB::OB_Lundi, Matin, false);
    EXPECT_EQ(h.GetPlageHoraire(TypeJourOB::OB_Lundi, Matin), TypeIntervalDateTime());
    EXPECT_EQ(h.StrHoraires(TypeJourOB::OB_Lundi, Matin, u"-"_s), QString());
    h.SetActif(TypeJourOB::OB_Lundi, Matin, true);
    EXPECT_EQ(h.GetPlageHoraire(TypeJourOB::OB_Lundi, Matin), TypeIntervalDateTime::Create(TDateTime(0.375), TDateTime(0.5)));
    // A start set and an end left at 0: the default end only.
    h.SetPlageHoraire(TypeJourOB::OB_Mardi, Matin, TypeIntervalDateTime::Create(TDateTime(0.375), TDateTime()));
    h.SetActif(TypeJourOB::OB_Mardi, Matin, true);
    EXPECT_EQ(h.GetPlageHoraire(TypeJourOB::OB_Mardi, Matin), TypeIntervalDateTime::Create(TDateTime(0.375), TDateTime(0.5)));
    EXPECT_EQ(h.StrHoraires(TypeJourOB::OB_Mardi, Matin, u"-"_s),
              TCustomTime::FormatHeure(TDateTime(0.375)) + u" - "_s + TCustomTime::FormatHeure(TDateTime(0.5)));
    EXPECT_EQ(h.NombreDeJoursActifs(), 2);
    EXPECT_FALSE(h.TousLesJoursActifs(Matin));
}

TEST(HorairesDeStage, EgaliteSansLeDimanche)
{
    TypeHorairesDeStage a, b;
    EXPECT_TRUE(a.EstVide());
    a.SetActif(TypeJourOB::OB_Dimanche, Matin, true);
    // Only Sunday: empty from Monday to Saturday, yet one active day.
    EXPECT_TRUE(a.EstVide());
    EXPECT_EQ(a.NombreDeJoursActifs(), 1);
    EXPECT_TRUE(a == b);
    // Inactive half-days are equal whatever hours they keep.
    b.SetPlageHoraire(TypeJourOB::OB_Mercredi, ApresMidi, TypeIntervalDateTime::Create(TDateTime(0.6), TDateTime(0.7)));
    EXPECT_TRUE(a == b);
    b.SetActif(TypeJourOB::OB_Mercredi, ApresMidi, true);
    EXPECT_FALSE(a == b);
    a.SetActif(TypeJourOB::OB_Mercredi, ApresMidi, true);
    EXPECT_FALSE(a == b);
    a.SetPlageHoraire(TypeJourOB::OB_Mercredi, ApresMidi, TypeIntervalDateTime::Create(TDateTime(0.6), TDateTime(0.7)));
    EXPECT_TRUE(a == b);
    for (Integer jour = 1; jour <= 6; ++jour)
        a.SetActif(TypeJourOB(jour), Matin, true);
    EXPECT_TRUE(a.TousLesJoursActifs(Matin));
}

struct Stages : BaseScolarite
{
    TXiStage* Table_ = Table<TXiStage>();
    Cardinal Bernard = Eleve(u"Bernard"_s), Albert = Eleve(u"Albert"_s);
    Cardinal Entreprise = Ajouter<TXiEntreprise>([](TypeEntreprise& e) { e.Nom = u"Atelier"_s; });

    Cardinal Stage(Cardinal AEleve, Cardinal AOffre = 0)
    {
        return Ajouter<TXiStage>([&](TypeStage& s) {
            s.NumeroEtudiant = AEleve;
            s.NumeroOffreDeStage = AOffre;
        });
    }
    Cardinal Offre()
    {
        return Ajouter<TXiOffreDeStage>([&](TypeOffreDeStage& o) {
            o.NumeroEntreprise = Entreprise;
            o.TableAuteur = TypeTableReference::TR_Utilisateur;
            o.NumeroAuteur = Ajouter<TXiCopieUtilisateur>([](TypeCopieUtilisateur&) {});
        });
    }
    Cardinal Document(TypeTableReference AGenre, Cardinal AReference, const QString& AChemin)
    {
        const Cardinal fichier = Ajouter<TXiFichierExterne>([&](TypeFichierExterne& f) {
            f.Genre = CGenreFichierExterneDocumentDeStage;
            f.CheminRelatif_ = AChemin;
        });
        return Ajouter<TXiDocumentDeStage>([&](TypeDocumentDeStage& d) {
            d.GenreTableReference = AGenre;
            d.NumeroReference = AReference;
            d.NumeroFichierExterne = fichier;
        });
    }
};

TEST_F(Stages, UnNouveauStagePrendLaDeviseDesCouts)
{
    Table<TParametresConfiguration>()->SetDeviseCoutHoraire(TypeDevise::DCH_FrancSuisse);
    TypeStage s;
    Table_->ViderEnregistrement(s);
    EXPECT_EQ(s.Devise, TypeDevise::DCH_FrancSuisse);
    EXPECT_EQ(s.AffichageSurKRT, TypeAffichageStageSurKRT::TAS_ToutLeStage);
    EXPECT_TRUE(s.Horaires == TypeHorairesDeStage());
    EXPECT_FALSE(Table_->EstInterrompu(0));
    EXPECT_TRUE(Table_->GetHoraires(0).EstVide());
    EXPECT_EQ(LibelleEtatStage(TypeEtatStage::TES_Termine), u"Stage terminé"_s);
    EXPECT_EQ(ImageEtatStage(TypeEtatStage::TES_EnCoursEcole), u"StageEnCoursPresence"_s);
    EXPECT_EQ(ImageEtatStage(static_cast<TypeEtatStage>(9)), QString());
}

TEST_F(Stages, TriParEleveEtPeriodes)
{
    const Cardinal b1 = Stage(Bernard), a1 = Stage(Albert), b2 = Stage(Bernard);
    EXPECT_EQ(Table_->TrierParEleve({b1, a1, b2}), TCardinalDynArray({a1, b1, b2}));
    EXPECT_EQ(Table_->TrierParEleve({b2, b2 + 10, b1}), TCardinalDynArray({b2, b1}));

    TXiDatesDeStage* dates = Table<TXiDatesDeStage>();
    EXPECT_EQ(dates->DateDebutStage(b1).Valeur(), 0.0);
    for (const auto& periode : {std::pair{Jour(2024, 3, 4), Jour(2024, 3, 8)}, std::pair{Jour(2024, 4, 1), Jour(2024, 4, 5)}})
        Ajouter<TXiDatesDeStage>([&](TypeDatesDeStage& d) {
            d.NumeroStage = b1;
            d.DateDebut = periode.first;
            d.DateFin = periode.second;
        });
    EXPECT_EQ(dates->DateDebutStage(b1), Jour(2024, 3, 4));
    EXPECT_EQ(dates->DateFinStage(b1), Jour(2024, 4, 5));

    Table_->Modifier(b1, [&] {
        TypeStage s = Table_->Lire(b1);
        s.DateInterruption = TDateTime(Jour(2024, 3, 20).Valeur() + 0.25);
        return s;
    }());
    EXPECT_TRUE(Table_->EstInterrompu(b1));
}

TEST_F(Stages, DocumentsDuStageEtDeSonOffre)
{
    TXiDocumentDeStage* docs = Table<TXiDocumentDeStage>();
    const Cardinal offre = Offre();
    const Cardinal avecOffre = Stage(Albert, offre), sansOffre = Stage(Bernard);
    const QString identStage = QString::number(Table_->GetIdent(avecOffre));
    const QString identOffre = QString::number(Table<TXiOffreDeStage>()->GetIdent(offre));
    const Cardinal s1 = Document(TypeTableReference::TR_Stage, avecOffre, identStage + u"\\convention.pdf"_s);
    const Cardinal o1 = Document(TypeTableReference::TR_OffreDeStage, offre, u"OffStage\\"_s + identOffre + u"\\fiche.pdf"_s);
    const Cardinal s2 = Document(TypeTableReference::TR_Stage, avecOffre, identStage + u"\\rapport"_s);
    const Cardinal autre = Document(TypeTableReference::TR_Stage, sansOffre, u"x\\autre.doc"_s);

    EXPECT_EQ(docs->ListeDuStage(avecOffre), TCardinalDynArray({o1, s1, s2}));
    EXPECT_EQ(docs->ListeDuStage(sansOffre), TCardinalDynArray({autre}));
    EXPECT_EQ(docs->NomsFichiersDuStage(avecOffre), u"convention.pdf, rapport"_s);
    EXPECT_EQ(docs->NomsFichiers({}), QString());
    EXPECT_EQ(docs->NomSansExtension(s1), u"convention"_s);

    EXPECT_EQ(docs->CheminRelatif(offre, TypeTableReference::TR_OffreDeStage, u"a.pdf"_s), u"OffStage\\"_s + identOffre + u"\\a.pdf"_s);
    EXPECT_EQ(docs->CheminRelatif(avecOffre, TypeTableReference::TR_Stage, u"a.pdf"_s), identStage + u"\\a.pdf"_s);
    EXPECT_EQ(docs->CheminRelatif(avecOffre, TypeTableReference::TR_Utilisateur, u"a.pdf"_s), QString());
    EXPECT_EQ(docs->CheminRelatif(avecOffre + 10, TypeTableReference::TR_Stage, u"a.pdf"_s), QString());
    // A name that would leave the internship's folder gives no path.
    EXPECT_EQ(docs->CheminRelatif(avecOffre, TypeTableReference::TR_Stage, u"..\\..\\a.pdf"_s), QString());
    EXPECT_TRUE(docs->FichierExistePourStage(avecOffre, u"convention.pdf"_s));
    EXPECT_FALSE(docs->FichierExistePourStage(avecOffre, u"fiche.pdf"_s));
    EXPECT_FALSE(docs->FichierExistePourStage(avecOffre, u"..\\"_s + identStage + u"\\convention.pdf"_s));
}

TEST_F(Stages, OffresEntreprisesEtMaitresDeStage)
{
    TypeOffreDeStage o;
    Table<TXiOffreDeStage>()->ViderEnregistrement(o);
    EXPECT_EQ(o.Duree, 70.0);
    EXPECT_EQ(o.NbPostesProposes, 1);
    EXPECT_EQ(Table<TXiOffreDeStage>()->NbPostesOffre(0), 0);

    const Cardinal activite = Ajouter<TXiActiviteEntreprise>([](TypeActiviteEntreprise& a) { a.Nom = u"Bois"_s; });
    Table<TXiEntreprise>()->Modifier(Entreprise, [&] {
        TypeEntreprise e = Table<TXiEntreprise>()->Lire(Entreprise);
        e.NumeroActiviteEntreprise = activite;
        return e;
    }());
    EXPECT_FALSE(Table<TXiActiviteEntreprise>()->EstSupprimable(activite));
    TListeTextesNumeros liste;
    EXPECT_EQ(Table<TXiActiviteEntreprise>()->RemplirListe(&liste, activite), 1);

    // The companies of a tutor by number; a second identical link refused.
    const Cardinal autre = Ajouter<TXiEntreprise>([](TypeEntreprise& e) { e.Nom = u"Atelier"_s; });
    const Cardinal tuteur = Ajouter<TXiMaitreDeStage>([](TypeMaitreDeStage& m) { m.Nom = u"Martin"_s; });
    auto* liens = Table<TXiRelationMaitreDeStageEntreprise>();
    const auto lier = [&](Cardinal AEntreprise) {
        return Ajouter<TXiRelationMaitreDeStageEntreprise>([&](TypeRelationMaitreDeStageEntreprise& r) {
            r.NumeroMaitreDeStage = tuteur;
            r.NumeroEntreprise = AEntreprise;
        });
    };
    const Cardinal l1 = lier(autre);
    lier(Entreprise);
    EXPECT_THROW(lier(autre), Exception);
    EXPECT_EQ(liens->ListeEntreprises(tuteur), TCardinalDynArray({Entreprise, autre}));
    EXPECT_EQ(liens->NumeroRelation(tuteur, autre), l1);
    EXPECT_EQ(liens->NumeroRelation(0, autre), 0u);
    EXPECT_EQ(liens->ListeMaitresDeStage(autre), TCardinalDynArray({tuteur}));
}

} // namespace
