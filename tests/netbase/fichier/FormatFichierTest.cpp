#include "BaseEssai.h"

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

namespace {
class TCompactageEssai : public TObjetInterfacable, public virtual ICompactageNetBase
{
    CV_CLASSE(TCompactageEssai, TObjetInterfacable)
    CV_INTERFACES(TCompactageEssai, ICompactageNetBase)

public:
    TCompactageEssai() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    bool Compacter(const QString&, Byte, const TypeVersion&) override
    {
        ++Appels;
        return true;
    }
    int Appels = 0;
};
} // namespace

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
