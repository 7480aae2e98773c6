// The ".profils" file: its header and sections as this client writes them,
// read back equal, and the files that the user base refuses.

#include "tests/admin/net/SupportBaseUTI.h"

#include <QTemporaryDir>
#include <QtEndian>

namespace {

quint32 Mot32(const QByteArray& AOctets, qsizetype APosition)
{
    return qFromLittleEndian<quint32>(AOctets.constData() + APosition);
}

void Patcher32(QByteArray& AOctets, qsizetype APosition, quint32 AValeur)
{
    qToLittleEndian<quint32>(AValeur, AOctets.data() + APosition);
}

// A string as the formatter writes it: a 32-bit length, then the bytes.
QString Chaine(const QByteArray& AOctets, qsizetype& APosition)
{
    const quint32 n = Mot32(AOctets, APosition);
    const QString s = QString::fromUtf8(AOctets.mid(APosition + 4, n));
    APosition += 4 + n;
    return s;
}

struct Section
{
    QString Marqueur;
    QString Nom;
    qsizetype Debut = 0; // of the content
    quint32 Taille = 0;
};

// The sections after the 48-byte base header, each length word checked
// against the bytes that follow it.
QList<Section> Sections(const QByteArray& AOctets, qsizetype APosition)
{
    QList<Section> sections;
    while (APosition < AOctets.size()) {
        Section s;
        s.Marqueur = Chaine(AOctets, APosition);
        if (s.Marqueur == u"DATA"_s) {
            s.Nom = Chaine(AOctets, APosition);
            Chaine(AOctets, APosition);
        }
        s.Taille = Mot32(AOctets, APosition);
        s.Debut = APosition + 4;
        APosition = s.Debut + s.Taille;
        EXPECT_LE(APosition, AOctets.size()) << s.Marqueur.toStdString() << " " << s.Nom.toStdString();
        sections << s;
    }
    return sections;
}

// Offsets of the header as the net-base format lays it.
constexpr qsizetype PositionVersion = 16;
constexpr qsizetype PositionEnteteBase = 36;
constexpr qsizetype PositionSections = PositionEnteteBase + 48;

struct FichierProfils : ::testing::Test
{
    void Remplir(BaseUTI& ABase)
    {
        const Cardinal u = ABase.Utilisateur(7, u"dupont"_s, u"Dupont"_s);
        const Cardinal g = ABase.Groupe(3, u"Planificateurs"_s, TypeGenreAutorisation::GA_Modif, TBytes(32, char(0x5A)));
        const Cardinal s = ABase.Serveur(11, u"Planning2026"_s);
        ABase.Affectation(21, u, s, g);
        ABase.Xi->ParametresSaisieMotsDePasse()->SetTailleMinMotDePasse(12);
    }
};

TEST_F(FichierProfils, EnteteEtSectionsDansLOrdreDuFormat)
{
    BaseUTI base;
    Remplir(base);
    const QByteArray octets = base.Flux();
    // Signature 341, format 1.4, writer 4 (kind 1, country 0), 5.0.1.0.
    EXPECT_EQ(essai::Hex(octets.left(PositionEnteteBase)),
              essai::Hex("55 01 01 04 04 00 00 00 01 00 00 00 00 00 00 00 04 00 00 00 05 00 00 00 00 00 00 00 01 00 00 00 00 00 00 00"));
    const QList<Section> sections = Sections(octets, PositionSections);
    ASSERT_GE(sections.size(), 3);
    EXPECT_EQ(sections.first().Marqueur, u"PARAM"_s);
    // PSM: its name, then the minimum length and the options.
    qsizetype p = sections.first().Debut;
    EXPECT_EQ(Chaine(octets, p), u"PSM"_s);
    EXPECT_EQ(Mot32(octets, p), 12u);
    // Commands appended later go after every data section.
    EXPECT_EQ(sections.last().Marqueur, u"DATA"_s);
    QStringList donnees;
    for (const Section& s : sections)
        if (s.Marqueur == u"DATA"_s)
            donnees << s.Nom;
    QStringList tables;
    for (const QString& nom : donnees)
        if (TNetBaseUTI::OrdreTables().contains(nom))
            tables << nom;
    // No server profile in a current base.
    QStringList attendues = TNetBaseUTI::OrdreTables();
    attendues.removeAll(u"ProfilServeur"_s);
    EXPECT_EQ(tables, attendues);
    // The base header counts the data sections written.
    EXPECT_EQ(qint32(Mot32(octets, PositionEnteteBase)), qint32(donnees.size()));
}

TEST_F(FichierProfils, BooleensDUnUtilisateurParLeurNom)
{
    // The record keeps its Booleans in another order than the form: they
    // travel by name (MasquerMdP, then MDPTemporaire).
    BaseUTI base;
    TypeUtilisateur u;
    base.Xi->Utilisateurs()->InitialiserEnregistrement(u);
    u.Ident = 7;
    u.Nom = u"N"_s;
    u.MasquerMDP = false;
    u.MDPTemporaire = true;
    u.MDPModifiable = false;
    u.AdminPotentiel = true;
    BaseUTI::Charger(base.Xi->Utilisateurs(), u);
    const QByteArray octets = base.Flux();
    const QByteArray nom = QByteArrayLiteral("\x01\x00\x00\x00N");
    const qsizetype p = octets.indexOf(nom);
    ASSERT_GT(p, 0);
    // After the name: Prenom, then the two enciphered values (empty).
    qsizetype q = p + nom.size() + 4;
    for (int i = 0; i < 2; ++i)
        q += 4 + qsizetype(Mot32(octets, q)) + 4;
    EXPECT_EQ(essai::Hex(octets.mid(q, 4)), essai::Hex("00 01 00 01"));
}

TEST_F(FichierProfils, RelueEgale)
{
    BaseUTI base;
    Remplir(base);
    const QByteArray octets = base.Flux();
    BaseUTI relue;
    ASSERT_EQ(relue.LireFlux(octets), QString());
    TXiUtilisateur* u = relue.Xi->Utilisateurs();
    ASSERT_EQ(u->NbArticles(), 1u);
    const TypeUtilisateur lu = u->Lire(u->ChercherParIdent(7));
    EXPECT_EQ(lu.Nom, u"Dupont"_s);
    EXPECT_EQ(lu.LoginUtilisateur.GetValeur(), u"dupont"_s);
    EXPECT_TRUE(lu.Synchronise);
    const TypeGroupeUtilisateurs g = relue.Xi->Groupes()->Lire(relue.Xi->Groupes()->ChercherParIdent(3));
    EXPECT_EQ(g.Autorisations, TypeGenreAutorisation::GA_Modif);
    EXPECT_EQ(g.Droits[TypeGenreClientMetier::GCM_KRT], TBytes(32, char(0x5A)));
    const TypeAffectationUtilisateur a = relue.Xi->Affectations()->Lire(relue.Xi->Affectations()->ChercherParIdent(21));
    EXPECT_EQ(relue.Xi->ServeursDonnees()->Lire(a.NumeroServeurDonnees).NomSysteme, u"Planning2026"_s);
    EXPECT_EQ(relue.Xi->Utilisateurs()->Lire(a.NumeroUtilisateur).Ident, 7u);
    EXPECT_EQ(relue.Xi->Groupes()->Lire(a.NumeroGroupeUtilisateurs).Ident, 3u);
    EXPECT_EQ(relue.Xi->ParametresSaisieMotsDePasse()->GetTailleMinMotDePasse(), 12);
    // And written again, byte for byte.
    EXPECT_EQ(essai::Hex(relue.Flux()), essai::Hex(octets));
}

TEST_F(FichierProfils, FichiersRefuses)
{
    struct Cas
    {
        const char* Nom;
        std::function<QByteArray()> Octets;
        QString Message;
    };
    const auto ecrit = [](Byte AProduit, const TypeVersion& AVersion) {
        BaseUTI b(AProduit, AVersion);
        return b.Flux();
    };
    const QList<Cas> cas = {
        {"autre signature",
         [&] {
             QByteArray o = ecrit(4, {});
             o[0] = char(0x56);
             return o;
         },
         u"Format de fichier inconnu"_s},
        {"version à trois nombres", [&] { return ecrit(4, VersionDe({5, 0, 1})); }, u"Erreur lecture Entete version non raisonnable"_s},
        {"produit 2", [&] { return ecrit(2, {}); }, u"Fichier profils avec mauvais nom de produit"_s},
        {"produit 3", [&] { return ecrit(3, {}); }, u"Fichier profils avec mauvais nom de produit"_s},
        {"version ultérieure", [&] { return ecrit(4, VersionDe({5, 0, 2, 0})); }, u"Lecture de base ultérieure impossible"_s},
    };
    QTemporaryDir dossier;
    for (const Cas& c : cas) {
        BaseUTI lecteur;
        const QString message = lecteur.LireFichier(c.Octets(), dossier.path());
        EXPECT_TRUE(message.contains(c.Message)) << c.Nom << ": " << message.toStdString();
    }
}

TEST_F(FichierProfils, UnFichier4_0_1NAPasDeReglagesDeMotsDePasse)
{
    BaseUTI ecrivain(4, VersionDe({4, 0, 1, 0}));
    QByteArray octets = ecrivain.Flux();
    // Drop the settings from the PARAM section, as a 4.0.1 writer did.
    qsizetype p = PositionSections;
    Chaine(octets, p);
    const quint32 taille = Mot32(octets, p);
    octets.remove(p + 4, taille);
    Patcher32(octets, p, 0);
    BaseUTI lecteur;
    lecteur.Xi->ParametresSaisieMotsDePasse()->SetTailleMinMotDePasse(9);
    ASSERT_EQ(lecteur.LireFlux(octets), QString());
    EXPECT_EQ(lecteur.Xi->ParametresSaisieMotsDePasse()->GetTailleMinMotDePasse(), 9);
    EXPECT_EQ(lecteur.Net->GetVersionFichier(), VersionDe({4, 0, 1, 0}));
}

TEST(ProduitsAcceptes, UneCopiePrendLaVersionEtLesProduits)
{
    BaseUTI base;
    base.Net->DefinirVersionEtProduit(4, 3, 1u << 2);
    TNetBase* clone = base.Net->ClonerNetBase();
    auto* copie = dynamic_cast<TNetBaseUTI*>(clone);
    ASSERT_NE(copie, nullptr);
    EXPECT_EQ(copie->GetVersionApplication(), VersionDe({5, 0, 1, 3}));
    EXPECT_TRUE(copie->ProduitAccepte(2));
    Liberer(clone);
}

TEST(ProduitsAcceptes, ProduitDeLaBaseOuBitDuMasque)
{
    BaseUTI base;
    EXPECT_TRUE(base.Net->ProduitAccepte(4));
    EXPECT_FALSE(base.Net->ProduitAccepte(3));
    base.Net->DefinirVersionEtProduit(4, 0, 1u << 3);
    EXPECT_TRUE(base.Net->ProduitAccepte(3));
    EXPECT_FALSE(base.Net->ProduitAccepte(19)); // beyond the mask's 16 codes
    EXPECT_EQ(base.Net->GetVersionApplication(), VersionDe({5, 0, 1, 0}));
}

} // namespace
