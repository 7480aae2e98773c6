#include "BaseEssai.h"

#include "platform/Chiffrement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// A header of an older sub-version, then an empty PARAM and no DATA.
QByteArray EnteteAncienne(Byte ASousVersion, const QByteArray& AProduit, Integer ANombreDonnees, const QByteArray& AIdentifiant)
{
    TMemoryStream m;
    Ref<IBinaryFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
    f->EcrireWord(2120);
    f->EcrireByte(1);
    f->EcrireByte(ASousVersion);
    const Cardinal version[4] = {2024, 2, 0, 5};
    if (ASousVersion <= 2) {
        QByteArray bloc(256, '\0');
        bloc[0] = char(AProduit.size());
        bloc.replace(1, AProduit.size(), AProduit);
        f->EcrireOctets(bloc.constData(), 256);
        for (Cardinal n : version)
            f->EcrireCardinal(n);
    } else {
        f->EcrireCardinal(4);
        f->EcrireLongInt(4);
        for (Cardinal n : version)
            f->EcrireCardinal(n);
    }
    TypeEnteteNetBase e;
    e.NombreNetDonnees = ANombreDonnees;
    e.Flags = 3;
    e.IdentifiantBase = AIdentifiant;
    const QByteArray image = e.Image();
    if (ASousVersion == 0)
        f->EcrireLongInt(ANombreDonnees);
    else if (ASousVersion == 1)
        f->EcrireOctets(image.constData(), 44);
    else
        f->EcrireOctets(image.constData(), 48);
    f->EcrireString(QStringLiteral("PARAM"));
    f->EcrireLongInt(0);
    return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
}

QByteArray SectionCommande(const QByteArray& AContenu)
{
    TMemoryStream m;
    TNetDatabaseFormatter f(TEncoding::UTF8(), &m, nullptr);
    f.EcrireCommandes(AContenu);
    return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
}

struct Dossier
{
    QTemporaryDir Temp;
    QString Nom(const QString& ANom) const { return QDir(Temp.path()).filePath(ANom); }
};

} // namespace

TEST(FormatFichier, EntetesDesSousVersionsAnciennes)
{
    struct Cas
    {
        Byte SousVersion;
        QByteArray Produit;
        Byte ProduitAttendu;
        Cardinal FlagsAttendus;
        QByteArray IdAttendu;
    };
    const Cas cas[] = {
        {0, "orbalis", 4, 0, {}},
        {1, "KRT", 2, 0, "ID-1"},
        {2, "ClientServeurTest", 6, 3, "ID-1"},
        {3, {}, 4, 3, "ID-1"},
    };
    for (const Cas& c : cas) {
        const QByteArray o = EnteteAncienne(c.SousVersion, c.Produit, 0, "ID-1");
        TMemoryStream m;
        m.WriteBuffer(o.constData(), o.size());
        m.SetPosition(0);
        TSupFormatterOrbMonoFichier f(&m, nullptr);
        EXPECT_FALSE(f.LireEntete());
        EXPECT_EQ(f.ProduitLu(), c.ProduitAttendu) << int(c.SousVersion);
        EXPECT_EQ(f.GenreLu(), 13);
        EXPECT_EQ(f.PaysLu(), 0);
        EXPECT_EQ(f.VersionLue(), VersionDe({2024, 2, 0, 5}));
        EXPECT_EQ(f.EnteteNetBaseLue().Flags, c.FlagsAttendus);
        EXPECT_EQ(f.EnteteNetBaseLue().IdentifiantBase, c.IdAttendu);
        EXPECT_EQ(m.Position(), m.Size());
        EXPECT_FALSE(f.SectionDonneeSuivante());
    }
}

TEST(FormatFichier, SousVersionOuVersionDeFichierInconnues)
{
    QByteArray o = EnteteAncienne(4, {}, 0, {});
    o[3] = 5;
    TMemoryStream m;
    m.WriteBuffer(o.constData(), o.size());
    m.SetPosition(0);
    TSupFormatterOrbMonoFichier f(&m, nullptr);
    try {
        f.LireEntete();
        FAIL();
    } catch (const EExceptionLectureStream& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Erreur lecture Entete Signature inconnue"));
    }
}

TEST(FormatFichier, IdentifiantVideEtLongueurBornee)
{
    TypeEnteteNetBase e;
    EXPECT_EQ(e.Image(), QByteArray(48, '\0'));
    e.IdentifiantBase = QByteArray(60, 'x');
    const QByteArray image = e.Image();
    EXPECT_EQ(Byte(image[8]), 38);
    EXPECT_EQ(image[47], '\0');
}

TEST(FormatFichier, SectionDeCommandesDoree)
{
    EXPECT_EQ(SectionCommande("\xAA\xBB").toHex(' '), Hex("03 00 00 00 43 4D 44 02 00 00 00 AA BB").toHex(' '));
}

TEST(FormatFichier, NetDonneeInconnueSauteeEtLaSuiteLue)
{
    Base source(QStringLiteral("AUTRE"));
    source.Remplir(3);
    const QByteArray o = source.Flux();
    Base cible;
    Ref<IResultat> r = LireFlux(cible, o);
    ASSERT_TRUE(r);
    EXPECT_TRUE(TexteDuResultat(r.Get(), false, QStringLiteral("\n"))
                    .contains(QStringLiteral("La netdonnee AUTRE est écrite dans le fichier mais n'est plus connue (peut-être normal)")));
    EXPECT_EQ(cible.Xi->NbArticles(), 0u);
    EXPECT_TRUE(cible.Net->EstChargee());
}

TEST(FormatFichier, AncienFormatTraduitLesNomsDeTables)
{
    struct Cas
    {
        TypeVersion Version;
        QString NomEcrit;
        QString NomConnu;
        Cardinal Attendus;
    };
    const Cas cas[] = {
        {VersionDe({7, 5, 0, 3}), QStringLiteral("sms"), QStringLiteral("SMSENVOYE"), 2},
        {VersionDe({7, 5, 0, 3}), QStringLiteral("CourrierEnvoye"), QStringLiteral("LETTREENVOYEE"), 2},
        {VersionDe({8, 0, 0, 0}), QStringLiteral("sms"), QStringLiteral("SMSENVOYE"), 0},
    };
    for (const Cas& c : cas) {
        Base source(c.NomEcrit);
        source.Remplir(2);
        source.Net->SetVersionBase(c.Version, false);
        QByteArray o = source.Flux();
        // The same bytes under the older format's signature.
        o[0] = char(0x0E);
        o[1] = char(0x0D);
        Base cible(c.NomConnu);
        // Not a load: names are translated.
        Ref<IResultat> r = LireFlux(cible, o, 0);
        EXPECT_EQ(cible.Xi->NbArticles(), c.Attendus) << c.NomEcrit.toStdString();
    }
}

TEST(FormatFichier, IdentZeroRefuse)
{
    Base source;
    source.Net->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
    TypeArticleEssai a;
    a.Ident = 0;
    a.Nom = QStringLiteral("sans ident");
    ASSERT_NE(source.Xi->AppliquerCreation(&a), 0u);
    Base cible;
    Ref<IResultat> r = LireFlux(cible, source.Flux());
    ASSERT_TRUE(r);
    EXPECT_TRUE(TexteDuResultat(r.Get(), false, QStringLiteral("\n")).contains(QStringLiteral("LireArticle SALLE : Ident = 0")));
    EXPECT_EQ(cible.Xi->NbArticles(), 0u);
}

TEST(FormatFichier, CommandesAjouteesPuisRelues)
{
    Dossier d;
    const QString nom = d.Nom(QStringLiteral("Ecole.orb"));
    {
        Base source;
        source.Remplir(3);
        source.Net->CreerBase(nom, {TypeModeOuvertureFichier::GOF_LectureEcriture});
        QList<TypeCommandeSerialisee> commandes(3);
        commandes[0].Flux = SectionCommande("un");
        commandes[0].Actions.Inclure(TypeActionCommandeSerialisee::ACS_EcritureDansFichier);
        commandes[1].Flux = SectionCommande("ignoré");
        commandes[1].Actions.Inclure(TypeActionCommandeSerialisee::ACS_DiffusionClient);
        commandes[2].Flux = SectionCommande("deux");
        commandes[2].Actions.Inclure(TypeActionCommandeSerialisee::ACS_EcritureDansFichier);
        source.Net->Fichier()->EcrireCommandes(commandes);
        EXPECT_TRUE(source.Net->Fichier()->CommandesEnAttente());
        source.Net->TerminerEcritureFichier();
        EXPECT_FALSE(source.Net->Fichier()->CommandesEnAttente());
    }
    Base cible;
    EXPECT_FALSE(cible.Net->LireBaseDepuisFichiers(nom));
    EXPECT_EQ(cible.Net->Fichier()->Commandes, (QList<QByteArray>{"un", "deux"}));
    EXPECT_TRUE(cible.Net->EtatDefini(EtatNetBase::ReecritureComplete));
    // A full write folds them in and clears the mark.
    cible.Net->EcrireBaseDansFichiers();
    EXPECT_FALSE(cible.Net->EtatDefini(EtatNetBase::ReecritureComplete));
}

namespace essai_format_fichier {
class TCompactageEssai : public TObjetInterfacable, public virtual ICompactageNetBase
{
    CV_CLASSE(TCompactageEssai, TObjetInterfacable)
    CV_INTERFACES(TCompactageEssai, ICompactageNetBase)

public:
    TCompactageEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    bool Compacter(const QString&, Byte, const TypeVersion&, IProgression*) override
    {
        ++Appels;
        return true;
    }
    int Appels = 0;
};
} // namespace essai_format_fichier

using namespace essai_format_fichier;

TEST(FormatFichier, UneSeuleCompactageParLecture)
{
    Dossier d;
    const QString nom = d.Nom(QStringLiteral("Ancienne.orb"));
    Base source;
    source.Remplir(2);
    source.Net->SetVersionBase(VersionDe({2025, 3, 0, 0}), false);
    const QByteArray o = source.Flux() + SectionCommande("c");
    TFichierReseau::EcrireFichierAtomique(nom, o.constData(), o.size());
    Base cible;
    auto* compactage = Nouveau<TCompactageEssai>();
    Ref<ICompactageNetBase> tenu(compactage);
    cible.Net->SetCompactage(tenu);
    try {
        cible.Net->LireBaseDepuisFichiers(nom);
        FAIL();
    } catch (const EExceptionAbandonLecture& E) {
        EXPECT_EQ(E.Cause(), TypeCauseAbandonLecture::ErreurInconnue);
    }
    EXPECT_EQ(compactage->Appels, 1);
    EXPECT_FALSE(cible.Net->EstChargee());
}

TEST(FormatFichier, OrdreDesEvenementsDUneLecture)
{
    Dossier d;
    const QString nom = d.Nom(QStringLiteral("Ecole.orb"));
    {
        Base source;
        source.Remplir(2);
        source.Net->CreerBase(nom, {TypeModeOuvertureFichier::GOF_LectureEcriture});
    }
    QStringList evenements;
    struct Ecoute
    {
        QStringList* Journal;
        void Recevoir(TNetBase*, TypeEvenementNetBase AEvenement) { Journal->append(NomValeur(AEvenement)); }
    } ecoute{&evenements};
    Base cible;
    cible.Net->AbonnerEvenements(TEvenementNetBase::De<&Ecoute::Recevoir>(&ecoute));
    cible.Net->LireBaseDepuisFichiers(nom);
    evenements.removeAll(QStringLiteral("evt_NomBaseChange"));
    EXPECT_EQ(evenements, (QStringList{QStringLiteral("evt_GestionProxiesSurOuvertureBase"), QStringLiteral("evt_AvantLectureDonnees"), QStringLiteral("evt_FinLectureParametresBase"), QStringLiteral("evt_FinLectureDonnees"), QStringLiteral("evt_ChargementBaseChange"), QStringLiteral("evt_FinLectureBase")}));
}

TEST(FormatFichier, FichierManquantInvalideOuUlterieur)
{
    Dossier d;
    struct Cas
    {
        QString Nom;
        QByteArray Contenu;
        QString Message;
    };
    Base ulterieure;
    ulterieure.Remplir(1);
    ulterieure.Net->SetVersionBase(VersionDe({2027, 0, 0, 0}), false);
    const Cas cas[] = {
        {d.Nom(QStringLiteral("absente.orb")), {}, QStringLiteral("Le fichier n'existe pas !")},
        {d.Nom(QStringLiteral("courte.orb")), "x", QStringLiteral("Fichier invalide")},
        {d.Nom(QStringLiteral("ulterieure.orb")), ulterieure.Flux(), QStringLiteral("Lecture de base ultérieure impossible")},
    };
    for (const Cas& c : cas) {
        if (!c.Contenu.isEmpty())
            TFichierReseau::EcrireFichierAtomique(c.Nom, c.Contenu.constData(), c.Contenu.size());
        Base cible;
        try {
            cible.Net->LireBaseDepuisFichiers(c.Nom);
            ADD_FAILURE() << c.Nom.toStdString();
        } catch (const EExceptionNet& E) {
            EXPECT_EQ(E.Message(), c.Message);
        }
    }
}

TEST(FormatFichier, CopieSousUnAutreNomJamaisSurElleMeme)
{
    Dossier d;
    const QString nom = d.Nom(QStringLiteral("Ecole.orb"));
    Base source;
    source.Remplir(4);
    source.Net->CreerBase(nom, {TypeModeOuvertureFichier::GOF_LectureEcriture});
    Ref<IResultat> refus = source.Net->EnregistrerCopieSous(nom, false, false);
    ASSERT_TRUE(refus);
    EXPECT_TRUE(refus->GetMessage().startsWith(QStringLiteral("Il est impossible de créer une copie")));
    const QString copie = d.Nom(QStringLiteral("Copie.orb"));
    EXPECT_FALSE(source.Net->EnregistrerCopieSous(copie, true, false));
    Base cible;
    EXPECT_FALSE(cible.Net->LireBaseDepuisFichiers(copie));
    EXPECT_EQ(cible.Xi->NbArticles(), 4u);
}

// A base class that does not say how to build its own kind.
class TNetBaseSansClone : public TNetBase
{
    CV_CLASSE(TNetBaseSansClone, TNetBase)

public:
    TNetBaseSansClone()
        : TNetBase(0, nullptr, 0, NouveauRef<IPersonnalisationNetBase, TPersonnalisationEssai>(),
                   NouveauRef<IInfosProduitNetBase, TInfosProduitEssai>())
    {
    }
};

TEST(FormatFichier, CloneDetacheDeMemeClasseSurLesMemesTables)
{
    Base source;
    source.Remplir(3);
    source.Net->SetIdentifiantBase(QStringLiteral("{ID-SOURCE}"));
    source.Net->SetFlagsEntete(0x5u);
    source.Net->SetProduitFormat(3);
    TNetBase* clone = source.Net->ClonerNetBase();
    auto* essai = dynamic_cast<TNetBaseEssai*>(clone);
    ASSERT_NE(essai, nullptr);
    EXPECT_EQ(clone->GetOptions(), 1);
    EXPECT_EQ(clone->Origine(), source.Net);
    EXPECT_EQ(clone->GetIdentifiantBase(), QStringLiteral("{ID-SOURCE}"));
    EXPECT_EQ(clone->FlagsEntete(), 0x5u);
    EXPECT_EQ(clone->ProduitFormat(), 3);
    EXPECT_TRUE(clone->VersionBase() == source.Net->VersionBase());
    ASSERT_NE(essai->Table(), nullptr);
    EXPECT_NE(essai->Table(), source.Net->Table());
    EXPECT_EQ(essai->Table()->Xi(), source.Xi);
    // The source's net table stays the persistence of the table.
    EXPECT_EQ(source.Xi->GetPersistance().Get(), static_cast<IPersistanceXi*>(source.Net->Table()));
    // Both write the same image.
    TMemoryStream m;
    clone->EcrireBaseDansStream(&m, 0);
    EXPECT_EQ(QByteArray(static_cast<const char*>(m.Memory()), m.Size()), source.Flux());
    Liberer(clone);
    EXPECT_EQ(source.Xi->GetPersistance().Get(), static_cast<IPersistanceXi*>(source.Net->Table()));
    TypeArticleEssai a;
    a.Nom = QStringLiteral("après le clone");
    EXPECT_NE(source.Xi->Creer(&a), 0u);
}

TEST(FormatFichier, CopieSousUnAutreNomParLeClone)
{
    Dossier d;
    Base source;
    source.Remplir(5);
    source.Net->SetIdentifiantBase(QStringLiteral("{ID-COPIE}"));
    const QString copie = d.Nom(QStringLiteral("Copie.orb"));
    ASSERT_FALSE(source.Net->EnregistrerCopieSous(copie, false, true));
    Base cible;
    ASSERT_FALSE(cible.Net->LireBaseDepuisFichiers(copie));
    EXPECT_EQ(cible.Xi->NbArticles(), 5u);
    EXPECT_EQ(cible.Net->GetIdentifiantBase(), QStringLiteral("{ID-COPIE}"));
    // The base itself keeps no name and no file.
    EXPECT_TRUE(source.Net->NomFichier().isEmpty());

    // A class that cannot build its own kind: an error, no file.
    TNetBaseSansClone* autre = Nouveau<TNetBaseSansClone>();
    const QString refusee = d.Nom(QStringLiteral("Refusee.orb"));
    Ref<IResultat> r = autre->EnregistrerCopieSous(refusee, false, false);
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->GetMessage().contains(QStringLiteral("ne peut pas être copiée")));
    EXPECT_FALSE(QFileInfo::exists(refusee));
    Liberer(autre);
}

TEST(FormatFichier, PersistanceDeLaTableParLaNetTable)
{
    Base b;
    b.Remplir(2);
    TypeArticleEssai a;
    a.Nom = QStringLiteral("nouvelle");
    const Cardinal n = b.Xi->Creer(&a);
    ASSERT_NE(n, 0u);
    EXPECT_EQ(b.Xi->GetIdent(n), 21u);
    EXPECT_EQ(b.Xi->DernierIdent(), 21u);
    EXPECT_EQ(b.Xi->GetPersistance()->GetNomPersistance(), QStringLiteral("SALLE"));
}

namespace essai_format_fichier {
struct TConstructeurEssai : IConstructeurSquelette
{
    QStringList Sections;
    void GererEnteteFichier(TNetDatabaseFormatter* AFormateur) override
    {
        Sections.append(QStringLiteral("entete %1").arg(TexteVersion(AFormateur->VersionLue())));
    }
    void GererParametresBase(TNetDatabaseFormatter*, Int64 AP0, Int64 ATailleEntete, Integer ATaille) override
    {
        Sections.append(QStringLiteral("PARAM %1+%2+%3").arg(AP0).arg(ATailleEntete).arg(ATaille));
    }
    void GererNetDonnee(TNetDatabaseFormatter*, const QString& ANom, Int64, Int64, Integer ATaille) override
    {
        Sections.append(QStringLiteral("DATA %1 %2").arg(ANom).arg(ATaille > 0));
    }
    void GererCommande(TNetDatabaseFormatter*, Int64, Int64 ATailleEntete, Integer ATaille) override
    {
        Sections.append(QStringLiteral("CMD %1+%2").arg(ATailleEntete).arg(ATaille));
    }
};
} // namespace essai_format_fichier

TEST(FormatFichier, ConstructeurDeSqueletteVoitLesSectionsSansCharger)
{
    Base source;
    source.Remplir(3);
    const QByteArray o = source.Flux() + SectionCommande("ab") + SectionCommande("cde");
    TMemoryStream m;
    m.WriteBuffer(o.constData(), o.size());
    m.SetPosition(0);
    Base cible;
    TSupFormatterOrbMonoFichier f(&m, nullptr);
    TConstructeurEssai constructeur;
    f.LireEnteteMonoFichier(&constructeur, false);
    while (f.SectionDonneeSuivante()) {
        TCustomNetDonnee* d = nullptr;
        f.LireNetDonneeMonoFichier(d, &constructeur);
        EXPECT_EQ(d, nullptr);
    }
    while (f.SectionCommandeSuivante()) {
        TypeSectionCommande c;
        f.LireCommandeMonoFichier(c, &constructeur);
    }
    const Int64 p0 = 4 + 12 + 4 + 16 + 48;
    EXPECT_EQ(constructeur.Sections, (QStringList{QStringLiteral("entete 2026.1.0.7"), QStringLiteral("PARAM %1+13+0").arg(p0), QStringLiteral("DATA SALLE 1"), QStringLiteral("CMD 4+2"), QStringLiteral("CMD 4+3")}));
    EXPECT_EQ(m.Position(), m.Size());
    EXPECT_EQ(cible.Xi->NbArticles(), 0u);
}

TEST(FormatFichier, RegistreDesFormatsParSignature)
{
    TListeNetFormatterClass liste;
    struct Cas
    {
        QByteArray Debut;
        TClass Classe;
    };
    QByteArray ancien(24, '\0');
    ancien[0] = 3; // W0 = 3, W1 = 0, W2 = 0, W11 = 0
    const Cas cas[] = {
        {QByteArray("\x48", 1), nullptr},
        {Hex("48 08 01 04"), TSupFormatterOrbMonoFichier::Classe()},
        {Hex("0E 0D 01 04"), TNetDataBaseFormatterOB7::Classe()},
        {ancien, TSupFormatterSMPMultiFichier::Classe()},
        {Hex("09 00 01 04"), nullptr},
    };
    for (const Cas& c : cas) {
        TMemoryStream m;
        m.WriteBuffer(c.Debut.constData(), c.Debut.size());
        m.SetPosition(1);
        const TypeClasseNetFormatter* classe = liste.ClasseLectureFlux(&m);
        EXPECT_EQ(classe ? classe->Classe : nullptr, c.Classe) << c.Debut.toHex().toStdString();
        EXPECT_EQ(m.Position(), 1);
    }
    TMemoryStream m;
    m.WriteBuffer(ancien.constData(), ancien.size());
    TClass classe = nullptr;
    TypeVersion v;
    Byte produit = 0;
    EXPECT_EQ(liste.LireVersionFormateur(&m, classe, v, produit), 1);
    EXPECT_EQ(v, VersionDe({3, 0, 0, 0}));
}

TEST(FichierNetBase, NomEtExtensionDuFichier)
{
    Ref<IFichierNetBase> fichier = NouveauRef<IFichierNetBase, TFichierNetBase>(nullptr, QStringLiteral(".orb"));
    fichier->SetNomFichier(QStringLiteral("/x/Ecole.sav"), false);
    EXPECT_EQ(fichier->GetNomFichier(), QStringLiteral("/x/Ecole.orb"));
    fichier->SetNomFichier(QStringLiteral("/x/Ecole.sav"), true);
    EXPECT_EQ(fichier->GetNomFichier(), QStringLiteral("/x/Ecole.sav"));
    EXPECT_EQ(fichier->GetExtension(), QStringLiteral(".sav"));
    fichier->SetNomFichier(QString(), true);
    EXPECT_EQ(fichier->GetNomFichier(), QStringLiteral("/x/Ecole.sav"));
}

TEST(FichierNetBase, NetDonneesEnregistreesPermuteesEtOublieesADestruction)
{
    Base b;
    b.Remplir(1);
    TFichierNetBaseEssai* fichier = b.Net->Fichier();
    auto* autre = FabriqueEssai(b.Net, nullptr, QStringLiteral("AUTRE"), VersionDe({1}), 0, 0, 0);
    EXPECT_EQ(fichier->AjouterNetDonnee(autre), 1);
    EXPECT_EQ(fichier->AjouterNetDonnee(autre), 1);
    EXPECT_TRUE(fichier->PermuterNetDonnees(QStringLiteral("SALLE"), QStringLiteral("AUTRE")));
    EXPECT_EQ(fichier->NetDonnees().first()->Nom(), QStringLiteral("AUTRE"));
    Liberer(autre);
    EXPECT_EQ(fichier->NombreNetDonneesEnregistrees(), 1);
    // The header counts what is written: the file stays readable.
    Base cible;
    EXPECT_FALSE(LireFlux(cible, b.Flux()));
    EXPECT_EQ(cible.Xi->NbArticles(), 1u);
}

TEST(FichierNetBase, BaseEcriteDansUnFormateurEtLectureDEntete)
{
    Dossier d;
    const QString nom = d.Nom(QStringLiteral("Ecole.orb"));
    Base source;
    source.Remplir(2);
    source.Net->CreerBase(nom, {TypeModeOuvertureFichier::GOF_LectureEcriture});
    TMemoryStream m;
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
    source.Net->EcrireBaseDansFormateur(f.Get(), true);
    EXPECT_EQ(m.Size(), QFileInfo(nom).size() + 4);
    Base cible;
    EXPECT_TRUE(cible.Net->PeutLireFichier(nom));
    EXPECT_EQ(cible.Net->GetIdentifiantBase(), source.Net->GetIdentifiantBase());
    EXPECT_FALSE(cible.Net->EstChargee());
    EXPECT_FALSE(cible.Net->PeutLireFichier(d.Nom(QStringLiteral("absente.orb"))));
}

namespace essai_format_fichier {
class TControleurRefus : public TObjetInterfacable, public virtual IControleurNetBase
{
    CV_CLASSE(TControleurRefus, TObjetInterfacable)
    CV_INTERFACES(TControleurRefus, IControleurNetBase)

public:
    TControleurRefus() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void Controler(TNetBase*) override { throw EExceptionAbandonLecture(TypeCauseAbandonLecture::ResterSilencieux, nullptr); }
};

class TJournalEssai : public TObjetInterfacable, public virtual IJournalResultats
{
    CV_CLASSE(TJournalEssai, TObjetInterfacable)
    CV_INTERFACES(TJournalEssai, IJournalResultats)

public:
    TJournalEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void Noter(IResultat* AResultat) override { Notes.append(AResultat ? AResultat->GetMessage() : QStringLiteral("-")); }
    QStringList Notes;
};
} // namespace essai_format_fichier

TEST(FormatFichier, ControleurApresLectureAbandonneEtBaseFermee)
{
    Dossier d;
    const QString nom = d.Nom(QStringLiteral("Ecole.orb"));
    {
        Base source(QStringLiteral("AUTRE"));
        source.Remplir(1);
        source.Net->CreerBase(nom, {TypeModeOuvertureFichier::GOF_LectureEcriture});
    }
    Base cible;
    auto* journal = Nouveau<TJournalEssai>();
    cible.Net->SetJournalResultats(Ref<IJournalResultats>(journal));
    cible.Net->DefinirControleursPostLecture({NouveauRef<IControleurNetBase, TControleurRefus>()});
    try {
        cible.Net->LireBaseDepuisFichiers(nom);
        FAIL();
    } catch (const EExceptionAbandonLecture& E) {
        // What the read gathered travels with the abandon: here the unknown table.
        ASSERT_TRUE(E.FResultat);
        EXPECT_TRUE(TexteDuResultat(E.FResultat.Get(), false, QStringLiteral("\n")).contains(QStringLiteral("AUTRE")));
    }
    EXPECT_FALSE(cible.Net->EstChargee());
    EXPECT_TRUE(cible.Net->NomFichier().isEmpty());
    EXPECT_EQ(journal->Notes.size(), 1);
}

TEST(FormatFichier, EtageDeChiffrementDesArticles)
{
    const TBytes vecteur(16, '\x5A');
    auto fabrique = [&](TNetBase* ABase, TXiClientServeur_* AXi) {
        auto ecrire = [](IFormatter* f, const TypeNetEssai& n) {
            f->EcrireCardinal(n.Ident);
            f->EcrireString(n.Nom);
            f->EcrireLongInt(n.Valeur);
        };
        auto lire = [](IFormatter* f, TypeNetEssai& n) {
            f->LireCardinal(n.Ident);
            f->LireString(n.Nom);
            f->LireLongInt(n.Valeur);
        };
        auto versArticle = [](const TypeNetEssai& n, TypeArticleEssai& a) {
            a.Ident = n.Ident;
            a.Nom = n.Nom;
            return Ref<IResultat>();
        };
        auto versNet = [](const TypeArticleEssai& a, TypeNetEssai& n) {
            n.Ident = a.Ident;
            n.Nom = a.Nom;
            return Ref<IResultat>();
        };
        return Nouveau<TNetTableTypee<TypeNetEssai, TypeArticleEssai>>(
            ABase, AXi, QStringLiteral("SECRET"), VersionDe({1}), ecrire, lire, versArticle, versNet, 32,
            TChiffreurAES128::CreateTexteCle(QStringLiteral("clé d'essai"), CRYPT_MODE_CBC), vecteur);
    };
    Base source(QStringLiteral("AUTRE"));
    source.Remplir(2);
    TXiEssai* xi = Nouveau<TXiEssai>();
    TypeArticleEssai a;
    a.Ident = 7;
    a.Nom = QStringLiteral("texte en clair");
    ASSERT_NE(xi->AppliquerCreation(&a), 0u);
    source.Net->AjouterNetDonnee(fabrique(source.Net, xi));
    const QByteArray o = source.Flux();
    EXPECT_FALSE(o.contains("texte en clair"));
    EXPECT_TRUE(o.contains("ArTi"));

    Base cible(QStringLiteral("AUTRE"));
    TXiEssai* relu = Nouveau<TXiEssai>();
    cible.Net->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
    cible.Net->AjouterNetDonnee(fabrique(cible.Net, relu));
    // A load keeps the net data the base holds when the version does not change.
    EXPECT_FALSE(LireFlux(cible, o));
    TypeArticleEssai lu;
    ASSERT_TRUE(relu->LireArticle(relu->ChercherParIdent(7), &lu));
    EXPECT_EQ(lu.Nom, QStringLiteral("texte en clair"));
    Liberer(cible.Net);
    cible.Net = nullptr;
    Liberer(source.Net);
    source.Net = nullptr;
    Liberer(xi);
    Liberer(relu);
}

TEST(FormatFichier, ArticleNonConvertiEcritAnEcEtReluCommeNonEcrit)
{
    auto fabrique = [](TNetBase* ABase, TXiClientServeur_* AXi) {
        return Nouveau<TNetTableTypee<TypeNetEssai, TypeArticleEssai>>(
            ABase, AXi, QStringLiteral("MIXTE"), VersionDe({1}), [](IFormatter* f, const TypeNetEssai& n) { f->EcrireCardinal(n.Ident); },
            [](IFormatter* f, TypeNetEssai& n) { f->LireCardinal(n.Ident); },
            [](const TypeNetEssai& n, TypeArticleEssai& a) {
                a.Ident = n.Ident;
                return Ref<IResultat>();
            },
            [](const TypeArticleEssai& a, TypeNetEssai& n) -> Ref<IResultat> {
                if (a.Valeur < 0)
                    LeverErreurNet<EExceptionSerialisationArticle>(QStringLiteral("valeur négative"));
                n.Ident = a.Ident;
                return {};
            });
    };
    Base source(QStringLiteral("AUTRE"));
    source.Net->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
    TXiEssai* xi = Nouveau<TXiEssai>();
    for (Integer valeur : {1, -1}) {
        TypeArticleEssai a;
        a.Ident = Cardinal(valeur > 0 ? 1 : 2);
        a.Valeur = valeur;
        ASSERT_NE(xi->AppliquerCreation(&a), 0u);
    }
    source.Net->AjouterNetDonnee(fabrique(source.Net, xi));
    TMemoryStream m;
    // The article that cannot be converted is reported, not fatal.
    Ref<IResultat> r = source.Net->EcrireBaseDansStream(&m, 0);
    ASSERT_TRUE(r);
    EXPECT_TRUE(TexteDuResultat(r.Get(), false, QStringLiteral("\n")).contains(QStringLiteral("valeur négative")));
    const QByteArray o(static_cast<const char*>(m.Memory()), m.Size());
    EXPECT_TRUE(o.endsWith(Hex("41 72 54 69 01 00 00 00 41 6E 45 63")));

    Base cible(QStringLiteral("AUTRE"));
    TXiEssai* relu = Nouveau<TXiEssai>();
    cible.Net->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
    cible.Net->AjouterNetDonnee(fabrique(cible.Net, relu));
    Ref<IResultat> lu = LireFlux(cible, o);
    ASSERT_TRUE(lu);
    EXPECT_TRUE(TexteDuResultat(lu.Get(), false, QStringLiteral("\n")).contains(QStringLiteral("MIXTE - Article non écrit")));
    EXPECT_TRUE(cible.Net->EtatDefini(EtatNetBase::ReecritureComplete));
    EXPECT_EQ(relu->NbArticles(), 1u);
    Liberer(cible.Net);
    cible.Net = nullptr;
    Liberer(relu);
    Liberer(source.Net);
    source.Net = nullptr;
    Liberer(xi);
}
