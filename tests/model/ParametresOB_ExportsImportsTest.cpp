#include "model/ParametresOB_DemiPension.h"
#include "model/ParametresOB_ExportICAL.h"
#include "model/ParametresOB_ExportNotavia.h"
#include "model/ParametresOB_ExportSQL.h"
#include "model/ParametresOB_ExportTexte.h"
#include "model/ParametresOB_ImportSQL.h"
#include "model/ParametresOB_ImportTexte.h"

#include "SupportParametres.h"

#include <functional>
#include <vector>

namespace {

TEST(ParametresExports, ANewBaseExportsNothingAutomatically)
{
    auto* ical = Nouveau<TParametresExportICAL>();
    auto* texte = Nouveau<TParametresExportTexte>();
    auto* sql = Nouveau<TParametresExportSQL>();
    auto* notavia = Nouveau<TParametresExportNotavia>();
    ical->InitialiserParDefaut();
    texte->InitialiserParDefaut();
    sql->InitialiserParDefaut();
    notavia->InitialiserParDefaut();
    for (int i = 0; i < NombreValeursEnum<TypeGenreRessourceImp>(); ++i) {
        const TParametresExportAutoICAL g = ical->GetParametres(TypeGenreRessourceImp(i));
        EXPECT_EQ(u"C:\\ICAL"_s, g.Repertoire);
        EXPECT_TRUE(g.NomFichier.isEmpty());
        EXPECT_EQ(u".ics"_s, g.Extension);
        EXPECT_FALSE(g.Actif || g.NomFichierAvecUID);
        EXPECT_TRUE(g.NomFichierAvecCleUnique);
        EXPECT_EQ(TypeFrequenceImportExport::FE_Fermeture, g.Frequence);
        EXPECT_DOUBLE_EQ(0.75, g.Heure.Valeur());
        EXPECT_EQ(12, g.Intervalle);
    }
    for (int i = 0; i < NombreValeursEnum<TypeExportAsciiAutomatique>(); ++i) {
        const TParametresExportAutoASCII g = texte->GetParametres(TypeExportAsciiAutomatique(i));
        EXPECT_FALSE(g.Actif);
        EXPECT_EQ(TypeFrequenceImportExport::FE_Fermeture, g.Frequence);
        EXPECT_DOUBLE_EQ(0.75, g.Heure.Valeur());
        EXPECT_EQ(12, g.Intervalle);
        EXPECT_EQ(u".txt"_s, g.Extension);
        EXPECT_TRUE(g.NomFormat.isEmpty() && g.Repertoire.isEmpty());
    }
    EXPECT_EQ(u"EXPAUTO_MatieresPerso."_s, texte->GetNomFichier(TypeExportAsciiAutomatique::teaMatieresPerso));
    EXPECT_EQ(u"EXPAUTO_Stages"_s, texte->GetNomFichier(TypeExportAsciiAutomatique::teaStage));
    const TParametresExportAutoSQL s = sql->GetParametres();
    EXPECT_FALSE(s.Actif);
    EXPECT_EQ(TypeFrequenceImportExport::FE_Fermeture, s.Frequence);
    EXPECT_DOUBLE_EQ(0.75, s.Heure.Valeur());
    EXPECT_EQ(12, s.Intervalle);
    EXPECT_EQ(TypeFormatSpecifiqueSQL::FSSQL_Aucun, s.Format);
    EXPECT_EQ(u"_OB_SQL.sql"_s, s.NomFichier);
    EXPECT_EQ(TypeEncodageFichier::TEF_Utf8, s.Encodage);
    const TParametresExportAutoNotaVia n = notavia->GetParametres();
    EXPECT_FALSE(n.Actif);
    EXPECT_DOUBLE_EQ(0.75, n.Heure.Valeur());
    EXPECT_EQ(12, n.Intervalle);
    EXPECT_EQ(TypeGestionGroupeExportVersNotaVia::GGEP_ConservationDansListeGroupe, n.GestionGroupe);

    // Written forms: each field element by element, then the next field.
    EXPECT_EQ((Texte(QString()) + Booleen(false) + Entier32(0) + Reel(0.75) + Entier32(12) + Entier32(0)
               + Texte(u"_OB_SQL.sql"_s) + Entier32(0))
                  .toHex(),
              FormeEcrite(sql).toHex());
    EXPECT_EQ((Texte(QString()) + Booleen(false) + Entier32(0) + Reel(0.75) + Entier32(12) + Entier32(1)).toHex(),
              FormeEcrite(notavia).toHex());
    const QByteArray icalEcrit = FormeEcrite(ical);
    const QByteArray icalAttendu = Repete(20, [](int) { return Texte(u"C:\\ICAL"_s); }) + Repete(20, [](int) { return Texte(QString()); })
                                   + Repete(20, [](int) { return Texte(u".ics"_s); }) + Repete(20, [](int) { return Booleen(false); })
                                   + Repete(20, [](int) { return Entier32(0); }) + Repete(20, [](int) { return Reel(0.75); })
                                   + Repete(20, [](int) { return Entier32(12); }) + Repete(20, [](int) { return Booleen(false); })
                                   + Repete(20, [](int) { return Booleen(true); });
    EXPECT_EQ(icalAttendu.toHex(), icalEcrit.toHex());
    const QByteArray texteAttendu =
        Repete(16, [](int) { return Texte(QString()); }) + Repete(16, [](int) { return Texte(QString()); })
        + Repete(16, [](int i) { return Texte(u"EXPAUTO_"_s + NomExportAsciiAutomatique(TypeExportAsciiAutomatique(i))); })
        + Repete(16, [](int) { return Texte(u".txt"_s); }) + Repete(16, [](int) { return Booleen(false); })
        + Repete(16, [](int) { return Entier32(0); }) + Repete(16, [](int) { return Reel(0.75); })
        + Repete(16, [](int) { return Entier32(12); });
    EXPECT_EQ(texteAttendu.toHex(), FormeEcrite(texte).toHex());
    Liberer(notavia);
    Liberer(sql);
    Liberer(texte);
    Liberer(ical);
}

TEST(ParametresImports, DefaultsAndWrittenFormsOfBothSets)
{
    auto* texte = Nouveau<TParametresImportTexte>();
    auto* sql = Nouveau<TParametresImportSQL>();
    texte->InitialiserParDefaut();
    texte->SetRepertoire(TypeImportAsciiAutomatique::tiaStage, u"/imp"_s);
    sql->SetNomFormat(TypeImportAsciiAutomatique::tiaMatiere, u"F"_s);
    for (int i = 0; i < 17; ++i) {
        const auto genre = TypeImportAsciiAutomatique(i);
        const TParametresImportAutoASCII t = texte->GetParametres(genre);
        EXPECT_FALSE(t.Actif);
        EXPECT_EQ(TypeFrequenceImportExport::FE_Fermeture, t.Frequence);
        EXPECT_DOUBLE_EQ(0.75, t.Heure.Valeur());
        EXPECT_EQ(12, t.Intervalle);
        const TParametresImportAutoSQL s = sql->GetParametres(genre);
        EXPECT_FALSE(s.Actif);
        EXPECT_DOUBLE_EQ(0.0, s.Heure.Valeur());
        EXPECT_EQ(0, s.Intervalle);
    }
    // 17 x 6 groups for the text set, 17 x 5 for the SQL set.
    const QByteArray texteAttendu = Repete(17, [](int) { return Texte(QString()); })
                                    + Repete(17, [](int i) { return Texte(i == 16 ? u"/imp"_s : QString()); })
                                    + Repete(17, [](int) { return Booleen(false); }) + Repete(17, [](int) { return Entier32(0); })
                                    + Repete(17, [](int) { return Reel(0.75); }) + Repete(17, [](int) { return Entier32(12); });
    EXPECT_EQ(texteAttendu.toHex(), FormeEcrite(texte).toHex());
    const QByteArray sqlAttendu = Repete(17, [](int i) { return Texte(i == 0 ? u"F"_s : QString()); })
                                  + Repete(17, [](int) { return Booleen(false); }) + Repete(17, [](int) { return Entier32(0); })
                                  + Repete(17, [](int) { return Reel(0.0); }) + Repete(17, [](int) { return Entier32(0); });
    EXPECT_EQ(sqlAttendu.toHex(), FormeEcrite(sql).toHex());

    // Number 5 is the text set's interval and no field of the SQL set.
    TDictionnaireParametres parametres;
    parametres.Ajouter(TParametreInteger::Creer(4, u"ATypeIntervalle"_s));
    parametres.Ajouter(TParametreInteger::Creer(30, u"AIntervalle"_s));
    texte->ExecuterModification(5, &parametres);
    EXPECT_EQ(30, texte->GetIntervalle(TypeImportAsciiAutomatique::tiaSalle));
    const QByteArray avant = FormeEcrite(sql);
    sql->ExecuterModification(5, &parametres);
    EXPECT_EQ(avant, FormeEcrite(sql));
    Liberer(sql);
    Liberer(texte);
}

TEST(ParametresImportExport, NamesOfTheKindsAndOfMatchingFormats)
{
    EXPECT_EQ(u"LiensTDOptions"_s, NomImportAsciiAutomatique(TypeImportAsciiAutomatique::tiaLienTDOptions));
    EXPECT_EQ(u"Parents"_s, NomImportAsciiAutomatique(TypeImportAsciiAutomatique::tiaParents));
    EXPECT_EQ(u"Parents"_s, NomExportAsciiAutomatique(TypeExportAsciiAutomatique::teaParents));
    EXPECT_TRUE(NomExportAsciiAutomatique(TypeExportAsciiAutomatique(16)).isEmpty());
    using G = TypeGenreRessourceSourceIdentifiant;
    struct TCas
    {
        G Genre;
        TypeGenrePersonnel Personnel;
        QString Attendu;
    };
    const std::vector<TCas> cas = {
        {G::RP_Professeur, TypeGenrePersonnel::GP_Appariteur, u"RapprochementProf_Annuaire"_s},
        {G::RP_Eleve, TypeGenrePersonnel::GP_Appariteur, u"RapprochementEleve_Annuaire"_s},
        {G::RP_Responsable, TypeGenrePersonnel::GP_Appariteur, u"RapprochementParent_Annuaire"_s},
        {G::RP_Personnel, TypeGenrePersonnel::GP_Appariteur, u"RapprochementAppariteur_Annuaire"_s},
        {G::RP_Personnel, TypeGenrePersonnel::GP_CopieUtilisateur, u"RapprochementUtilisateur_Annuaire"_s},
        {G::RP_MaitreDeStage, TypeGenrePersonnel::GP_Appariteur, u"RapprochementMDS_Annuaire"_s},
        {G::RP_Groupe, TypeGenrePersonnel::GP_Appariteur, QString()},
        {G::RP_Inspecteur, TypeGenrePersonnel::GP_CopieUtilisateur, QString()},
    };
    for (const TCas& c : cas)
        EXPECT_EQ(c.Attendu, NomFormatRapprochement(u"Annuaire"_s, c.Genre, c.Personnel));
}

// An element of an indexed field changed alone: its command carries the
// index then the value, its notification the address of that element.
TEST_F(BaseParametres, AnIndexedElementIsAddressedOnItsOwn)
{
    struct TCas
    {
        const char* Libelle;
        TParametresBase* Jeu;
        std::function<void(Integer AElement, bool AValeur)> Changer;
        Integer Element; // its position in the index
        Integer Indice;  // as the command carries it
        Integer Numero;
        QString Chemin;
        QString NomIndice, NomValeur;
    };
    auto* ical = Base->Jeu<TParametresExportICAL>();
    auto* importTexte = Base->Jeu<TParametresImportTexte>();
    auto* importSQL = Base->Jeu<TParametresImportSQL>();
    auto* exportTexte = Base->Jeu<TParametresExportTexte>();
    auto* demiPension = Base->Jeu<TParametresDemiPension>();
    const std::vector<TCas> cas = {
        {"iCalendar, rooms", ical, [&](Integer e, bool v) { ical->SetActif(TypeGenreRessourceImp(e), v); }, 6, 6, 3,
         u"TParametresExportICAL/ApresModification/ACTIF"_s, u"ATypeActif"_s, u"AActif"_s},
        {"text import, rooms", importTexte, [&](Integer e, bool v) { importTexte->SetActif(TypeImportAsciiAutomatique(e), v); }, 4, 4, 2,
         u"TParametresImportTexte/ApresModification/TIMACTIF"_s, u"ATypeActif"_s, u"AActif"_s},
        {"SQL import, rooms", importSQL, [&](Integer e, bool v) { importSQL->SetActif(TypeImportAsciiAutomatique(e), v); }, 4, 4, 1,
         u"TParametresImportSQL/ApresModification/SQLACTIF"_s, u"ATypeActif"_s, u"AActif"_s},
        {"text export, stages", exportTexte, [&](Integer e, bool v) { exportTexte->SetActif(TypeExportAsciiAutomatique(e), v); }, 15, 15, 4,
         u"TParametresExportTexte/ApresModification/TEXACTIF"_s, u"ATypeActif"_s, u"AActif"_s},
        {"half-board, third break", demiPension, [&](Integer e, bool v) { demiPension->SetPauseActive(e + 1, v); }, 2, 3, 9,
         u"TParametresDemiPension/ApresModification/PAUSEACTIVE"_s, u"APausePauseActive"_s, u"APauseActive"_s},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Libelle);
        Evenements.clear();
        const QByteArray avant = FormeEcrite(c.Jeu);
        c.Changer(c.Element, true);
        // One byte changed, at the element's place in its field.
        const QByteArray apres = FormeEcrite(c.Jeu);
        ASSERT_EQ(avant.size(), apres.size());
        qsizetype differences = 0;
        for (qsizetype i = 0; i < avant.size(); ++i)
            differences += avant[i] != apres[i] ? 1 : 0;
        EXPECT_EQ(1, differences);
        TDictionnaireParametres lus;
        QString classe;
        EXPECT_EQ(c.Numero, LireDerniereCommande(lus, &classe));
        EXPECT_EQ(c.Jeu->ClassName(), classe);
        EXPECT_EQ(2, lus.Count());
        EXPECT_EQ(c.Indice, lus.GetInteger(c.NomIndice));
        EXPECT_TRUE(lus.GetBooleen(c.NomValeur));
        ASSERT_EQ(1, Evenements.size());
        EXPECT_EQ(c.Chemin, Evenements.last().Chemin);
        const auto* element = static_cast<const Boolean*>(Evenements.last().Argument);
        ASSERT_NE(nullptr, element);
        EXPECT_TRUE(*element);
        // The element before lies right before it.
        c.Changer(c.Element - 1, true);
        EXPECT_EQ(element - 1, static_cast<const Boolean*>(Evenements.last().Argument));
    }
}

} // namespace
