// The courses' net forms: a course in the current form and in the form
// before 13.0.0 byte for byte, the state of a course read from before
// 15.0.0, and the conversions against a base holding every model table.

#include "model/nettables/NetTableOB_Cours.h"
#include "model/nettables/NetTableOB_CoutHoraire.decl.h"

#include "model/SupportBaseCours.h"
#include "model/TableOB_Cours.h"
#include "model/TableOB_Matiere.h"
#include "model/ParametresOB_Configuration.h"
#include "model/ParametresOB_Temps.h"
#include "model/TableOB_Ponderation.h"
#include "model/TableOB_RelationParenteCours.h"
#include "model/TableOB_TypologieCours.h"

#include "core/serialization/FormateurBinaire.h"
#include "core/xi/BaseXiMemoire.h"

#include "tests/netbase/commandes/BaseCommandes.h"
#include "tests/support/Octets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

template <class TNet>
QByteArray Octets(const TNet& ANet)
{
    std::unique_ptr<TSerialisateurNet> s(CreerSerialisateurNet<TNet>());
    TMemoryStream m;
    const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
    s->Ecrire(f.Get(), &ANet);
    return QByteArray(static_cast<const char*>(m.Memory()), m.Size());
}

template <class TNet>
TNet Relire(const QByteArray& AOctets)
{
    std::unique_ptr<TSerialisateurNet> s(CreerSerialisateurNet<TNet>());
    TMemoryStream m;
    m.WriteBuffer(AOctets.constData(), AOctets.size());
    m.SetPosition(0);
    const Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &m);
    TNet n;
    s->Lire(f.Get(), &n);
    EXPECT_EQ(m.Position(), m.Size());
    return n;
}

// The fields both forms share, filled with values that tell them apart.
template <class TNet>
void Remplir(TNet& n)
{
    n.Ident = 0x0A;
    n.ParenteCours = TypeParenteCours::CoursFils;
    n.CoursMobile = true;
    n.Compactabilite = TypeEnsembleCompactabilite{TypeGenreCompactabilite::NonCompactable};
    n.Fractionnement = TypeGenreFractionnement::Superposable;
    n.Place = 5;
    n.Duree = 2;
    n.NombreSemaines = 30;
    n.IdentMatiere = 0x11;
    n.IdentPonderationAvantApport = 0x21;
    n.IdentPonderationApresApport = 0x22;
    n.IdentPonderationT2 = 0x23;
    n.IdentTypologie = 0x31;
    n.RaisonEchec = TypeRaisonEchec::AucuneSolution;
    n.Protection = TypeProtectionAcces::AccesProtege;
    n.IdentProprietaire = 0x41;
    n.IdentMemo = 0x42;
    n.EffectifCours = 25;
    n.GenreCreateur = TypeGenreModifiant::dmRessource;
    n.IdentCreateur = 0x51;
    n.GenreDernierModifiant = TypeGenreModifiant::dmUtilisateur;
    n.IdentDernierModifiant = 0x52;
    n.DateModif = TDateTime(45000.5);
    n.DerniereModif = 7;
    n.IdentSite = 0x61;
    n.StatusExportationNotaVia = TypeStatusExportationNotaVia::SNV_NonExporte;
    n.RespecterPauses = true;
    n.AppelOblig = false;
    n.Memo = u"M"_s;
}

TEST(NetCours, LaFormeCouranteOctetParOctet)
{
    TypeNetCours n;
    Remplir(n);
    n.Etat = TypeEtatCours::Pose;
    n.DomaineCours = TypeDomaine(0x8000000000000006ull);
    n.DomainePotentiel = TypeDomaine(0x0Eull);
    n.Reference = u"R1"_s;
    const char* attendu =
        "0A 00 00 00  01  03  06 00 00 00 00 00 00 80  0E 00 00 00 00 00 00 00  01  02  02"
        "  05 00 00 00  02 00 00 00  1E 00 00 00"
        "  11 00 00 00  21 00 00 00  22 00 00 00  23 00 00 00  31 00 00 00"
        "  01  01  41 00 00 00  42 00 00 00  19 00 00 00"
        "  01  51 00 00 00  00  52 00 00 00  00 00 00 00 10 F9 E5 40  07 00 00 00  61 00 00 00"
        "  02  01  00  01 00 00 00 4D  02 00 00 00 52 31";
    const QByteArray octets = Octets(n);
    EXPECT_EQ(essai::Hex(octets), essai::Hex(attendu));
    const TypeNetCours relu = Relire<TypeNetCours>(octets);
    EXPECT_EQ(essai::Hex(Octets(relu)), essai::Hex(attendu));
    EXPECT_EQ(relu.Reference, u"R1"_s);
    EXPECT_EQ(relu.DateModif, TDateTime(45000.5));
}

TEST(NetCours, LaFormeAvant13_0_0OctetParOctet)
{
    TypeNetCoursAvant13_0_0 n;
    Remplir(n);
    n.Etat = TypeEtatCoursAvant15_0_0::NonPlacable;
    n.DomaineCours = TypeOldDomaine(0x8000000000000006ull);
    n.DomainePotentiel = TypeOldDomaine(0x0Eull);
    n.IdentRegroupement = 0x71;
    n.Couleur = 0x00FF8000;
    const char* attendu =
        "0A 00 00 00  01  05  06 00 00 00 00 00 00 80  0E 00 00 00 00 00 00 00  01  02  02"
        "  05 00 00 00  02 00 00 00  1E 00 00 00"
        "  11 00 00 00  21 00 00 00  22 00 00 00  23 00 00 00  31 00 00 00  71 00 00 00"
        "  01  00 80 FF 00  01  41 00 00 00  42 00 00 00  19 00 00 00"
        "  01  51 00 00 00  00  52 00 00 00  00 00 00 00 10 F9 E5 40  07 00 00 00  61 00 00 00"
        "  02  01  00  01 00 00 00 4D";
    const QByteArray octets = Octets(n);
    EXPECT_EQ(essai::Hex(octets), essai::Hex(attendu));
    EXPECT_EQ(essai::Hex(Octets(Relire<TypeNetCoursAvant13_0_0>(octets))), essai::Hex(attendu));
}

TEST(NetCoutHoraire, LeTauxTelQuel)
{
    TypeNetCoutHoraire n;
    n.Ident = 3;
    n.Valeur = 12.5;
    const char* attendu = "03 00 00 00  00 00 00 00 00 00 29 40";
    EXPECT_EQ(essai::Hex(Octets(n)), essai::Hex(attendu));
    EXPECT_EQ(Relire<TypeNetCoutHoraire>(essai::Octets(attendu)).Valeur, 12.5);
}

TEST(NetCours, EtatDUnCoursDAvant15_0_0)
{
    struct Cas
    {
        TypeEtatCoursAvant15_0_0 Etat;
        QString Memo;
        TypeEtatCours Attendu;
        QString MemoAttendu;
    };
    const Cas cas[] = {
        {TypeEtatCoursAvant15_0_0::NonPlacable, u"à revoir"_s, TypeEtatCours::APoser, u"Ancien cours non plaçable - à revoir"_s},
        {TypeEtatCoursAvant15_0_0::NonPlacable, QString(), TypeEtatCours::APoser, u"Ancien cours non plaçable"_s},
        {TypeEtatCoursAvant15_0_0::EnEchec, u"x"_s, TypeEtatCours::EnEchec, u"x"_s},
        {TypeEtatCoursAvant15_0_0::Impose, u"x"_s, TypeEtatCours::Impose, u"x"_s},
        {TypeEtatCoursAvant15_0_0::TjsPose, u"x"_s, TypeEtatCours::TjsPose, u"x"_s},
        {TypeEtatCoursAvant15_0_0::Pose, u"x"_s, TypeEtatCours::Pose, u"x"_s},
        {TypeEtatCoursAvant15_0_0::APoser, QString(), TypeEtatCours::APoser, QString()},
    };
    for (const Cas& c : cas) {
        QString memo = c.Memo;
        EXPECT_EQ(EtatCoursDepuisAvant15_0_0(c.Etat, memo), c.Attendu) << int(c.Etat);
        EXPECT_EQ(memo, c.MemoAttendu);
    }
}

} // namespace


class TNetBaseCoursEssai : public TNetBaseTrans
{
    CV_CLASSE(TNetBaseCoursEssai, TNetBaseTrans)

public:
    explicit TNetBaseCoursEssai(TBaseXi* ABaseXi)
        : TNetBaseTrans(0, ABaseXi, 0, NouveauRef<IPersonnalisationNetBase, essai_commandes::TPersonnalisationEssai>(),
                        NouveauRef<IInfosProduitNetBase, essai_commandes::TInfosProduitEssai>())
    {
    }
};

namespace {

struct ConversionsCours : ::testing::Test
{
    TBaseCoursEssai* Xi = Nouveau<TBaseCoursEssai>();
    Ref<TBaseTransMemoire> Trans = NouveauRef<TBaseTransMemoire>(Xi);
    TNetBaseCoursEssai* Net = nullptr;
    Cardinal Matiere = 0, Ponderation60 = 0, Ponderation30 = 0, Aucune = 0;

    ConversionsCours()
    {
        TBaseTransMemoire::Attacher(Xi, Trans);
        TypeMatiere m;
        Xi->Objet<TXiMatiere>()->ViderEnregistrement(m);
        m.Libelle = u"Maths"_s;
        Matiere = Xi->Objet<TXiMatiere>()->Creer(m);
        auto* ponderations = Xi->Objet<TXiPonderation>();
        for (Cardinal* n : {&Ponderation60, &Ponderation30}) {
            TypePonderation p;
            ponderations->ViderEnregistrement(p);
            p.Numerateur = n == &Ponderation60 ? 60 : 30;
            p.Denominateur = 60;
            *n = ponderations->Creer(p);
        }
        ponderations->SetNumeroPonderationParDefaut(Ponderation60);
        auto* typologies = Xi->Objet<TXiTypologieCours>();
        TypeTypologieCours t;
        typologies->ViderEnregistrement(t);
        t.Nom = u"Aucun"_s;
        Aucune = typologies->Creer(t);
        typologies->SetNumeroAucune(Aucune);
    }
    ~ConversionsCours() override
    {
        Liberer(Net);
        TBaseTransMemoire::Attacher(Xi, nullptr);
        Liberer(Xi);
    }
    // AConversion: the base is being converted (it has a converters' dictionary).
    TNetXi* Table(const TypeVersion& AVersion, bool AConversion = false)
    {
        Liberer(Net);
        Net = Nouveau<TNetBaseCoursEssai>(Xi);
        Net->SetVersionBase(VersionDe({2026, 1, 0, 7}), false);
        Net->SetVersionBase(AVersion, AConversion);
        return TInstanciateurCours::Instancier(Net, 109, 1);
    }
    Cardinal NouveauCours(TypeParenteCours AParente, TypeEtatCours AEtat)
    {
        TypeCours c;
        Xi->Objet<TXiCours>()->ViderEnregistrement(c);
        c.ParenteCours = AParente;
        c.Etat = AEtat;
        c.NumeroMatiere = Matiere;
        c.NumeroPonderationAvantApport = c.NumeroPonderationApresApport = c.NumeroPonderationT2 = Ponderation60;
        return Xi->Objet<TXiCours>()->Creer(c);
    }
    void Parente(Cardinal APere, Cardinal AFils)
    {
        TypeRelationParenteCours r;
        r.NumeroCoursPere = APere;
        r.NumeroCoursFils = AFils;
        Xi->Objet<TXiRelationParenteCours>()->Creer(r);
    }
    Cardinal IdentMatiere() const { return Xi->Objet<TXiMatiere>()->GetIdent(Matiere); }
    Cardinal IdentPonderation(Cardinal ANumero) const { return Xi->Objet<TXiPonderation>()->GetIdent(ANumero); }
};

TEST_F(ConversionsCours, LesReferencesPrennentLeursDefauts)
{
    TNetXi* table = Table(VersionDe({2026, 1, 0, 7}));
    ASSERT_NE(table, nullptr);
    auto& net = static_cast<TNetCours*>(table)->Enregistrement();
    net.IdentMatiere = IdentMatiere();
    net.IdentPonderationAvantApport = IdentPonderation(Ponderation30);
    net.IdentPonderationApresApport = 999;   // deleted: the default weighting
    net.IdentPonderationT2 = 0;
    net.IdentTypologie = 999;                // deleted: the default typology
    net.IdentSite = 999;                     // deleted: 0 and an error
    net.IdentProprietaire = 999;             // missing owner: 0, silently
    net.Reference = u"R"_s;
    TypeCours c;
    Ref<IResultat> r;
    table->NetVersArticle(r, &c, false);
    EXPECT_EQ(c.NumeroMatiere, Matiere);
    EXPECT_EQ(c.NumeroPonderationAvantApport, Ponderation30);
    EXPECT_EQ(c.NumeroPonderationApresApport, Ponderation60);
    EXPECT_EQ(c.NumeroPonderationT2, Ponderation60);
    EXPECT_EQ(c.NumeroTypologie, Aucune);
    EXPECT_EQ(c.NumeroSite, 0u);
    EXPECT_EQ(c.Proprietaire, 0u);
    EXPECT_EQ(c.Persistance, TypePersistance::epBase);
    EXPECT_EQ(c.Reference, u"R"_s);
    ASSERT_TRUE(r);
    ASSERT_EQ(r->GetResultats().size(), 1);
    EXPECT_TRUE(r->GetResultats()[0]->GetMessage().endsWith(u" - IDENT = 999"_s)) << r->GetResultats()[0]->GetMessage().toStdString();

    // An ident 0 of typology stays 0.
    net.IdentTypologie = 0;
    table->NetVersArticle(r, &c, false);
    EXPECT_EQ(c.NumeroTypologie, 0u);
}

TEST_F(ConversionsCours, UnCoursLocalNeSEcritPas)
{
    TNetXi* table = Table(VersionDe({2026, 1, 0, 7}));
    TypeCours c;
    Xi->Objet<TXiCours>()->ViderEnregistrement(c);
    c.NumeroMatiere = Matiere;
    c.NumeroPonderationAvantApport = c.NumeroPonderationApresApport = c.NumeroPonderationT2 = Ponderation30;
    c.Persistance = TypePersistance::epLocale;
    Ref<IResultat> r;
    EXPECT_THROW(table->ArticleVersNet(r, &c, 3), EExceptionSerialisationArticle);
    c.Persistance = TypePersistance::epBase;
    table->ArticleVersNet(r, &c, 3);
    const auto& net = static_cast<TNetCours*>(table)->Enregistrement();
    EXPECT_EQ(net.IdentMatiere, IdentMatiere());
    EXPECT_EQ(net.IdentPonderationT2, IdentPonderation(Ponderation30));
    // The authors are mandatory when written: two errors for the two empty ones.
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetResultats().size(), 2);
}

TEST_F(ConversionsCours, UnCoursNonPlacableDAvant15_0_0)
{
    for (const TypeVersion& v : {VersionDe({12, 5, 0}), VersionDe({14, 0, 2})}) {
        SCOPED_TRACE(TexteVersion(v).toStdString());
        TNetXi* table = Table(v);
        ASSERT_NE(table, nullptr);
        TypeCours c;
        Ref<IResultat> r;
        if (v < VersionDe({13, 0, 0})) {
            auto& net = static_cast<TNetCoursAvant13_0_0*>(table)->Enregistrement();
            net.IdentMatiere = IdentMatiere();
            net.ParenteCours = TypeParenteCours::CoursFils;
            net.Etat = TypeEtatCoursAvant15_0_0::NonPlacable;
            net.Memo = u"vu"_s;
            net.DomaineCours = TypeOldDomaine(0xFFE0000000000003ull);
            table->NetVersArticle(r, &c, false);
            EXPECT_EQ(c.DomaineCours.Valeur, 0x2ull);
        } else {
            auto& net = static_cast<TNetCoursAvant15_0_0*>(table)->Enregistrement();
            net.IdentMatiere = IdentMatiere();
            net.ParenteCours = TypeParenteCours::CoursFils;
            net.Etat = TypeEtatCoursAvant15_0_0::NonPlacable;
            net.Memo = u"vu"_s;
            table->NetVersArticle(r, &c, false);
        }
        EXPECT_FALSE(r);
        EXPECT_EQ(c.Etat, TypeEtatCours::APoser);
        EXPECT_EQ(c.Memo, u"Ancien cours non plaçable - vu"_s);
        EXPECT_EQ(c.NumeroPonderationT2, Ponderation60);
        EXPECT_TRUE(c.Reference.isEmpty());
    }
}

TEST(NetCours, LEtatDuPereEstCeluiDeSesFilsDePlusHautePriorite)
{
    using E = TypeEtatCours;
    struct Cas
    {
        QList<E> Fils;
        E Attendu;
    };
    const Cas cas[] = {
        {{}, E::Impose},
        {{E::Pose, E::APoser, E::TjsPose}, E::APoser},
        {{E::Pose, E::EnEchec, E::APoser}, E::EnEchec},
        {{E::Impose, E::TjsPose}, E::TjsPose},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(EtatFusionneDesFils(c.Fils), c.Attendu);
}

TEST_F(ConversionsCours, LeControleDesCoursNonPlacablesApresLaLecture)
{
    // Only while converting a base below 15.0.0.
    Table(VersionDe({14, 0, 2}), false);
    EXPECT_EQ(Net->Convertisseurs(), nullptr);
    Table(VersionDe({15, 0, 0}), true);
    ASSERT_NE(Net->Convertisseurs(), nullptr);
    EXPECT_EQ(Net->Convertisseurs()->Get(QString::fromUtf16(TControleSuppressionCoursNonPlacablesAvant15_0_0::Nom)), nullptr);

    TNetXi* table = Table(VersionDe({14, 0, 2}), true);
    ASSERT_NE(Net->Convertisseurs(), nullptr);
    auto* controle = dynamic_cast<TControleSuppressionCoursNonPlacablesAvant15_0_0*>(
        Net->Convertisseurs()->Get(QString::fromUtf16(TControleSuppressionCoursNonPlacablesAvant15_0_0::Nom)));
    ASSERT_NE(controle, nullptr);

    auto* cours = Xi->Objet<TXiCours>();
    const Cardinal pere = NouveauCours(TypeParenteCours::CoursPere, TypeEtatCours::Pose);
    const Cardinal f1 = NouveauCours(TypeParenteCours::CoursFils, TypeEtatCours::APoser);
    const Cardinal f2 = NouveauCours(TypeParenteCours::CoursFils, TypeEtatCours::Pose);
    const Cardinal f3 = NouveauCours(TypeParenteCours::CoursFils, TypeEtatCours::EnEchec);
    const Cardinal simple = NouveauCours(TypeParenteCours::CoursSimple, TypeEtatCours::APoser);
    Parente(pere, f1);
    Parente(pere, f2);
    Parente(pere, f3);

    // Reading the child NonPlacable hands its ident to the control.
    auto& net = static_cast<TNetCoursAvant15_0_0*>(table)->Enregistrement();
    net.Ident = cours->GetIdent(f1);
    net.Etat = TypeEtatCoursAvant15_0_0::NonPlacable;
    net.ParenteCours = TypeParenteCours::CoursFils;
    TypeCours lu;
    Ref<IResultat> r;
    table->NetVersArticle(r, &lu, false);
    controle->AjouterIdent(cours->GetIdent(simple));   // not a child: skipped
    controle->AjouterIdent(999);                       // no course: skipped
    EXPECT_FALSE(controle->Executer());

    TypeCours p;
    ASSERT_TRUE(cours->TryLire(pere, p));
    EXPECT_EQ(p.Etat, TypeEtatCours::EnEchec);
    EXPECT_EQ(p.Place, Xi->Objet<TParametresTemps>()->NombrePlacesSemaine());
    TypeCours s;
    ASSERT_TRUE(cours->TryLire(simple, s));
    EXPECT_EQ(s.Etat, TypeEtatCours::APoser);
    TCardinalDynArray attendus = {cours->GetIdent(f1), cours->GetIdent(simple), 999};
    std::sort(attendus.begin(), attendus.end());
    EXPECT_EQ(Xi->Objet<TParametresConfiguration>()->GetListeCoursNonPlacables_Avant15_0_0(), attendus);
}

} // namespace
