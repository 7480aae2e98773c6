#include "core/serialization/DescripteursChamps.h"
#include "core/serialization/Formateur.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <stdexcept>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

struct TypePeriodeTest
{
    TDateTime Debut;
    TDateTime Fin;
};
CV_ENREGISTREMENT(TypePeriodeTest, Debut, Fin)

struct TypeEleveTest
{
    QString Nom;
    QString Prenom;
    Integer Age = 0;
    TypePeriodeTest Periode;
    std::array<double, 3> Notes{};
    QByteArray Photo;
    bool Actif = false;
    QList<Integer> Options;
};
CV_ENREGISTREMENT(TypeEleveTest, Nom, Prenom, Age, Periode, Notes, Photo, Actif, Options)

// Two field names that differ only by case.
struct TypeDoublonTest
{
    Integer Nom = 0;
    Integer nom = 0;
};
CV_ENREGISTREMENT(TypeDoublonTest, Nom, nom)

class TInfosEleve : public ::testing::Test
{
protected:
    void SetUp() override { FInfos = TInfosChamps::CreerDepuisType<TypeEleveTest>(); }
    void TearDown() override { Liberer(FInfos); }

    TInfoChamp& Champ(const QString& nom) const
    {
        TInfoChamp* c = FInfos->GetInfoChamp(nom);
        if (!c)
            throw std::runtime_error(("champ absent : " + nom).toStdString());
        return *c;
    }

    TInfosChamps* FInfos = nullptr;
};

TEST_F(TInfosEleve, DescripteursDansLOrdreDeDeclaration)
{
    EXPECT_EQ(FInfos->GetNomChamps(),
              QStringList({u"Nom"_s, u"Prenom"_s, u"Age"_s, u"Periode"_s, u"Periode.Debut"_s, u"Periode.Fin"_s,
                           u"Notes"_s, u"Notes[0]"_s, u"Notes[1]"_s, u"Notes[2]"_s, u"Photo"_s, u"Actif"_s,
                           u"Options"_s}));
}

TEST_F(TInfosEleve, PlacesTaillesEtComparateurs)
{
    struct Cas
    {
        const char* Nom;
        std::size_t Offset;
        Integer Taille;
        TTypeKind Genre;
        TComparateur_ Comparateur;
        const char* Parent;
    };
    using C = TBaseComparer;
    const std::size_t periode = offsetof(TypeEleveTest, Periode);
    const std::size_t notes = offsetof(TypeEleveTest, Notes);
    const std::vector<Cas> cas = {
        {"Nom", offsetof(TypeEleveTest, Nom), 8, tkUString, &C::ComparerTexte, nullptr},
        {"Age", offsetof(TypeEleveTest, Age), 4, tkInteger, &C::ComparerInteger, nullptr},
        {"Periode", periode, 16, tkRecord, nullptr, nullptr},
        {"periode.debut", periode + offsetof(TypePeriodeTest, Debut), 8, tkFloat, &C::ComparerDate, "Periode"},
        {"Periode.Fin", periode + offsetof(TypePeriodeTest, Fin), 8, tkFloat, &C::ComparerDate, "Periode"},
        {"Notes", notes, 24, tkArray, nullptr, nullptr},
        {"NOTES[2]", notes + 16, 8, tkFloat, &C::ComparerDouble, "Notes"},
        {"Photo", offsetof(TypeEleveTest, Photo), 8, tkDynArray, &C::ComparerBlob, nullptr},
        {"Actif", offsetof(TypeEleveTest, Actif), 1, tkEnumeration, &C::ComparerBoolean, nullptr},
        {"Options", offsetof(TypeEleveTest, Options), 8, tkDynArray, nullptr, nullptr},
    };
    for (const Cas& c : cas) {
        const TInfoChamp& champ = Champ(QString::fromUtf8(c.Nom));
        EXPECT_EQ(champ.FOffset, Integer(c.Offset)) << c.Nom;
        EXPECT_EQ(champ.FSize, c.Taille) << c.Nom;
        EXPECT_EQ(champ.FTypeKind, c.Genre) << c.Nom;
        EXPECT_EQ(champ.FComparateur, c.Comparateur) << c.Nom;
        EXPECT_EQ(champ.FParent ? champ.FParent->FNomChamp : QString(), QString::fromUtf8(c.Parent)) << c.Nom;
    }
    EXPECT_EQ(Champ(u"Notes"_s).FValeursEnum, QStringList({u"0"_s, u"1"_s, u"2"_s}));
    EXPECT_EQ(Champ(u"Age"_s).FSerialiseur, &TBaseSerialiseur::SerialiserInteger);
}

TEST_F(TInfosEleve, RechercheParNom)
{
    EXPECT_EQ(FInfos->GetInfoChamp(u"Inconnu"_s), nullptr);
    EXPECT_EQ(TInfosChamps::GetInfoChamp(nullptr, u"Nom"_s), nullptr) << "pas de descripteurs du tout";
    EXPECT_EQ(TInfosChamps::GetInfoChamp(FInfos, u"PRENOM"_s), FInfos->GetInfoChamp(u"Prenom"_s));

    const TInfoChampDynArray elements = FInfos->GetChamps(u"Notes[*]"_s);
    ASSERT_EQ(elements.size(), 3);
    EXPECT_EQ(elements[0], FInfos->GetInfoChamp(u"Notes[0]"_s));
    EXPECT_EQ(elements[2], FInfos->GetInfoChamp(u"Notes[2]"_s));
    EXPECT_TRUE(FInfos->GetChamps(u"Absent[*]"_s).isEmpty());
    EXPECT_TRUE(FInfos->GetChamps(u"Age[*]"_s).isEmpty()) << "pas de valeurs d'indice";
    EXPECT_EQ(FInfos->GetChamps(u"Age"_s), TInfoChampDynArray({FInfos->GetInfoChamp(u"Age"_s)}));
    EXPECT_EQ(FInfos->GetChamps(u"Absent"_s), TInfoChampDynArray({nullptr}));

    EXPECT_TRUE(TInfosChamps::ChampDansTableau(elements[1], elements));
    EXPECT_FALSE(TInfosChamps::ChampDansTableau(&Champ(u"Age"_s), elements));
    EXPECT_TRUE(TInfosChamps::UnChampDansTableau({&Champ(u"Age"_s), elements[2]}, elements));
    EXPECT_FALSE(TInfosChamps::UnChampDansTableau({&Champ(u"Age"_s)}, elements));
}

TEST_F(TInfosEleve, Textes)
{
    EXPECT_EQ(Champ(u"Age"_s).ToString(), u"Age @%1 : tkInteger"_s.arg(offsetof(TypeEleveTest, Age)));
    EXPECT_TRUE(FInfos->ToString().startsWith(u"Nom @0 : tkUString; Prenom @"_s));
    EXPECT_TRUE(FInfos->ToString().endsWith(u" : tkDynArray; "_s));

    TypeEleveTest e;
    e.Nom = u"Dupont"_s;
    e.Age = 42;
    e.Notes = {1, 2, 3};
    e.Photo = QByteArray("\x01\xFF", 2);
    e.Actif = true;
    const std::vector<std::pair<QString, QString>> cas = {
        {u"Nom"_s, u"Dupont"_s},     {u"Prenom"_s, QString()},     {u"Age"_s, u"42"_s},
        {u"Notes"_s, u"[1,2,3]"_s},  {u"Notes[1]"_s, u"2"_s},     {u"Photo"_s, u"[1,255]"_s},
        {u"Actif"_s, u"True"_s},     {u"Periode"_s, u"(record)"_s},
    };
    for (const auto& [nom, attendu] : cas)
        EXPECT_EQ(Champ(nom).StrContenuChamp(&e), attendu) << nom.toStdString();
    e.Photo.clear();
    EXPECT_EQ(Champ(u"Photo"_s).StrContenuChamp(&e), u"[]"_s);
    // Elements of a dynamic array are reached through its type information,
    // without any declaration beforehand.
    e.Options = {4, -5};
    EXPECT_EQ(Champ(u"Options"_s).StrContenuChamp(&e), u"[4,-5]"_s);
}

// Array types used nowhere else, so that nothing declared them before: their
// elements are shown all the same; only packed bits keep the type name.
struct TypeTableauxNonDeclaresTest
{
    std::vector<Word> Heures;
    QList<QList<Cardinal>> Grille;
    std::vector<bool> Bits;
};
CV_ENREGISTREMENT(TypeTableauxNonDeclaresTest, Heures, Grille, Bits)

TEST(InfosChamps, TableauxDynamiquesMontresSansDeclaration)
{
    TInfosChamps* infos = TInfosChamps::CreerDepuisType<TypeTableauxNonDeclaresTest>();
    TypeTableauxNonDeclaresTest v;
    v.Heures = {8, 14};
    v.Grille = {{7, 2}, {}};
    v.Bits = {true};
    const std::vector<std::pair<QString, QString>> cas = {
        {u"Heures"_s, u"[8,14]"_s},
        {u"Grille"_s, u"[[7,2],[]]"_s},
        {u"Bits"_s, u"(array of Boolean)"_s},
    };
    for (const auto& [nom, attendu] : cas)
        EXPECT_EQ(infos->GetInfoChamp(nom)->StrContenuChamp(&v), attendu) << nom.toStdString();
    Liberer(infos);
}

TEST(InfosChamps, TypeQuiNEstPasUnEnregistrement)
{
    TInfosChamps* infos = TInfosChamps::CreerDepuisType(TypeInfo<QString>());
    EXPECT_TRUE(infos->GetListeChamps().isEmpty());
    Liberer(infos);
    infos = TInfosChamps::CreerDepuisType(nullptr);
    EXPECT_TRUE(infos->GetListeChamps().isEmpty());
    Liberer(infos);
}

TEST(InfosChamps, NomsQuiNeDifferentQueParLaCasse)
{
    EXPECT_THROW(TInfosChamps::CreerDepuisType<TypeDoublonTest>(), EListError);
}

// ---------------------------------------------------------------------------
// Text forms of their own, and the filter of the listings.

struct TypeHoraireTest
{
    Integer Heure = 0;
    Integer Minute = 0;
};
CV_ENREGISTREMENT(TypeHoraireTest, Heure, Minute)

// Records whose text form fails: its fields have no representation.
struct TypeFragileTest
{
    Integer Valeur = 0;
};
CV_ENREGISTREMENT(TypeFragileTest, Valeur)

struct TypeCoursTest
{
    TypeHoraireTest Debut;
    TypePeriodeTest Periode;
    TypeFragileTest Fragile;
    Integer Salle = 0;
};
CV_ENREGISTREMENT(TypeCoursTest, Debut, Periode, Fragile, Salle)

class TReprHoraire : public TStringReprDecl
{
public:
    QString ToStringRepr(const void* v) const override
    {
        const auto* h = static_cast<const TypeHoraireTest*>(v);
        return u"%1h%2"_s.arg(h->Heure).arg(h->Minute, 2, 10, QChar(u'0'));
    }
};

class TReprFragile : public TStringReprDecl
{
public:
    QString ToStringRepr(const void*) const override { throw Exception(u"panne"_s); }
};

class TInfosCours : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        TAttributsTypes::Declarer(TypeInfo<TypeHoraireTest>(), Nouveau<DefaultStringRepr>(ClasseDecl<TReprHoraire>()));
        TAttributsTypes::Declarer(TypeInfo<TypeFragileTest>(), Nouveau<DefaultStringRepr>(ClasseDecl<TReprFragile>()));
    }
    void SetUp() override { FInfos = TInfosChamps::CreerDepuisType<TypeCoursTest>(); }
    void TearDown() override { Liberer(FInfos); }

    TInfosChamps* FInfos = nullptr;
};

TEST_F(TInfosCours, FiltreDesListes)
{
    // mfStd: a field with its own text form, not its parts; a record
    // without one gives way to its fields.
    QStringList retenus;
    for (const TInfoChamp* c : FInfos->GetListeChamps())
        if (c->EstRetenu(TypeModeFiltreChamps::mfStd))
            retenus << c->FNomChamp;
    EXPECT_EQ(retenus, QStringList({u"Debut"_s, u"Periode.Debut"_s, u"Periode.Fin"_s, u"Fragile"_s, u"Salle"_s}));
    EXPECT_TRUE(FInfos->GetInfoChamp(u"Debut.Heure"_s)->Parent_Has_Repr());
    EXPECT_FALSE(FInfos->GetInfoChamp(u"Periode.Fin"_s)->Parent_Has_Repr());

    EXPECT_EQ(FInfos->NomsChamps(TypeModeFiltreChamps::mfRaw).size(), FInfos->GetListeChamps().size());
    EXPECT_EQ(FInfos->NomsChamps(TypeModeFiltreChamps::mfStd).size(), 5);
    EXPECT_EQ(FInfos->NomsChamps(TypeModeFiltreChamps::mfStd).first(), FInfos->GetInfoChamp(u"Debut"_s)->ToString());
    EXPECT_EQ(FInfos->ContenuInexistant(TypeModeFiltreChamps::mfStd), QStringList(5, u"<>"_s));
}

TEST_F(TInfosCours, ContenusAvecRepresentation)
{
    TypeCoursTest cours;
    cours.Debut = {8, 5};
    cours.Salle = 12;
    const QStringList contenus = FInfos->StrContenuSimple(&cours, TypeModeFiltreChamps::mfStd);
    ASSERT_EQ(contenus.size(), 5);
    EXPECT_EQ(contenus[0], u"8h05"_s);
    // A text form that raises never reaches the caller.
    EXPECT_EQ(contenus[3], u"<Invalide, exception dans TInfoChamp.StrContenuChamp>"_s);
    EXPECT_EQ(contenus[4], u"12"_s);
}

// ---------------------------------------------------------------------------
// Multi-field comparers

struct TypePersonneTest
{
    QString Nom;
    QString Prenom;
    Integer Rang = 0;
    TypePeriodeTest Periode;
};
CV_ENREGISTREMENT(TypePersonneTest, Nom, Prenom, Rang, Periode)

class TComparateursPersonnes : public ::testing::Test
{
protected:
    void SetUp() override { FInfos = TInfosChamps::CreerDepuisType<TypePersonneTest>(); }
    void TearDown() override
    {
        Liberer(FComparateur);
        Liberer(FInfos);
    }
    Integer Comparer(const QStringList& champs, const TypePersonneTest& a, const TypePersonneTest& b, Integer niveau = 0)
    {
        Liberer(FComparateur);
        FComparateur = TComparateurChamps::CreerDepuisChamps(champs, FInfos);
        return FComparateur->ComparerArticles(&a, &b, niveau);
    }

    TInfosChamps* FInfos = nullptr;
    TComparateurChamps* FComparateur = nullptr;
};

TEST_F(TComparateursPersonnes, ClesEtMarques)
{
    const TypePersonneTest martinA{u"Martin"_s, u"Anne"_s, 2, {}};
    const TypePersonneTest martinB{u"MARTIN"_s, u"Bruno"_s, 1, {}};
    const TypePersonneTest durandA{u"Durand"_s, u"Anne"_s, 3, {}};
    const TypePersonneTest elodie{u"\u00C9lodie"_s, QString(), 0, {}};
    const TypePersonneTest elodieSans{u"elodie"_s, QString(), 0, {}};
    struct Cas
    {
        QStringList Champs;
        const TypePersonneTest* A;
        const TypePersonneTest* B;
        Integer Niveau;
        Integer Attendu;
    };
    const std::vector<Cas> cas = {
        {{u"Nom"_s, u"Prenom"_s}, &martinA, &martinB, 0, -1},
        {{u"!Nom"_s, u"Prenom"_s}, &durandA, &martinA, 0, 1},
        {{u"!Nom"_s, u"Prenom"_s}, &martinA, &martinB, 0, -1}, // equal names: the ascending first name decides
        {{u"Nom"_s, u"!Prenom"_s}, &martinA, &martinB, 0, 1},
        {{u"Nom"_s, u"Prenom"_s}, &martinA, &martinB, 1, 0},   // level 1: the name only
        {{u"Nom"_s, u"Prenom"_s}, &martinA, &martinB, 5, -1},  // a level beyond the keys uses them all
        {{u"Nom^"_s}, &elodie, &elodieSans, 0, 0},
        {{u"Nom"_s}, &elodie, &elodieSans, 0, 1},
        {{u"!Nom^"_s}, &elodie, &durandA, 0, -1},
        {{u"Rang"_s}, &martinA, &martinB, 0, 1},
        {{u"periode.debut"_s, u"!rang"_s}, &martinA, &martinB, 0, -1},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Comparer(c.Champs, *c.A, *c.B, c.Niveau), c.Attendu) << c.Champs.join(u',').toStdString();
}

TEST_F(TComparateursPersonnes, TexteEtChamps)
{
    FComparateur = TComparateurChamps::CreerDepuisChamps({u"!Nom"_s, u"Prenom^"_s}, FInfos);
    EXPECT_EQ(FComparateur->ToString(), u"[!Nom, Prenom]"_s);
    EXPECT_EQ(FComparateur->GetChamps(),
              TInfoChampDynArray({FInfos->GetInfoChamp(u"Nom"_s), FInfos->GetInfoChamp(u"Prenom"_s)}));
    EXPECT_EQ(FComparateur->Comparateurs()[1].FComparateur, &ComparateurTexteSansAccents);
    EXPECT_EQ(FComparateur->Comparateurs()[0].FComparateur, &TBaseComparer::ComparerTexte);
}

TEST_F(TComparateursPersonnes, ErreursDeCreation)
{
    struct Cas
    {
        QStringList Champs;
        QString Message;
    };
    const std::vector<Cas> cas = {
        {{u"Nom"_s, u"!Inconnu^"_s},
         u"Erreur lors de la création de l'index : Champ \"Inconnu\" inexistant ou infos RTTI non renseignées ! : "_s},
        {{u"Periode"_s}, u"Erreur lors de la création de l'index : par de comparateur pour le champ \"Periode\""_s},
    };
    for (const Cas& c : cas) {
        try {
            TComparateurChamps::CreerDepuisChamps(c.Champs, FInfos);
            ADD_FAILURE() << "pas d'exception pour " << c.Champs.join(u',').toStdString();
        } catch (const EExceptionErreurCreationIndex& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
    }
    // Without descriptors at all, every name is missing.
    EXPECT_THROW(TComparateurChamps::CreerDepuisChamps({u"Nom"_s}, nullptr), EExceptionErreurCreationIndex);

    // A comparer that failed to fill compares nothing.
    TComparateurChamps comparateur;
    EXPECT_THROW(comparateur.RemplirDepuisChamps({u"Nom"_s, u"Absent"_s}, FInfos), EExceptionErreurCreationIndex);
    EXPECT_EQ(comparateur.NbChamps(), 0);
    const TypePersonneTest a{u"a"_s, {}, 0, {}}, b{u"b"_s, {}, 0, {}};
    EXPECT_EQ(comparateur.ComparerArticles(&a, &b), 0);
    EXPECT_EQ(comparateur.ToString(), u"[]"_s);
}

TEST_F(TComparateursPersonnes, ContenusDifferents)
{
    FComparateur = TComparateurChamps::CreerDepuisInfosChamps(
        {FInfos->GetInfoChamp(u"Nom"_s), nullptr, FInfos->GetInfoChamp(u"Periode"_s), FInfos->GetInfoChamp(u"Rang"_s)});
    EXPECT_EQ(FComparateur->ToString(), u"[Nom, (nil), Periode, Rang]"_s);
    const TypePersonneTest a{u"Martin"_s, u"Anne"_s, 1, {}};
    const TypePersonneTest b{u"martin"_s, u"Bruno"_s, 2, {}};
    // Keys without comparer (no descriptor, a record field) compare equal
    // instead of calling nothing.
    EXPECT_EQ(FComparateur->CompareContenus_(&a, &b), TInfoChampDynArray({FInfos->GetInfoChamp(u"Rang"_s)}));
    EXPECT_EQ(FComparateur->CompareContenusGaranti_(&a, &b), TInfoChampDynArray({FInfos->GetInfoChamp(u"Rang"_s)}));
    EXPECT_EQ(FComparateur->ComparerArticles(&a, &b), -1);
    EXPECT_TRUE(FComparateur->CompareContenus_(&a, &a).isEmpty());
}

// ---------------------------------------------------------------------------
// Arrays indexed by an enumeration: their elements are named after the
// index values. Built by hand, the way the type information of such an
// array describes it.

CV_ENUM(TypeJourTest, Lundi, Mardi)

template <class I>
bool DefinirIndex(I& info, PTypeInfo index)
{
    if constexpr (requires { info.IndexType = index; }) {
        info.IndexType = index;
        return true;
    } else {
        return false;
    }
}

struct TypeServiceTest
{
    Integer Numero = 0;
    std::array<Integer, 2> Heures{};
};

TEST(InfosChamps, TableauIndexeParUneEnumeration)
{
    // Type information lives as long as the process (the registries are
    // keyed by its address).
    static TTypeInfo* heures = new TTypeInfo(*TypeInfo<std::array<Integer, 2>>());
    if (!DefinirIndex(*heures, TypeInfo<TypeJourTest>()))
        GTEST_SKIP() << "la description des tableaux ne porte pas encore leur type d'indice";
    TTypeInfo service;
    service.Kind = tkRecord;
    service.Nom = u"TypeServiceTest"_s;
    service.Champs = {{"Numero", TypeInfo<Integer>(), offsetof(TypeServiceTest, Numero), 0},
                      {"Heures", heures, offsetof(TypeServiceTest, Heures), 0}};
    CalculerDispositionDelphi(service);

    TInfosChamps* infos = TInfosChamps::CreerDepuisType(&service);
    EXPECT_EQ(infos->GetNomChamps(), QStringList({u"Numero"_s, u"Heures"_s, u"Heures[Lundi]"_s, u"Heures[Mardi]"_s}));
    const Integer base = Integer(offsetof(TypeServiceTest, Heures));
    EXPECT_EQ(infos->GetInfoChamp(u"heures[lundi]"_s)->FOffset, base);
    EXPECT_EQ(infos->GetInfoChamp(u"Heures[Mardi]"_s)->FOffset, base + 4);
    EXPECT_EQ(infos->GetChamps(u"Heures[*]"_s),
              TInfoChampDynArray({infos->GetInfoChamp(u"Heures[Lundi]"_s), infos->GetInfoChamp(u"Heures[Mardi]"_s)}));

    TComparateurChamps* comparateur = TComparateurChamps::CreerDepuisChamps({u"!Heures[Mardi]"_s}, infos);
    const TypeServiceTest a{1, {5, 1}}, b{2, {0, 2}};
    EXPECT_EQ(comparateur->ComparerArticles(&a, &b), 1);
    Liberer(comparateur);
    Liberer(infos);
}

} // namespace
