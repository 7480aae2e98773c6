#include "netbase/base/ContexteNetBase.h"
#include "netbase/base/FichiersBase.h"
#include "netbase/base/NetXi.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace essai_netbase_base {

class TNetDonneeEssai : public TCustomNetDonnee
{
    CV_CLASSE(TNetDonneeEssai, TCustomNetDonnee)

public:
    TNetDonneeEssai(TNetBase* ABase, const QString& ANom, QStringList* AJournal) : TCustomNetDonnee(ABase, ANom), FJournal(AJournal) {}
    void LireEnteteDonnee(Ref<IResultat>& AResultat, IFormatter*) override { Noter(u"LireEntete", AResultat); }
    void LireDonnee(Ref<IResultat>& AResultat, IFormatter*) override { Noter(u"LireDonnee", AResultat); }
    void EcrireEnteteDonnee(Ref<IResultat>& AResultat, IFormatter*) override { Noter(u"EcrireEntete", AResultat); }
    void EcrireDonnee(Ref<IResultat>& AResultat, IFormatter*) override { Noter(u"EcrireDonnee", AResultat); }
    void SurDefinition(Byte ABit) { FJournal->append(QStringLiteral("def%1").arg(ABit)); }

    QString Echec;

private:
    void Noter(QStringView AEtape, Ref<IResultat>& AResultat)
    {
        FJournal->append(AEtape.toString());
        if (AEtape == Echec)
            AResultat = Erreur(Echec);
    }
    QStringList* FJournal;
};

class TNetTableJournal : public TNetTableTypee<Cardinal, Cardinal>
{
    CV_CLASSE(TNetTableJournal, TNetTableTypee<Cardinal, Cardinal>)

public:
    TNetTableJournal(TNetBase* ABase, QStringList* AJournal)
        : TNetTableTypee<Cardinal, Cardinal>(
              ABase, nullptr, QStringLiteral("T"), VersionDe({1}), [](IFormatter*, const Cardinal&) {}, [](IFormatter*, Cardinal&) {},
              [](const Cardinal&, Cardinal&) { return Ref<IResultat>(); }, [](const Cardinal&, Cardinal&) { return Ref<IResultat>(); }),
          FJournal(AJournal)
    {
    }
    void SurDefinitionEtat(Byte ABit) override { FJournal->append(QStringLiteral("def%1").arg(ABit)); }
    void SurEffacementEtat(Byte ABit) override { FJournal->append(QStringLiteral("eff%1").arg(ABit)); }

private:
    QStringList* FJournal;
};

class TInfosEssai : public TObjetInterfacable, public virtual IInfosProduitNetBase
{
    CV_CLASSE(TInfosEssai, TObjetInterfacable)
    CV_INTERFACES(TInfosEssai, IInfosProduitNetBase)

public:
    TInfosEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    TypeVersion GetVersionApplication() override { return VersionDe({2026, 1, 0, 7}); }
    QString GetNomApplication() override { return QStringLiteral("ORBALIS"); }
    Byte GetProduit() override { return 4; }
    Byte GetGenreApplication() override { return 1; }
    Byte GetPays() override { return 0; }
};

TNetBase* NouvelleBase(Byte AOptions = 0)
{
    return Nouveau<TNetBase>(0, nullptr, AOptions, Ref<IPersonnalisationNetBase>(), NouveauRef<IInfosProduitNetBase, TInfosEssai>());
}

} // namespace essai_netbase_base

using namespace essai_netbase_base;

TEST(TypeVersion, ComparaisonNumeroParNumero)
{
    struct Cas
    {
        TypeVersion A, B;
        Integer Attendu;
    };
    const Cas cas[] = {
        {VersionDe({1, 2}), VersionDe({1, 2, 0}), -1},
        {VersionDe({1, 10}), VersionDe({1, 9, 9}), 1},
        {VersionDe({}), VersionDe({0}), -1},
        {VersionDe({7, 5, 0, 3}), VersionDe({7, 5, 0, 3}), 0},
        {VersionDe({8}), VersionDe({7, 99}), 1},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(ComparerVersions(c.A, c.B), c.Attendu) << TexteVersion(c.A).toStdString();
        EXPECT_EQ(ComparerVersions(c.B, c.A), -c.Attendu);
    }
    EXPECT_EQ(ComparerVersionsTroisNumeros(VersionDe({1, 2}), VersionDe({1, 2, 0, 9})), 0);
    EXPECT_EQ(TexteVersion(VersionDe({7, 5}), 4), QStringLiteral("7.5.0.0"));
}

TEST(NetBase, EtatsNotifiesUneFoisEtBornes)
{
    QStringList journal;
    TNetBase* base = NouvelleBase();
    base->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
    base->AjouterNetDonnee(Nouveau<TNetTableJournal>(base, &journal));
    base->DefinirEtat(14);
    base->DefinirEtat(14);
    base->EffacerEtat(14);
    base->EffacerEtat(14);
    base->EffacerEtat(40);
    base->DefinirEtat(40);
    EXPECT_EQ(journal, (QStringList{QStringLiteral("def14"), QStringLiteral("eff14")}));
    EXPECT_EQ(base->GetEtats(), 0u);
    Liberer(base);
}

TEST(NetBase, EnChargementEtConversion)
{
    TNetBase* base = NouvelleBase();
    base->DefinirEtat(EtatNetBase::LectureStream);
    EXPECT_TRUE(base->EstEnChargement());
    EXPECT_TRUE(base->ConversionEnCours());
    base->DefinirEtat(EtatNetBase::ConversionSecondePasse);
    EXPECT_FALSE(base->ConversionEnCours());
    base->DefinirEtat(EtatNetBase::LectureStreamNonChargement);
    EXPECT_FALSE(base->EstEnChargement());
    Liberer(base);
}

TEST(NetBase, ChangementDeVersionEtIdentifiant)
{
    QStringList evenements;
    struct Ecoute
    {
        QStringList* Journal;
        void Recevoir(TNetBase*, TypeEvenementNetBase AEvenement) { Journal->append(NomValeur(AEvenement)); }
    } ecoute{&evenements};
    TNetBase* base = NouvelleBase();
    base->AbonnerEvenements(TEvenementNetBase::De<&Ecoute::Recevoir>(&ecoute));
    base->SetVersionBase(VersionDe({2025, 3, 0, 1}), true);
    EXPECT_TRUE(base->Convertisseurs()); // a base with no version yet
    EXPECT_TRUE(evenements.isEmpty());
    base->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
    EXPECT_EQ(evenements, QStringList{QStringLiteral("evt_ChangementIdentifiantBase")});
    EXPECT_FALSE(base->GetIdentifiantBase().isEmpty());
    // Same three numbers: the identifier stays.
    const QString id = base->GetIdentifiantBase();
    base->SetVersionBase(VersionDe({2026, 1, 0, 9}), false);
    EXPECT_EQ(base->GetIdentifiantBase(), id);
    base->DefinirEtat(EtatNetBase::SansIdentifiant);
    EXPECT_TRUE(base->GetIdentifiantBase().isEmpty());
    Liberer(base);

    // Bit 1 of the options keeps the identifier.
    TNetBase* garde = NouvelleBase(2);
    garde->SetVersionBase(VersionDe({2025, 3, 0, 1}), false);
    garde->SetIdentifiantBase(QStringLiteral("X"));
    garde->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
    EXPECT_EQ(garde->GetIdentifiantBase(), QStringLiteral("X"));
    Liberer(garde);
}

TEST(NetBase, VersionDeFichierUlterieureRefusee)
{
    TNetBase* base = NouvelleBase();
    struct Cas
    {
        Integer Code;
        TypeVersion Version;
        Integer Reponse;
        bool Erreur;
    };
    const Cas cas[] = {{1, VersionDe({2026, 2, 0, 0}), -1, true}, {1, VersionDe({2026, 1, 0, 99}), 0, false}, {-3, {}, 0, false}};
    for (const Cas& c : cas) {
        Ref<IResultat> r;
        EXPECT_EQ(base->AccepterVersionFichier(c.Code, nullptr, c.Version, 4, r), c.Reponse);
        EXPECT_EQ(bool(r), c.Erreur);
        if (r) {
            EXPECT_EQ(r->GetMessage(), QStringLiteral("Lecture de base ultérieure impossible"));
        }
    }
    Liberer(base);
}

TEST(NetDonnee, QuatreEtapesEtErreursReunies)
{
    QStringList journal;
    TNetBase* base = NouvelleBase();
    auto* d = Nouveau<TNetDonneeEssai>(base, QStringLiteral("APPEL"), &journal);
    d->Echec = QStringLiteral("LireEntete");
    try {
        d->Deserialiser(nullptr, nullptr);
        FAIL();
    } catch (const EExceptionDeserializationNetDonnee& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Erreur de désérialisation NetDonnee APPEL"));
        EXPECT_EQ(E.FResultat->GetNombreResultats(), 1);
    }
    EXPECT_EQ(journal, (QStringList{QStringLiteral("LireEntete"), QStringLiteral("LireDonnee")}));
    Liberer(d);
    Liberer(base);
}

TEST(ChainageResultats, UnTitreAuDessusDesErreurs)
{
    Ref<IResultat> r;
    AjouterResultat(nullptr, r, QStringLiteral("Titre"));
    EXPECT_FALSE(r);
    AjouterResultat(Erreur(QStringLiteral("a")).Get(), r, QStringLiteral("Titre"));
    AjouterResultatFmt(Erreur(QStringLiteral("b")).Get(), r, QStringLiteral("Autre %s"), {QStringLiteral("x")});
    EXPECT_EQ(r->GetMessage(), QStringLiteral("Titre"));
    EXPECT_EQ(r->GetNombreResultats(), 2);
}

namespace essai_netbase_base {
class TConvertisseurEssai : public TObjetInterfacable, public virtual IConvertisseurPostLecture, public virtual IConvertisseurPostTable
{
    CV_CLASSE(TConvertisseurEssai, TObjetInterfacable)
    CV_INTERFACES(TConvertisseurEssai, IConvertisseurPostLecture, IConvertisseurPostTable)

public:
    TConvertisseurEssai(QStringList* AJournal, const QString& ANom)
        : TObjetInterfacable(TLiberation::ParLeProprietaire), FJournal(AJournal), FNom(ANom)
    {
    }
    Ref<IResultat> Executer() override
    {
        FJournal->append(FNom);
        return {};
    }
    Ref<IResultat> Executer(TClass AClasse) override
    {
        FJournal->append(FNom + u':' + AClasse->Nom);
        return Erreur(FNom);
    }

private:
    QStringList* FJournal;
    QString FNom;
};
} // namespace essai_netbase_base

using namespace essai_netbase_base;

TEST(DictionnaireConvertisseurs, OrdreDoublonsEtSuppression)
{
    QStringList journal;
    TDictionnaireConvertisseurs d;
    d.AjouterConvertisseur(QStringLiteral("a"), Nouveau<TConvertisseurEssai>(&journal, QStringLiteral("a")));
    d.AjouterConvertisseur(QStringLiteral("b"), Nouveau<TConvertisseurEssai>(&journal, QStringLiteral("b")));
    d.AjouterConvertisseur(QStringLiteral("a"), Nouveau<TConvertisseurEssai>(&journal, QStringLiteral("a2")));
    EXPECT_FALSE(d.TraiterPostLecture());
    EXPECT_EQ(journal, (QStringList{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("a")}));
    journal.clear();
    d.Supprimer(QStringLiteral("a"));
    d.TraiterPostLecture();
    EXPECT_EQ(journal, QStringList{QStringLiteral("b")});

    journal.clear();
    d.AjouterConvertisseurPostTable(QStringLiteral("p"), Nouveau<TConvertisseurEssai>(&journal, QStringLiteral("p")),
                                    {TNetXi::Classe(), TNetBase::Classe()});
    Ref<IResultat> r = d.TraiterPostTable(TNetXi::Classe());
    d.TraiterPostTable(TNetBase::Classe());
    EXPECT_EQ(journal, (QStringList{QStringLiteral("p:TNetXi"), QStringLiteral("p:TNetBase")}));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetMessage(), QStringLiteral("Erreurs"));

    d.AjouterTranslateurCardinal(QStringLiteral("t"));
    d.AjouterTranslation(QStringLiteral("t"), 0, 5);
    d.AjouterTranslation(QStringLiteral("t"), 3, 9);
    EXPECT_THROW(d.AjouterTranslation(QStringLiteral("t"), 3, 10), EListError);
    EXPECT_EQ(d.Translater(QStringLiteral("t"), 0), 0u);
    EXPECT_EQ(d.Translater(QStringLiteral("t"), 3), 9u);
    EXPECT_EQ(d.Translater(QStringLiteral("t"), 4), 0u);
    EXPECT_EQ(d.Translater(QStringLiteral("b"), 3), 0u);
    EXPECT_THROW(d.Translater(QStringLiteral("inconnu"), 3), EListError);
}

TEST(ContexteNetBase, NetDonneeAvantObjetsEtNomsExacts)
{
    QStringList journal;
    TNetBase* base = NouvelleBase();
    auto* d = Nouveau<TNetDonneeEssai>(base, QStringLiteral("APPEL"), &journal);
    base->AjouterNetDonnee(d);
    Ref<IContexteSerialisation> c = NouveauRef<IContexteSerialisation, TContexteSerialisationNetBase>(Ref<IInterface>(), base);
    TObject autre;
    c->SetObjet(QStringLiteral("APPEL"), &autre);
    EXPECT_EQ(c->GetObjet(QStringLiteral("APPEL")), d);
    EXPECT_EQ(c->GetObjet(QStringLiteral("NetBase")), base);
    c->SetObjet(QStringLiteral("X"), nullptr);
    EXPECT_THROW(c->GetObjet(QStringLiteral("X")), EListError);
    EXPECT_THROW(c->GetObjet(QStringLiteral("appel")), EListError);
    EXPECT_THROW(c->GetInterfaceNommee(QStringLiteral("MemoJetonLogin")), EListError);
    c = nullptr;
    Liberer(base);
}

TEST(FichiersBase, NomsDesFichiersUtilisateurEtAncienNom)
{
    QTemporaryDir dossier;
    const QString base = QDir(dossier.path()).filePath(QStringLiteral("  Ecole .orb"));
    EXPECT_EQ(FichiersBase::DossierBase(base), QDir(dossier.path()).filePath(QStringLiteral("Ecole")));
    const QString utilisateurs = FichiersBase::DossierUtilisateurs(base);
    ASSERT_TRUE(QDir().mkpath(utilisateurs));
    const QString ancien = QDir(utilisateurs).filePath(QStringLiteral("01_00012345.util"));
    FichiersBase::EcrireFichierAtomique(ancien, "prefs");
    const QString nom = FichiersBase::NomFichierUtilisateur(base, 1, 74565, 4, QStringLiteral("util"));
    EXPECT_EQ(nom, QDir(utilisateurs).filePath(QStringLiteral("01_00012345_04.util")));
    EXPECT_FALSE(QFile::exists(ancien));
    QFile f(nom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("prefs"));
    EXPECT_EQ(FichiersBase::NomRelatifFichierImp(1, 74565, 4), QStringLiteral("UTILISATEURS/01_00012345_04.imp"));
}

TEST(FichiersBase, DeplacementAvecFichiersUtilisateur)
{
    QTemporaryDir dossier;
    const QDir d(dossier.path());
    const QString source = d.filePath(QStringLiteral("A/Base.orb"));
    ASSERT_TRUE(QDir().mkpath(d.filePath(QStringLiteral("A/Base/UTILISATEURS"))));
    FichiersBase::EcrireFichierAtomique(source, "base");
    FichiersBase::EcrireFichierAtomique(d.filePath(QStringLiteral("A/Base/UTILISATEURS/02_00000001_04.util")), "u2");
    FichiersBase::EcrireFichierAtomique(d.filePath(QStringLiteral("A/Base/UTILISATEURS/01_00000001_04.util")), "u1");
    const QStringList liste = FichiersBase::ListeFichiersBase(source, true, false);
    ASSERT_EQ(liste.size(), 3);
    EXPECT_TRUE(liste.at(1).endsWith(QStringLiteral("01_00000001_04.util")));
    const QString cible = d.filePath(QStringLiteral("B/Autre.xyz"));
    EXPECT_EQ(FichiersBase::DeplacerFichiersBase(source, cible, true, true), QString());
    EXPECT_TRUE(QFile::exists(cible));
    EXPECT_TRUE(QFile::exists(d.filePath(QStringLiteral("B/Autre/UTILISATEURS/01_00000001_04.util"))));
    EXPECT_FALSE(QFile::exists(source));
    EXPECT_TRUE(FichiersBase::MemeFichier(cible, d.filePath(QStringLiteral("B/../B/Autre.xyz"))));
}
