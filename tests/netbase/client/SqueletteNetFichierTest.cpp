#include "netbase/client/DefinitionsBlocs.h"
#include "netbase/client/SqueletteNetFichier.h"

#include "compat/crypto/Hachage.h"
#include "core/serialization/FormateurBinaire.h"

#include "tests/netbase/fichier/BaseEssai.h"

namespace {

QByteArray Sha(const QByteArray& AOctets)
{
    const TBytes e = EmpreinteSHA256Tampon(AOctets.constData(), AOctets.size());
    return QByteArray(e.constData(), e.size());
}

QByteArray Le32(Cardinal AValeur)
{
    QByteArray o(4, '\0');
    qToLittleEndian(AValeur, o.data());
    return o;
}

QByteArray Texte(const QByteArray& AUtf8)
{
    return Le32(Cardinal(AUtf8.size())) + AUtf8;
}

// A base's stream and its skeleton, cut along the blocks noted while it
// was written.
struct Copie
{
    QByteArray Flux;
    TMemoryStream Memoire;
    Ref<IFormatter> Formateur;
    std::unique_ptr<TSqueletteNetFichier> Squelette;

    explicit Copie(const QByteArray& AFlux, const Ref<IGestionDefinitionsBlocsNetXi>& ABlocs) : Flux(AFlux)
    {
        Memoire.WriteBuffer(Flux.constData(), Flux.size());
        Memoire.SetPosition(7);
        TSupFormatterOrbMonoFichier f(&Memoire, nullptr);
        Squelette = ConstruireSquelette(&f, NouveauRef<IDecoupeurDonneesBrutes, TDecoupeurDonneesBrutesStandard>(TailleDecoupageCache, ABlocs));
        EXPECT_EQ(Memoire.Position(), 7);
        Formateur = Ref<IFormatter>(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &Memoire));
    }
    QByteArray Piece(const TElementSquelette* AElement, int AIndice) const
    {
        const auto& p = AElement->InfosDonneesBrute().at(AIndice);
        return Flux.mid(qsizetype(p.Debut), qsizetype(p.Taille));
    }
};

QByteArray SectionCommande(const QByteArray& ACharge)
{
    return Texte("CMD") + Le32(Cardinal(ACharge.size())) + ACharge;
}

} // namespace

TEST(SqueletteNetFichier, ElementsDansLOrdreDuFichierEtPiecesParBloc)
{
    Base b;
    b.Remplir(600);
    Ref<IGestionDefinitionsBlocsNetXi> blocs = NouveauRef<IGestionDefinitionsBlocsNetXi, TGestionDefinitionBlocsNetXi>();
    b.Net->SetGestionDefinitionsBlocs(blocs);
    const QByteArray flux = b.Flux() + SectionCommande("ab") + SectionCommande("cde") + SectionCommande("f");
    b.Net->SetGestionDefinitionsBlocs({});
    Copie c(flux, blocs);
    const TSqueletteNetFichier& s = *c.Squelette;
    ASSERT_EQ(s.GetNombreElements(), 3);
    EXPECT_EQ(s.VersionBase, VersionDe({2026, 1, 0, 7}));
    const TElementSquelette* param = s.GetElement(0);
    const TElementSquelette* salle = s.GetElement(1);
    const TElementSquelette* cmd = s.GetElement(2);
    EXPECT_EQ(param->Nom(), QStringLiteral("PARAMETRES"));
    EXPECT_EQ(flux.mid(qsizetype(param->Debut()), 9), Texte("PARAM"));
    EXPECT_EQ(salle->Nom(), QStringLiteral("SALLE"));
    EXPECT_EQ(flux.mid(qsizetype(salle->Debut()), 8), Texte("DATA"));
    EXPECT_EQ(salle->Debut(), param->Debut() + param->Taille());
    // One COMMANDES element over the three sections, never cut.
    EXPECT_EQ(cmd->Genre(), TypeGenreElementSquelette::GES_Commandes);
    EXPECT_EQ(cmd->Debut(), salle->Debut() + salle->Taille());
    EXPECT_EQ(cmd->Debut() + cmd->Taille(), flux.size());
    EXPECT_TRUE(cmd->InfosDonneesBrute().isEmpty());
    // The table: its head, then one piece per block with its ident range.
    const auto& pieces = salle->InfosDonneesBrute();
    ASSERT_EQ(pieces.size(), 3);
    EXPECT_EQ(pieces.at(0).IdentFin, 0u);
    EXPECT_EQ(pieces.at(1).IdentDebut, 10u);
    EXPECT_EQ(pieces.at(1).IdentFin, 5120u);
    EXPECT_EQ(pieces.at(2).IdentDebut, 5130u);
    EXPECT_EQ(pieces.at(2).Debut + pieces.at(2).Taille, salle->Debut() + salle->Taille());
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(pieces.at(i).Empreinte, Sha(c.Piece(salle, i)));
}

TEST(SqueletteNetFichier, DecoupageFixe)
{
    struct Cas
    {
        Integer Taille;
        QList<Int64> Pieces;
    } cas[] = {{65537, {32768, 32768, 1}}, {32768, {32768}}, {1, {1}}, {0, {}}};
    TDecoupeurDonneesBrutesStandard d(TailleDecoupageCache, {});
    for (const Cas& c : cas) {
        QByteArray octets(c.Taille, '\0');
        for (Integer i = 0; i < c.Taille; ++i)
            octets[i] = char(i * 7);
        TInfosDonneesBrutes infos;
        d.DecouperDonnees(infos, TypeGenreElementSquelette::GES_NetDonnee, QStringLiteral("X"), 1000, octets);
        QList<Int64> tailles;
        for (const auto& p : infos) {
            tailles.append(p.Taille);
            EXPECT_EQ(p.Ordre, Integer(tailles.size() - 1));
            EXPECT_EQ(p.Debut, 1000 + (tailles.size() - 1) * 32768);
            EXPECT_EQ(p.Empreinte, Sha(octets.mid(qsizetype(p.Debut - 1000), qsizetype(p.Taille))));
        }
        EXPECT_EQ(tailles, c.Pieces) << c.Taille;
    }
}

TEST(SqueletteNetFichier, MessageDesEmpreintes)
{
    // PARAMETRES of 5 bytes in chunks of 4; a net table with one block of
    // idents 3 to 9; a COMMANDES element, left out.
    const QByteArray octets = QByteArray("PPPPQ") + QByteArray("HHABCDEF") + QByteArray("ZZ");
    TMemoryStream m;
    m.WriteBuffer(octets.constData(), octets.size());
    TGestionDefinitionBlocsNetXi* g = Nouveau<TGestionDefinitionBlocsNetXi>();
    Ref<IGestionDefinitionsBlocsNetXi> blocs(g);
    g->NoterArticleBloc(QStringLiteral("T"), 16, 7, 3, 1, 2);
    g->NoterArticleBloc(QStringLiteral("T"), 16, 10, 9, 2, 2);
    auto d = NouveauRef<IDecoupeurDonneesBrutes, TDecoupeurDonneesBrutesStandard>(4, blocs);
    TSqueletteNetFichier s;
    s.AjouterElement(std::make_unique<TElementSquelette>(QStringLiteral("PARAMETRES"), TypeGenreElementSquelette::GES_ParametresBase, 0, 5, &m, d));
    s.AjouterElement(std::make_unique<TElementSquelette>(QStringLiteral("T"), TypeGenreElementSquelette::GES_NetDonnee, 5, 8, &m, d));
    s.AjouterElement(std::make_unique<TElementSquelette>(QStringLiteral("COMMANDES"), TypeGenreElementSquelette::GES_Commandes, 13, 2, &m, Ref<IDecoupeurDonneesBrutes>()));
    const QByteArray attendu = Hex("02 00 00 00 20 00 00 00 02 00 00 00") +
                               Texte("PARAMETRES") + Hex("02 00 00 00 02 00 00 00") + Sha("PPPP") + Hex("00") + Sha("Q") + Hex("00") +
                               Texte("T") + Hex("03 00 00 00 02 00 00 00") + Sha("HH") + Hex("00") + Sha("ABCDEF") +
                               Hex("01 03 00 00 00 09 00 00 00");
    const QByteArray message = TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(s);
    EXPECT_EQ(message.toHex(' '), attendu.toHex(' '));

    // The answering side reads it back.
    Integer taille = 0;
    const auto elements = TUtilitairesSqueletteNetFichier::LireEmpreintes(message, taille);
    EXPECT_EQ(taille, 32);
    ASSERT_EQ(elements.size(), 2);
    EXPECT_EQ(elements.at(1).Nom, QStringLiteral("T"));
    EXPECT_EQ(elements.at(1).Genre, TypeGenreElementSquelette::GES_NetDonnee);
    ASSERT_EQ(elements.at(1).Empreintes.size(), 2);
    EXPECT_EQ(elements.at(1).Empreintes.at(1).Hash, Sha("ABCDEF"));
    EXPECT_EQ(elements.at(1).Empreintes.at(1).IdentFin, 9u);
}

TEST(SqueletteNetFichier, MessageDesEmpreintesMalFormeRefuse)
{
    const QByteArray tete = Hex("02 00 00 00 20 00 00 00");
    const QByteArray cas[] = {
        Hex("03 00 00 00 20 00 00 00 00 00 00 00"),
        Hex("02 00 00 00 00 00 00 00 00 00 00 00"),
        Hex("02 00 00 00 FF FF FF 7F 00 00 00 00"),
        tete + Hex("FF FF FF 7F"),                                         // elements beyond the bytes
        tete + Hex("01 00 00 00") + Texte("T") + Hex("03 00 00 00 FF FF FF 0F"), // pieces beyond the bytes
        tete + Hex("01 00 00 00 FF FF FF 7F"),                             // a name beyond the bytes
        tete + Hex("01 00 00 00") + Texte("T") + Hex("09 00 00 00 00 00 00 00"), // unknown kind
        tete + Hex("01 00 00 00") + Texte("T") + Hex("03 00 00 00 01 00 00 00") + QByteArray(32, 'h') + Hex("01 03 00"),
    };
    for (const QByteArray& c : cas) {
        Integer taille = 0;
        EXPECT_THROW(TUtilitairesSqueletteNetFichier::LireEmpreintes(c, taille), EReadError) << c.toHex(' ').constData();
    }
}

namespace {

struct FluxMinimal
{
    QByteArray Octets;
    QByteArray Attendu;
    void Debut(const QByteArray& AOctets)
    {
        Octets += Le32(Cardinal(AOctets.size())) + AOctets;
        Attendu += AOctets;
    }
    void Fin(Cardinal ADecalageTaille = 0, bool AMD5 = true, char AOctetMD5 = 0)
    {
        Octets += Le32(Cardinal(Attendu.size()) + ADecalageTaille);
        if (!AMD5) {
            Octets += Hex("00");
            return;
        }
        QByteArray md5 = EmpreinteMD5Tampon(Attendu.constData(), Attendu.size()).Octets();
        md5[0] = char(md5[0] ^ AOctetMD5);
        Octets += Hex("01") + md5;
    }
};

} // namespace

TEST(SqueletteNetFichier, ReconstitutionDuFluxComplet)
{
    Base b;
    b.Remplir(1100); // three blocks
    Ref<IGestionDefinitionsBlocsNetXi> blocs = NouveauRef<IGestionDefinitionsBlocsNetXi, TGestionDefinitionBlocsNetXi>();
    b.Net->SetGestionDefinitionsBlocs(blocs);
    Copie c(b.Flux(), blocs);
    b.Net->SetGestionDefinitionsBlocs({});
    const TElementSquelette* param = c.Squelette->GetElement(0);
    const TElementSquelette* salle = c.Squelette->GetElement(1);
    ASSERT_EQ(salle->InfosDonneesBrute().size(), 4);


    FluxMinimal f;
    f.Debut(c.Flux.left(qsizetype(param->Debut())));
    f.Octets += Le32(4);
    f.Octets += Texte("PARAMETRES") + Le32(0);
    f.Attendu += c.Flux.mid(qsizetype(param->Debut()), qsizetype(param->Taille()));
    f.Octets += Texte("SALLE") + Le32(1) + Le32(5) + Le32(2);
    f.Octets += Le32(1) + Texte("remplace");
    f.Octets += Le32(Cardinal(-3)) + Texte("insere");
    f.Attendu += c.Piece(salle, 0) + "remplace" + "insere" + c.Piece(salle, 2) + c.Piece(salle, 3);
    f.Octets += Texte("NOUVELLE") + Le32(2) + Texte("serveur");
    f.Attendu += "serveur";
    f.Octets += Texte("FILTREE") + Le32(3);
    FluxMinimal bon = f;
    bon.Fin();
    EXPECT_EQ(TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(bon.Octets, c.Formateur.Get(), *c.Squelette), bon.Attendu);
    FluxMinimal sansMD5 = f;
    sansMD5.Fin(0, false);
    EXPECT_EQ(TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(sansMD5.Octets, c.Formateur.Get(), *c.Squelette), f.Attendu);

    // Every client element kept gives back the client's copy.
    FluxMinimal meme;
    meme.Debut(c.Flux.left(qsizetype(param->Debut())));
    meme.Octets += Le32(2) + Texte("PARAMETRES") + Le32(0) + Texte("SALLE") + Le32(0);
    meme.Attendu = c.Flux;
    meme.Fin();
    EXPECT_EQ(TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(meme.Octets, c.Formateur.Get(), *c.Squelette), c.Flux);

    struct Faux
    {
        const char* Quoi;
        QByteArray Octets;
    };
    FluxMinimal taille = f, md5 = f;
    taille.Fin(1);
    md5.Fin(0, true, 1);
    FluxMinimal inconnu;
    inconnu.Debut("x");
    inconnu.Octets += Le32(1) + Texte("ABSENT") + Le32(0);
    inconnu.Fin();
    FluxMinimal tropDePieces;
    tropDePieces.Debut("");
    tropDePieces.Octets += Le32(1) + Texte("SALLE") + Le32(1) + Le32(9) + Le32(0);
    tropDePieces.Fin();
    const Faux faux[] = {
        {"taille", taille.Octets},
        {"md5", md5.Octets},
        {"element inconnu", inconnu.Octets},
        {"pieces du client depassees", tropDePieces.Octets},
        {"debut au-dela des octets", Hex("FF FF FF FF 00")},
        {"elements au-dela des octets", Hex("00 00 00 00 FF FF FF FF")},
        {"statut inconnu", Hex("00 00 00 00 01 00 00 00") + Texte("SALLE") + Le32(7)},
        {"tronque", f.Octets.left(f.Octets.size() - 3)},
    };
    for (const Faux& x : faux)
        EXPECT_THROW(TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(x.Octets, c.Formateur.Get(), *c.Squelette), Exception)
            << x.Quoi;
}

namespace {

// The answering side's block source: it knows the article offsets of "T".
class TSourceOffsets : public TObjetInterfacable, public virtual IGestionDefinitionsBlocsNetXi
{
    CV_CLASSE(TSourceOffsets, TObjetInterfacable)
    CV_INTERFACES(TSourceOffsets, IGestionDefinitionsBlocsNetXi)

public:
    TSourceOffsets() : TObjetInterfacable(TLiberation::ALaDerniereReference) {}
    void ActiverDefinitionsBlocs(bool) override {}
    void NoterArticle(TNetXi*, Int64, Int64, Cardinal, Cardinal, Cardinal) override {}
    void LireDefinitionsBlocs(IFormatter*) override {}
    void EcrireDefinitionsBlocs(IFormatter*) override {}
    QList<TypeBlocArticles> BlocsDeNetDonnee(const QString&) override { return {}; }
    bool OffsetsArticle(const QString& ANom, TypeOffsetsDArticle& AOffsets) override
    {
        if (ANom != QStringLiteral("T"))
            return false;
        AOffsets = Offsets;
        return true;
    }
    TypeOffsetsDArticle Offsets;
};

} // namespace

TEST(SqueletteNetFichier, InfosPourClientSelonLesEmpreintesDuClient)
{
    // Five articles of 10 bytes from position 100 (idents 10 to 50), two
    // articles a block; the client knows its header and idents 10 to 40.
    QByteArray octets(150, '\0');
    for (int i = 0; i < octets.size(); ++i)
        octets[i] = char(i);
    TMemoryStream m;
    m.WriteBuffer(octets.constData(), octets.size());
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
    auto* source = Nouveau<TSourceOffsets>();
    Ref<IGestionDefinitionsBlocsNetXi> garde(source);
    source->Offsets.NombreArticlesParBloc = 2;
    source->Offsets.PositionPremierArticle = 100;
    source->Offsets.OffsetApresDernier = 50;
    for (Cardinal i = 0; i < 5; ++i)
        source->Offsets.Offsets.append({10 * (i + 1), 10 * i});
    auto d = NouveauRef<IDecoupeurDonneesBrutes, TDecoupeurDonneesBrutesStandard>(32, garde);
    TElementSquelette e(QStringLiteral("T"), TypeGenreElementSquelette::GES_NetDonnee, 90, 60, &m, d);
    EXPECT_EQ(e.ModeDecoupage(), TypeModeDecoupage::MD_FonctionInfosClient);
    const QList<TypeEmpreinte> client = {{QByteArray(32, 'h'), 0, 0}, {QByteArray(32, 'a'), 10, 20}, {QByteArray(32, 'b'), 30, 40}};
    const TInfosDonneesBrutes infos = e.GetInfosDonneesBrute(f.Get(), client);
    struct Attendu
    {
        Integer Ordre;
        Int64 Debut, Taille;
        Cardinal IdentDebut, IdentFin;
    } attendus[] = {{0, 90, 32, 0, 0}, {1, 100, 20, 10, 20}, {2, 120, 20, 30, 40}, {-4, 140, 10, 50, 50}};
    ASSERT_EQ(infos.size(), 4);
    for (int i = 0; i < 4; ++i) {
        const auto& a = attendus[i];
        const auto& p = infos.at(i);
        EXPECT_EQ(p.Ordre, a.Ordre) << i;
        EXPECT_EQ(p.Debut, a.Debut) << i;
        EXPECT_EQ(p.Taille, a.Taille) << i;
        EXPECT_EQ(p.IdentDebut, a.IdentDebut) << i;
        EXPECT_EQ(p.IdentFin, a.IdentFin) << i;
    }
    // The pieces matching a client piece carry their fingerprint.
    EXPECT_EQ(infos.at(1).Empreinte, Sha(octets.mid(100, 20)));
    EXPECT_EQ(infos.at(2).Empreinte, Sha(octets.mid(120, 20)));

    // Without offsets for that name, the stored pieces are answered.
    source->Offsets.Offsets.clear();
    EXPECT_EQ(e.GetInfosDonneesBrute(f.Get(), client).size(), e.InfosDonneesBrute().size());
}

TEST(SqueletteNetFichier, ReecritureDepuisLeSquelette)
{
    Base b;
    b.Remplir(3);
    const QByteArray flux = b.Flux() + SectionCommande("ab");
    Copie c(flux, {});
    TMemoryStream cible;
    EcrireDepuisSquelette(*c.Squelette, &c.Memoire, &cible, {});
    EXPECT_EQ(QByteArray(static_cast<const char*>(cible.Memory()), cible.Size()), flux);
    EXPECT_EQ(c.Memoire.Position(), 7);

    // The table left out: the header counts one net data less.
    const TElementSquelette* salle = c.Squelette->GetElementDeNom(QStringLiteral("SALLE"));
    const TElementSquelette* param = c.Squelette->GetElement(0);
    TypeEnteteNetBase entete = c.Squelette->EnteteNetBase;
    ASSERT_EQ(entete.NombreNetDonnees, 1);
    entete.NombreNetDonnees = 0;
    const qsizetype debutEntete = qsizetype(param->Debut()) - TailleEnteteNetBase;
    const QByteArray attendu = flux.left(debutEntete) + entete.Image() + flux.mid(qsizetype(param->Debut()), qsizetype(param->Taille())) +
                               flux.mid(qsizetype(salle->Debut() + salle->Taille()));
    TMemoryStream sansTable;
    EcrireDepuisSquelette(*c.Squelette, &c.Memoire, &sansTable, {QStringLiteral("SALLE")});
    EXPECT_EQ(QByteArray(static_cast<const char*>(sansTable.Memory()), sansTable.Size()).toHex(), attendu.toHex());
    // One kind only.
    TMemoryStream commandes;
    EcrireDepuisSquelette(*c.Squelette, &c.Memoire, &commandes, {}, {TypeGenreElementSquelette::GES_Commandes});
    EXPECT_EQ(QByteArray(static_cast<const char*>(commandes.Memory()), commandes.Size()), SectionCommande("ab"));
}
