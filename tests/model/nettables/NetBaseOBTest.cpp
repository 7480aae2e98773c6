// The product's net base: the twenty settings records in the section's
// order, the list of the product's net tables as the stored bases name them,
// rows still to come skipped, and a Xi base lacking a settings object
// refused.

#include "model/nettables/NetBaseOB.h"

#include "netbase/fichier/PersonnalisationFichier.h"

#include "tests/netbase/commandes/BaseCommandes.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Qt::StringLiterals;

class TBaseXiProduitEssai : public TBaseXi
{
    CV_CLASSE(TBaseXiProduitEssai, TBaseXi)

    explicit TBaseXiProduitEssai(bool ASansSite = false) : TBaseXi(1), FSansSite(ASansSite) {}

protected:
    void CreerParametres() override
    {
        auto* temps = Nouveau<TParametresTemps>();
        AjouterParametres(temps);
        auto* libellesHeure = Nouveau<TParametresLibelleHeure>(temps);
        AjouterParametres(libellesHeure);
        AjouterParametres(Nouveau<TParametresDemiPension>(libellesHeure, temps));
        AjouterParametres(Nouveau<TParametresStatutProfesseur>());
        AjouterParametres(Nouveau<TParametresModificationTraduction>());
        AjouterParametres(Nouveau<TParametresIndispoParDefaut>());
        AjouterParametres(Nouveau<TParametresLibelleSequence>(temps));
        if (!FSansSite)
            AjouterParametres(Nouveau<TParametresSite>(temps));
        AjouterParametres(Nouveau<TParametresNotation>());
        AjouterParametres(Nouveau<TParametresConfiguration>());
        AjouterParametres(Nouveau<TParametresExportICAL>());
        AjouterParametres(Nouveau<TParametresExportNotavia>());
        AjouterParametres(Nouveau<TParametresExportSQL>());
        AjouterParametres(Nouveau<TParametresExportTexte>());
        AjouterParametres(Nouveau<TParametresImportTexte>());
        AjouterParametres(Nouveau<TParametresImportSQL>());
        AjouterParametres(Nouveau<TParametresArchivage>());
        AjouterParametres(Nouveau<TParametresSauvegarde>());
        AjouterParametres(Nouveau<TParametresSauvegardeMonoposte>());
        AjouterParametres(Nouveau<TParametresProprietes>());
    }
    void CreerTables() override {}

private:
    bool FSansSite;
};

namespace {

TNetBaseOB* NouvelleBase(TBaseXi* AXi)
{
    auto* net = Nouveau<TNetBaseOB>(0, AXi, 0, NouveauRef<IPersonnalisationNetBase, essai_commandes::TPersonnalisationEssai>(),
                                    NouveauRef<IInfosProduitNetBase, essai_commandes::TInfosProduitEssai>());
    return net;
}

TEST(NetBaseOB, VingtEnregistrementsDeParametresDansLOrdre)
{
    auto* xi = Nouveau<TBaseXiProduitEssai>();
    TNetBaseOB* net = NouvelleBase(xi);
    net->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
    const QStringList attendus = {u"PRMARCHV"_s,  u"CFG"_s,         u"PRMEXPICAL"_s, u"PRMEXPNOTAVIA"_s, u"PRMEXPSQL"_s,
                                  u"PRMEXPTXT"_s, u"PRMIMPSQL"_s,   u"PRMIMPTXT"_s,  u"INDISPO"_s,       u"ModifTraduction"_s,
                                  u"Notation"_s,  u"PROPRIETES"_s,  u"PRMSAUV"_s,    u"PRMSAUVMONO"_s,   u"STPR"_s,
                                  u"TPS"_s,       u"LIBH"_s,        u"DP"_s,         u"LIBS"_s,          u"SIT"_s};
    QStringList noms;
    for (Integer i = 0; i < TNetBaseOB::NombreNetParametres; ++i) {
        ASSERT_NE(net->NetParametres(i), nullptr) << i;
        noms << net->NetParametres(i)->Nom();
    }
    EXPECT_EQ(noms, attendus);
    EXPECT_EQ(net->NetParametres(TNetBaseOB::NombreNetParametres), nullptr);
    auto* section = dynamic_cast<TNetDonneeParametresBase*>(net->NetDonneeDeNom(u"PARAMBASE"_s));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->GetParametre(u"SIT"_s), net->NetParametres(19));
    EXPECT_NE(net->NetDonneeDeNom(u"NOTIFICATIONS"_s), nullptr);

    // A change of version creates them again, once.
    net->SetVersionBase(VersionDe({14, 0, 0}), false);
    EXPECT_EQ(net->NetParametres(0)->Nom(), u"PRMARCHV"_s);
    EXPECT_EQ(net->NetParametres(TNetBaseOB::NombreNetParametres), nullptr);
    Liberer(net);
    Liberer(xi);
}

TEST(NetBaseOB, UnObjetDeParametresManquantEstRefuse)
{
    auto* xi = Nouveau<TBaseXiProduitEssai>(true);
    TNetBaseOB* net = NouvelleBase(xi);
    EXPECT_THROW(net->SetVersionBase(VersionDe({2026, 1, 0, 7}), false), EInvalidCast);
    Liberer(net);
    Liberer(xi);
}

TEST(NetBaseOB, LaListeDesTablesNet)
{
    const QList<TLigneListeNet>& liste = TNetBaseOB::Liste();
    ASSERT_EQ(liste.size(), 203);
    EXPECT_EQ(std::count_if(liste.begin(), liste.end(), [](const TLigneListeNet& l) { return l.Cache; }), 19);
    struct Cas
    {
        qsizetype Rang;
        const char16_t* Instanciateur;
        const char16_t* Nom;
        Cardinal Taille;
        bool Cache;
    };
    const Cas cas[] = {
        {0, u"TInstanciateurActiviteEntreprise", u"ACTIVITEENTREPRISE", 23, false},
        {7, u"TInstanciateurCopieGroupeUtilisateur", u"CopieGroupeUtilisateur", 24, false},
        {88, u"TInstanciateurResponsable", u"RSP", 152, false},
        {153, u"TInstanciateurRelationRessourceEleve", u"RelationRessourceEleve", 29, true},
        {157, u"TInstanciateurAbsenceEleve", u".ABE", 53, true},
        {194, u"TInstanciateurRelationFamille", u"RELATIONFAMILLE", 17, true},
        {202, u"TInstanciateurRelationProgrammeRessource", u"RELATIONPROGRAMMERESSOURCE", 20, false},
    };
    for (const Cas& c : cas) {
        const TLigneListeNet& l = liste[c.Rang];
        EXPECT_EQ(l.Instanciateur, QString::fromUtf16(c.Instanciateur)) << c.Rang;
        EXPECT_EQ(l.NomNet, QString::fromUtf16(c.Nom)) << c.Rang;
        EXPECT_EQ(l.Taille, c.Taille) << c.Rang;
        EXPECT_EQ(l.Cache, c.Cache) << c.Rang;
    }
    // The stored bases tell the tables apart by name, whatever the case.
    QSet<QString> noms;
    for (const TLigneListeNet& l : liste)
        noms.insert(l.NomNet.toUpper());
    EXPECT_EQ(noms.size(), liste.size());
}

TEST(NetBaseOB, LesLignesAVenirSontSautees)
{
    auto* xi = Nouveau<TBaseXiProduitEssai>();
    TNetBaseOB* net = NouvelleBase(xi);
    net->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
    const QList<TLigneListeNet>& liste = TNetBaseOB::Liste();
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (!liste[i].Instancier) {
            EXPECT_EQ(net->NetTable(Integer(i)), nullptr) << i;
        }
    EXPECT_EQ(net->NetTables().size(),
              std::count_if(liste.begin(), liste.end(), [](const TLigneListeNet& l) { return l.Instancier != nullptr; }));
    Liberer(net);
    Liberer(xi);
}

} // namespace
