#include "core/serialization/Proprietes.h"

#include <gtest/gtest.h>

#include <bit>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using TypeValeurProp = TProprietes::TypeValeurProp;

// Frees the tree at the end of the test.
struct TArbre
{
    TProprietes* p = Nouveau<TProprietes>();
    ~TArbre() { Liberer(p); }
    TProprietes* operator->() const { return p; }
};

// "path=kind:value" for every leaf, in enumeration order.
std::vector<std::string> Feuilles(const TProprietes* p)
{
    std::vector<std::string> r;
    for (const TProprietes::TypeCoupleEnumere& c : p->GetEnumerator()) {
        QString valeur;
        const TypeValeurProp& v = c.ValeurProp;
        switch (v.TypeProp) {
        case TProprietes::tvInteger: valeur = QString::number(v.VInteger); break;
        case TProprietes::tvString: valeur = QString::fromUtf8(v.VString); break;
        case TProprietes::tvBoolean: valeur = v.VBoolean ? QStringLiteral("vrai") : QStringLiteral("faux"); break;
        case TProprietes::tvDouble: valeur = QString::number(v.VDouble); break;
        default: valeur = QStringLiteral("?"); break;
        }
        r.push_back(QStringLiteral("%1=%2:%3").arg(c.PathProp).arg(int(v.TypeProp)).arg(valeur).toStdString());
    }
    return r;
}

template <class E>
std::string MessageDe(const std::function<void()>& action)
{
    try {
        action();
    } catch (const E& e) {
        return e.Message().toStdString();
    }
    return "<aucune exception>";
}

TEST(Proprietes, CheminsCreesEtVerifies)
{
    TArbre a;
    a->Affecter(QStringLiteral("A.B.C"), 1);
    EXPECT_TRUE(a->ProprieteExiste(QStringLiteral("A.B")));
    EXPECT_TRUE(a->ProprieteExiste(QStringLiteral("a.b.c")));
    EXPECT_FALSE(a->ProprieteExiste(QStringLiteral("A.B.C.D")));
    EXPECT_FALSE(a->ProprieteExiste(QStringLiteral("A.X.C")));
    EXPECT_EQ(a->Get(QStringLiteral("A.X.C"), 42), 42);
    // A trailing dot addresses the entry before it.
    EXPECT_EQ(a->Get(QStringLiteral("A.B.C."), 0), 1);

    struct Cas
    {
        std::function<void()> action;
        std::string message;
    };
    const std::vector<Cas> refus = {
        {[&] { a->Get(QStringLiteral("A.B.C.D"), 0); }, "Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)"},
        {[&] { a->Affecter(QStringLiteral("A.B.C.D"), 2); }, "Path invalide : sous-propriete de type 0 et non 6 (tvProprietes)"},
        {[&] { a->Get(QStringLiteral(".A"), 0); }, "Séparateur \".\" mal placé dans \".A\""},
        {[&] { a->Get(QStringLiteral("A..B"), 0); }, "Séparateur \".\" mal placé dans \".B\""},
        {[&] { a->Affecter(QStringLiteral("A.B..X"), 0); }, "Séparateur \".\" mal placé dans \".X\""},
        {[&] { a->DetacherSousPropriete(QStringLiteral("A.B.C.D")); }, "Path invalide : sous-propriété de type 0 et non 6 (tvProprietes)"},
    };
    for (const Cas& c : refus)
        EXPECT_EQ(MessageDe<EExceptionProprietePathInvalide>(c.action), c.message);
    EXPECT_EQ(Feuilles(a.p), (std::vector<std::string>{"A.B.C=0:1"}));
}

TEST(Proprietes, AjouterRefuseLesDoublonsSansDistinctionDeCasse)
{
    TArbre a;
    a->Ajouter(QStringLiteral("Tri"), 1);
    EXPECT_EQ(MessageDe<EStringListError>([&] { a->Ajouter(QStringLiteral("TRI"), 2); }),
              "La liste de chaînes n'autorise pas les doublons");
    // A fresh sub-list refused is released (the sanitizer build checks it).
    EXPECT_THROW(a->Ajouter(QStringLiteral("tri"), Nouveau<TProprietes>()), EStringListError);
    EXPECT_EQ(a->Get(QStringLiteral("tri"), 0), 1);
    a->Affecter(QStringLiteral("TRI"), 3);
    a->Affecter(QStringLiteral("tRi"), QStringLiteral("texte"));
    EXPECT_EQ(a->NbProprietes(), 1);
    EXPECT_EQ(a->Get(QStringLiteral("Tri"), QString()), "texte");
    QString nom;
    TypeValeurProp v;
    a->GetPropNumero(0, nom, v);
    EXPECT_EQ(nom, "Tri");
    EXPECT_TRUE(v.SeraFinalise);
    EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { a->GetPropNumero(1, nom, v); }), "Index propriété hors limites (1)");
    EXPECT_EQ(MessageDe<EExceptionProprieteInexistante>([&] { a->GetAvecException(QStringLiteral("x.y")); }),
              "Propriété non trouvée : x.y");
}

// Every kind converts only to itself.
TEST(Proprietes, ConversionsStrictesParGenre)
{
    TArbre sous;
    const std::vector<TypeValeurProp> valeurs = {
        TypeValeurProp(Integer(-5)),
        TypeValeurProp(Cardinal(4000000000u)),
        TypeValeurProp(Int64(-9000000000LL)),
        TypeValeurProp(2.5),
        TypeValeurProp(QStringLiteral("é")),
        TypeValeurProp(true),
        TypeValeurProp(sous.p),
        TypeValeurProp::DeSet(TProprietes::TypeByteSet{1, 200}),
        TypeValeurProp::DeBlob(QByteArray("\x01\x02", 2)),
        TypeValeurProp(TDateTime(45000.5)),
    };
    const std::vector<std::function<void(const TypeValeurProp&)>> conversions = {
        [](const TypeValeurProp& v) { EXPECT_EQ(v.AsInteger(), -5); },
        [](const TypeValeurProp& v) { EXPECT_EQ(v.AsCardinal(), 4000000000u); },
        [](const TypeValeurProp& v) { EXPECT_EQ(v.AsInt64(), -9000000000LL); },
        [](const TypeValeurProp& v) { EXPECT_EQ(v.AsDouble(), 2.5); },
        [](const TypeValeurProp& v) { EXPECT_EQ(v.AsString(), "é"); },
        [](const TypeValeurProp& v) { EXPECT_TRUE(v.AsBoolean()); },
        [&](const TypeValeurProp& v) { EXPECT_EQ(v.AsProprietes(), sous.p); },
        [](const TypeValeurProp& v) {
            EXPECT_TRUE(v.AsSet().Contient(200));
            EXPECT_EQ(v.AsSet().Nombre(), 2);
        },
        [](const TypeValeurProp& v) { EXPECT_EQ(v.AsBlob(), QByteArray("\x01\x02", 2)); },
        [](const TypeValeurProp& v) { EXPECT_EQ(v.AsDateTime(), TDateTime(45000.5)); },
    };
    for (std::size_t genre = 0; genre < valeurs.size(); ++genre) {
        EXPECT_EQ(int(valeurs[genre].TypeProp), int(genre));
        for (std::size_t attendu = 0; attendu < conversions.size(); ++attendu) {
            SCOPED_TRACE(testing::Message() << "genre " << genre << " vers " << attendu);
            if (genre == attendu) {
                conversions[attendu](valeurs[genre]);
            } else {
                const std::string message = MessageDe<EExceptionProprieteTypeMismatch>([&] { conversions[attendu](valeurs[genre]); });
                EXPECT_EQ(message, Format(u"Type mismatch : %d attendu %d trouvé", {int(attendu), int(genre)}).toStdString());
            }
        }
    }
    TArbre a;
    a->Ajouter(QStringLiteral("x"), 1);
    EXPECT_EQ(MessageDe<EExceptionProprieteTypeMismatch>([&] { a->Get(QStringLiteral("x"), ""); }), "Type mismatch : 4 attendu 0 trouvé");
}

TEST(Proprietes, TableauxDEntiersEtDeTextes)
{
    TArbre a;
    a->AjouterIntegers(QStringLiteral("L"), {7, 8});
    EXPECT_EQ(a->Get(QStringLiteral("L._00000"), 0), 7);
    EXPECT_EQ(a->Get(QStringLiteral("L._00001"), 0), 8);
    EXPECT_EQ(a->GetIntegers(QStringLiteral("L"), {}), (TIntegerDynArray{7, 8}));
    EXPECT_EQ(Feuilles(a.p), (std::vector<std::string>{"L._00000=0:7", "L._00001=0:8"}));
    EXPECT_EQ(a->GetIntegers(QStringLiteral("absent"), {1}), (TIntegerDynArray{1}));

    // Position order holds past ten elements.
    TStringDynArray textes;
    for (int i = 0; i < 12; ++i)
        textes.append(QString::number(i));
    a->AjouterStrings(QStringLiteral("S"), textes);
    EXPECT_EQ(a->GetStrings(QStringLiteral("S"), {}), textes);
    a->AffecterStrings(QStringLiteral("S"), {});
    EXPECT_TRUE(a->GetStrings(QStringLiteral("S"), {QStringLiteral("d")}).isEmpty());
    EXPECT_THROW(a->GetIntegers(QStringLiteral("L._00000"), {}), EExceptionProprieteTypeMismatch);
}

TEST(Proprietes, EnsemblesEtBlobs)
{
    TArbre a;
    const Byte deuxOctets[2] = {0x81, 0x01};
    a->AjouterSet(QStringLiteral("E"), deuxOctets, 2);
    TProprietes::TypeByteSet lu;
    ASSERT_TRUE(a->GetSet(QStringLiteral("E"), lu));
    EXPECT_EQ(lu, (TProprietes::TypeByteSet{0, 7, 8}));
    Byte un = 0xFF;
    EXPECT_TRUE(a->GetSet(QStringLiteral("E"), &un, 1));
    EXPECT_EQ(un, 0x81);
    EXPECT_FALSE(a->GetSet(QStringLiteral("absent"), &un, 1));
    EXPECT_EQ(un, 0x81);

    a->Ajouter(QStringLiteral("B"), TypeValeurProp::DeBlob(QByteArray("abc")));
    EXPECT_EQ(a->GetBlob(QStringLiteral("B")), "abc");
    EXPECT_EQ(a->GetBlob(QStringLiteral("absent")), "");
    EXPECT_THROW(a->GetBlob(QStringLiteral("E")), EExceptionProprieteTypeMismatch);
    EXPECT_THROW(a->GetSet(QStringLiteral("B"), &un, 1), EExceptionProprieteTypeMismatch);
}

TEST(Proprietes, EnumerationEnProfondeurDansLOrdreDesNoms)
{
    TArbre a;
    a->Affecter(QStringLiteral("b.z"), 1);
    a->Affecter(QStringLiteral("B.a.x"), 2);
    a->Affecter(QStringLiteral("a"), QStringLiteral("t"));
    a->Affecter(QStringLiteral("c"), Nouveau<TProprietes>());
    a->Affecter(QStringLiteral("d"), false);
    EXPECT_EQ(Feuilles(a.p), (std::vector<std::string>{"a=4:t", "b.a.x=0:2", "b.z=0:1", "d=5:faux"}));
    TArbre vide;
    EXPECT_TRUE(Feuilles(vide.p).empty());
}

TEST(Proprietes, SuppressionAvecOuSansLesSousListesVidees)
{
    for (bool supprimerVides : {true, false}) {
        TArbre a;
        a->Affecter(QStringLiteral("A.B.C"), 1);
        EXPECT_FALSE(a->Supprimer(QStringLiteral("A.B.X"), supprimerVides));
        EXPECT_FALSE(a->Supprimer(QStringLiteral("A.B.C.D"), supprimerVides));
        EXPECT_TRUE(a->Supprimer(QStringLiteral("A.B.C"), supprimerVides));
        EXPECT_EQ(a->NbProprietes(), supprimerVides ? 0 : 1);
        EXPECT_EQ(a->ProprieteExiste(QStringLiteral("A.B")), !supprimerVides);
    }
    TArbre a;
    a->Affecter(QStringLiteral("A.B.C"), 1);
    a->Affecter(QStringLiteral("A.D"), 2);
    EXPECT_TRUE(a->Supprimer(QStringLiteral("A.B.C"), true));
    EXPECT_EQ(Feuilles(a.p), (std::vector<std::string>{"A.D=0:2"}));
}

TEST(Proprietes, DetacherCopierMettreAJour)
{
    TArbre a;
    a->Affecter(QStringLiteral("S.x"), 1);
    a->Affecter(QStringLiteral("Vide"), Nouveau<TProprietes>());
    a->Affecter(QStringLiteral("B"), TypeValeurProp::DeBlob(QByteArray("xy")));

    // Copy drops empty sub-lists; CreerCopie keeps them and shares nothing.
    TArbre copie;
    copie->Copy(a.p);
    EXPECT_FALSE(copie->ProprieteExiste(QStringLiteral("Vide")));
    std::unique_ptr<TProprietes, void (*)(TProprietes*)> profonde(a->CreerCopie(), [](TProprietes* p) { Liberer(p); });
    EXPECT_TRUE(profonde->ProprieteExiste(QStringLiteral("Vide")));
    a->Affecter(QStringLiteral("S.x"), 9);
    EXPECT_EQ(profonde->Get(QStringLiteral("S.x"), 0), 1);
    EXPECT_EQ(copie->Get(QStringLiteral("S.x"), 0), 1);
    EXPECT_EQ(profonde->GetBlob(QStringLiteral("B")), "xy");

    // A detached sub-list is the caller's.
    TProprietes* detachee = a->DetacherSousPropriete(QStringLiteral("S"));
    ASSERT_NE(detachee, nullptr);
    EXPECT_EQ(detachee->Get(QStringLiteral("x"), 0), 9);
    EXPECT_FALSE(a->ProprieteExiste(QStringLiteral("S")));
    Liberer(detachee);
    EXPECT_EQ(a->DetacherSousPropriete(QStringLiteral("S")), nullptr);
    EXPECT_THROW(a->DetacherSousPropriete(QStringLiteral("B")), EExceptionProprieteTypeMismatch);

    // Storing a view of another tree's sub-list copies it.
    TArbre autre;
    autre->Affecter(QStringLiteral("Copie"), profonde->GetAvecException(QStringLiteral("S")));
    profonde->Affecter(QStringLiteral("S.x"), 5);
    EXPECT_EQ(autre->Get(QStringLiteral("Copie.x"), 0), 1);
    // Giving an entry its own sub-list again changes nothing.
    autre->Affecter(QStringLiteral("Copie"), autre->Get(QStringLiteral("Copie"), static_cast<TProprietes*>(nullptr)));
    EXPECT_EQ(autre->Get(QStringLiteral("Copie.x"), 0), 1);
}

TEST(Proprietes, UpdateAvecPurgeDeLaSource)
{
    TArbre cible;
    cible->Affecter(QStringLiteral("A.x"), 1);
    cible->Affecter(QStringLiteral("A.y"), 2);
    cible->Affecter(QStringLiteral("z"), 3);
    TArbre source;
    source->Affecter(QStringLiteral("A.x"), 10);
    source->Affecter(QStringLiteral("z"), QStringLiteral("trois"));
    source->Affecter(QStringLiteral("seule"), 4);
    cible->Update(source.p, true);
    EXPECT_EQ(Feuilles(cible.p), (std::vector<std::string>{"A.x=0:10", "A.y=0:2", "z=4:trois"}));
    EXPECT_EQ(Feuilles(source.p), (std::vector<std::string>{"seule=0:4"}));

    TArbre sansPurge;
    sansPurge->Affecter(QStringLiteral("seule"), 0);
    sansPurge->Update(source.p, false);
    EXPECT_EQ(sansPurge->Get(QStringLiteral("seule"), 0), 4);
    EXPECT_EQ(source->NbProprietes(), 1);
}

// A quiet NaN with the given payload.
double Nan(quint64 ACharge)
{
    return std::bit_cast<double>(quint64(0x7FF8000000000000ULL) | ACharge);
}

TEST(Proprietes, EgaliteDesValeurs)
{
    struct Cas
    {
        TypeValeurProp a, b;
        bool egales;
    };
    const std::vector<Cas> cas = {
        {1.0, 1.0 + 1e-13, true},
        {1.0, 1.0 + 1e-11, false},
        {1e6, 1e6 + 1e-7, true},
        {1e6, 1e6 + 1e-5, false},
        {0.0, 1e-12, true},
        {1, 1u, false},
        {Integer(-1), Integer(-1), true},
        {QStringLiteral("a"), QStringLiteral("A"), false},
        {QStringLiteral("é"), QStringLiteral("é"), true},
        {true, false, false},
        {TypeValeurProp::DeSet({3}), TypeValeurProp::DeSet({3}), true},
        {TypeValeurProp::DeSet({3}), TypeValeurProp::DeSet({4}), false},
        {TypeValeurProp::DeBlob("ab"), TypeValeurProp::DeBlob("ab"), true},
        {TypeValeurProp::DeBlob("ab"), TypeValeurProp::DeBlob("abc"), false},
        {TDateTime(1.0), TDateTime(1.0 + 1e-13), false},
        // A NaN (a special grade's payload) is itself; another payload is not.
        {Nan(1), Nan(1), true},
        {Nan(1), Nan(2), false},
        {TDateTime(Nan(1)), TDateTime(Nan(1)), true},
        {TDateTime(Nan(1)), TDateTime(1.0), false},
    };
    // A Boolean byte of 2, as a stream may hold, is true.
    TypeValeurProp deux(true);
    deux.VBoolean = 2;
    EXPECT_TRUE(TypeValeurProp::Egales(deux, TypeValeurProp(true)));
    EXPECT_FALSE(TypeValeurProp::Egales(deux, TypeValeurProp(false)));
    for (const Cas& c : cas)
        EXPECT_EQ(TypeValeurProp::Egales(c.a, c.b), c.egales) << int(c.a.TypeProp) << " " << int(c.b.TypeProp);
    // Fresh sub-lists are compared by identity, then released.
    EXPECT_FALSE(TypeValeurProp(Nouveau<TProprietes>()) == TypeValeurProp(Nouveau<TProprietes>()));
    TProprietes* une = Nouveau<TProprietes>();
    EXPECT_TRUE(TypeValeurProp(une) == TypeValeurProp(une));
}

CV_ENUM(TypeCouleurTest, cRouge, cVert, cBleu)

TEST(Proprietes, LiaisonDansLesDeuxSens)
{
    Integer entier = -3;
    Cardinal cardinal = 7;
    Int64 grand = 1LL << 40;
    double reel = 0.25;
    TDateTime date(45123.75);
    QString texte = QStringLiteral("t");
    bool booleen = true;
    TypeCouleurTest couleur = TypeCouleurTest::cBleu;
    TProprietes::TypeByteSet ensemble{2, 255};

    TArbre a;
    auto lier = [&](TProprietes::TypeSensLiaison sens) {
        a->Lier(QStringLiteral("g.entier"), entier, sens);
        a->Lier(QStringLiteral("g.cardinal"), cardinal, sens);
        a->Lier(QStringLiteral("g.grand"), grand, sens);
        a->Lier(QStringLiteral("g.reel"), reel, sens);
        a->Lier(QStringLiteral("g.date"), date, sens);
        a->Lier(QStringLiteral("texte"), texte, sens);
        a->Lier(QStringLiteral("booleen"), booleen, sens);
        a->LierEnum(QStringLiteral("couleur"), couleur, sens);
        a->LierSet(QStringLiteral("ensemble"), ensemble.Octets(), 32, sens);
    };
    lier(TProprietes::sEcrire);
    EXPECT_EQ(a->GetAvecException(QStringLiteral("g.reel")).TypeProp, TProprietes::tvDouble);
    EXPECT_EQ(a->GetAvecException(QStringLiteral("g.date")).TypeProp, TProprietes::tvTDateTime);
    EXPECT_EQ(a->Get(QStringLiteral("couleur"), 0), 2);
    EXPECT_THROW(lier(TProprietes::sEcrire), EStringListError);

    entier = 0;
    cardinal = 0;
    grand = 0;
    reel = 0;
    date = TDateTime();
    texte.clear();
    booleen = false;
    couleur = TypeCouleurTest::cRouge;
    ensemble = {};
    lier(TProprietes::sLire);
    EXPECT_EQ(entier, -3);
    EXPECT_EQ(cardinal, 7u);
    EXPECT_EQ(grand, 1LL << 40);
    EXPECT_EQ(reel, 0.25);
    EXPECT_EQ(date, TDateTime(45123.75));
    EXPECT_EQ(texte, "t");
    EXPECT_TRUE(booleen);
    EXPECT_EQ(couleur, TypeCouleurTest::cBleu);
    EXPECT_EQ(ensemble, (TProprietes::TypeByteSet{2, 255}));

    // Absent paths leave the variables alone; a wrong kind is refused, but
    // an enumeration takes the lowest byte of whatever is stored.
    TArbre autre;
    autre->Affecter(QStringLiteral("entier"), QStringLiteral("x"));
    autre->Affecter(QStringLiteral("couleur"), Cardinal(0x101));
    autre->Lier(QStringLiteral("absent"), entier, TProprietes::sLire);
    EXPECT_EQ(entier, -3);
    EXPECT_THROW(autre->Lier(QStringLiteral("entier"), entier, TProprietes::sLire), EExceptionProprieteTypeMismatch);
    autre->LierEnum(QStringLiteral("couleur"), couleur, TProprietes::sLire);
    EXPECT_EQ(couleur, TypeCouleurTest::cVert);
}

} // namespace
