// Parameter serializers: the kind and stored size chosen for each type, the
// values they write and read through the binary formatter, the bounds put
// on counts read from a stream, the layout of records, and their own forms
// (full, generic) read back and put to work on values.

#include "ServiceInvocableEssaiTest.h"

#include "compat/rtl/Sets.h"

#include <array>

using namespace essai_services;

namespace {

CV_ENUM(TypeEssaiCouleur, ecRouge, ecVert, ecBleu)

struct TypeEssaiMixte
{
    Byte Octet = 0;
    Integer Entier = 0;
    QString Texte;
    std::array<Word, 3> Mots{};
};
CV_ENREGISTREMENT(TypeEssaiMixte, Octet, Entier, Texte, Mots)

// A container of the serializer's kind with the value at its address.
struct TConteneurTenu
{
    TConteneurTenu(const Ref<ISerialisateurParametre>& ASerialisateur, bool ALiberer = false)
        : Serialisateur(ASerialisateur), Conteneur(ASerialisateur->CreerConteneur(QStringLiteral("P"))), AvecLiberation(ALiberer)
    {
    }
    ~TConteneurTenu() { Serialisateur->LibererConteneur(Conteneur, AvecLiberation); }
    template <class T>
    T& Valeur()
    {
        return *static_cast<T*>(Conteneur->FAdresseValeur);
    }

    Ref<ISerialisateurParametre> Serialisateur;
    TConteneurParametre* Conteneur;
    bool AvecLiberation;
};

// An object that goes with its last interface reference.
class TObjetEssaiAutoLibere : public TObjetSerialisable
{
    CV_CLASSE(TObjetEssaiAutoLibere, TObjetSerialisable)
    TObjetEssaiAutoLibere() : TObjetSerialisable(TLiberation::ALaDerniereReference) {}
};

class TAutreObjetEssai : public TObjetSerialisable
{
    CV_CLASSE(TAutreObjetEssai, TObjetSerialisable)
};

QByteArray EcrireValeur(const Ref<ISerialisateurParametre>& ASerialisateur, const void* AValeur, bool AContenuSeulement = false)
{
    TConteneurTenu tenu(ASerialisateur);
    ASerialisateur->CopierValeur(AValeur, tenu.Conteneur->FAdresseValeur, false);
    TMemoryStream flux;
    Ref<IBinaryFormatter> f = FormateurSur(&flux);
    ASerialisateur->SerialiserValeur(tenu.Conteneur, f.Get(), TFSTout::Format(), AContenuSeulement);
    return Contenu(flux);
}

void LireValeur(const Ref<ISerialisateurParametre>& ASerialisateur, const QByteArray& AOctets, void* AValeur)
{
    TConteneurTenu tenu(ASerialisateur);
    TMemoryStream flux;
    Remplir(flux, AOctets);
    Ref<IBinaryFormatter> f = FormateurSur(&flux);
    ASerialisateur->DeserialiserValeur(tenu.Conteneur, f.Get(), TFSTout::Format(), false);
    EXPECT_EQ(flux.Position(), flux.Size());
    ASerialisateur->CopierValeur(tenu.Conteneur->FAdresseValeur, AValeur, false);
}

// The serializer written as an object in a format and read back.
Ref<ISerialisateurParametre> Relire(const Ref<ISerialisateurParametre>& ASerialisateur, TypeClasseFormatSerialisation AFormat,
                                    QByteArray* AOctets = nullptr)
{
    TMemoryStream flux;
    Ref<IBinaryFormatter> f = FormateurSur(&flux);
    f->EcrireInterface(ASerialisateur.Get(), AFormat);
    if (AOctets)
        *AOctets = Contenu(flux);
    flux.SetPosition(0);
    Ref<ISerialisateurParametre> relu = Supports<ISerialisateurParametre>(f->LireInterface(AFormat));
    EXPECT_EQ(flux.Position(), flux.Size());
    return relu;
}

QString Classe(const Ref<ISerialisateurParametre>& ASerialisateur)
{
    return ASerialisateur ? ObjetDe(ASerialisateur)->ClassName() : QStringLiteral("nil");
}

class ParametresSerialisationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        DeclarerClassesEssai();
        TObjetSerialisable::DeclarerMetaInfoClasse<TObjetEssaiAutoLibere>();
        TObjetSerialisable::DeclarerMetaInfoClasse<TAutreObjetEssai>();
    }
};

// ---------------------------------------------------------------------------
// The kind chosen for a type and its stored numbers.

struct CasType
{
    const char* Nom;
    Ref<ISerialisateurParametre> (*Fabrique)();
    const char* Classe;
    Integer Taille;
    Integer Alignement;
    bool Gere;
    bool Flottant;
    Integer Emplacements;
};

TEST_F(ParametresSerialisationTest, LeSerialiseurDUnTypeEtSesNombresStockes)
{
    const std::vector<CasType> cas = {
        {"Integer", &SerialisateurPour<Integer>, "TSerialisateurParametreRaw", 4, 4, false, false, 1},
        {"Byte", &SerialisateurPour<Byte>, "TSerialisateurParametreRaw", 1, 1, false, false, 1},
        {"Word", &SerialisateurPour<Word>, "TSerialisateurParametreRaw", 2, 2, false, false, 1},
        {"Boolean", &SerialisateurPour<bool>, "TSerialisateurParametreRaw", 1, 1, false, false, 1},
        {"Char", &SerialisateurPour<QChar>, "TSerialisateurParametreRaw", 2, 2, false, false, 1},
        {"énumération", &SerialisateurPour<TypeEssaiCouleur>, "TSerialisateurParametreRaw", 1, 1, false, false, 1},
        {"Int64", &SerialisateurPour<Int64>, "TSerialisateurParametreRaw", 8, 8, false, false, 1},
        {"Double", &SerialisateurPour<double>, "TSerialisateurParametreFlottant", 8, 8, false, true, 1},
        {"Single", &SerialisateurPour<float>, "TSerialisateurParametreFlottant", 4, 4, false, true, 1},
        {"TDateTime", &SerialisateurPour<TDateTime>, "TSerialisateurParametreFlottant", 8, 8, false, true, 1},
        // Sets: the bytes of their base type's range, alignment 1.
        {"set of 3..10", &SerialisateurPour<TEnsembleIntervalle<3, 10>>, "TSerialisateurParametreRaw", 2, 1, false, false, 1},
        {"set of 0..255", &SerialisateurPour<TEnsembleIntervalle<0, 255>>, "TSerialisateurParametreRaw", 32, 1, false, false, 1},
        {"set of 0..20", &SerialisateurPour<TEnsembleIntervalle<0, 20>>, "TSerialisateurParametreRaw", 4, 1, false, false, 1},
        {"set of énumération", &SerialisateurPour<TEnsemble<TypeEssaiCouleur>>, "TSerialisateurParametreRaw", 1, 1, false, false, 1},
        {"TGUID", &SerialisateurPour<TGUID>, "TSerialisateurParametreRaw", 16, 4, false, false, 1},
        {"string", &SerialisateurPour<QString>, "TSerialisateurParametreString", 8, 8, true, false, 1},
        {"interface", &SerialisateurPour<Ref<IServiceEssai>>, "TSerialisateurParametreInterface", 8, 8, true, false, 1},
        {"objet", &SerialisateurPour<TObjetEssaiContenu*>, "TSerialisateurParametreObject", 8, 8, false, false, 1},
        {"tableau dynamique", &SerialisateurPour<QList<Integer>>, "TSerialisateurParametreTableauDynamique", 8, 8, true, false, 1},
        {"octets", &SerialisateurPour<QByteArray>, "TSerialisateurParametreTableauDynamique", 8, 8, true, false, 1},
        {"tableau fixe", &SerialisateurPour<std::array<Word, 3>>, "TSerialisateurParametreTableauTailleFixe", 6, 2, false, false, 1},
        {"tableau ouvert", &SerialisateurPour<TTableauOuvertDistant<double>>, "TSerialisateurParametreTableauOuvert", 16, 8, false, false, 2},
        // Byte at 0, Integer at 4, string at 8, three words at 16: 22 rounded to 8.
        {"record", &SerialisateurPour<TypeEssaiMixte>, "TSerialisateurParametreRecord", 24, 8, true, false, 1},
        {"record période", &SerialisateurPour<TypeEssaiPeriode>, "TSerialisateurParametreRecord", 24, 8, true, false, 1},
    };
    for (const CasType& c : cas) {
        SCOPED_TRACE(c.Nom);
        Ref<ISerialisateurParametre> s = c.Fabrique();
        ASSERT_TRUE(s);
        EXPECT_EQ(Classe(s), QString::fromLatin1(c.Classe));
        EXPECT_EQ(s->GetTaille(), c.Taille);
        EXPECT_EQ(s->GetAlignement(), c.Alignement);
        EXPECT_EQ(s->EstGere(), c.Gere);
        EXPECT_EQ(s->EstFlottant(), c.Flottant);
        EXPECT_EQ(s->GetNombreEmplacements(), c.Emplacements);
    }
}

TEST(ParametresSerialisation, TailleDUnRawSelonSaTailleUtile)
{
    const std::vector<std::array<Integer, 2>> cas = {{0, 1}, {1, 1}, {2, 2}, {3, 4}, {4, 4}, {5, 8}, {7, 8}, {8, 8}, {9, 9}, {12, 12}};
    for (const auto& [utile, taille] : cas) {
        Ref<ISerialisateurParametre> raw = NouveauRef<ISerialisateurParametre, TSerialisateurParametreRaw>(utile, -1);
        EXPECT_EQ(raw->GetTaille(), taille) << utile;
        EXPECT_EQ(raw->GetAlignement(), utile) << utile;
    }
    Ref<ISerialisateurParametre> aligne = NouveauRef<ISerialisateurParametre, TSerialisateurParametreRaw>(3, 1);
    EXPECT_EQ(aligne->GetAlignement(), 1);
}

TEST_F(ParametresSerialisationTest, UnRawDeTroisOctetsEnEcritTroisEtLaisseLeQuatriemeAZero)
{
    Ref<ISerialisateurParametre> raw = NouveauRef<ISerialisateurParametre, TSerialisateurParametreRaw>(3, -1);
    TConteneurTenu tenu(raw);
    auto* octets = static_cast<Byte*>(tenu.Conteneur->FAdresseValeur);
    std::memset(octets, 0xAA, 4);
    TMemoryStream flux;
    Ref<IBinaryFormatter> f = FormateurSur(&flux);
    raw->SerialiserValeur(tenu.Conteneur, f.Get(), TFSTout::Format(), false);
    EXPECT_EQ(Hex(Contenu(flux)), Hex("AA AA AA"));

    Remplir(flux, Octets("01 02 03"));
    raw->DeserialiserValeur(tenu.Conteneur, f.Get(), TFSTout::Format(), false);
    EXPECT_EQ(Hex(QByteArray(reinterpret_cast<const char*>(octets), 4)), Hex("01 02 03 00"));
}

// ---------------------------------------------------------------------------
// Values on the binary formatter.

TEST_F(ParametresSerialisationTest, LesValeursSimplesSuiventLaDispositionBinaire)
{
    {
        const Integer v = -2;
        EXPECT_EQ(Hex(EcrireValeur(SerialisateurPour<Integer>(), &v)), Hex("FE FF FF FF"));
    }
    {
        const double v = 1.5;
        EXPECT_EQ(Hex(EcrireValeur(SerialisateurPour<double>(), &v)), Hex("00 00 00 00 00 00 F8 3F"));
    }
    {
        const QString v = QStringLiteral("é");
        EXPECT_EQ(Hex(EcrireValeur(SerialisateurPour<QString>(), &v)), Hex("02 00 00 00 C3 A9"));
    }
    {
        const QList<Word> v{1, 2};
        EXPECT_EQ(Hex(EcrireValeur(SerialisateurPour<QList<Word>>(), &v)), Hex("02 00 00 00 01 00 02 00"));
    }
    {
        const std::array<Word, 3> v{7, 8, 9};
        EXPECT_EQ(Hex(EcrireValeur(SerialisateurPour<std::array<Word, 3>>(), &v)), Hex("07 00 08 00 09 00"));
    }
    {
        const QList<Integer> elements{5, 6};
        const TTableauOuvertDistant<Integer> v(elements);
        EXPECT_EQ(Hex(EcrireValeur(SerialisateurPour<TTableauOuvertDistant<Integer>>(), &v)), Hex("01 00 00 00 05 00 00 00 06 00 00 00"));
        const TTableauOuvertDistant<Integer> vide;
        EXPECT_EQ(Hex(EcrireValeur(SerialisateurPour<TTableauOuvertDistant<Integer>>(), &vide)), Hex("FF FF FF FF"));
    }
    {
        TypeEssaiMixte v;
        v.Octet = 1;
        v.Entier = 2;
        v.Texte = QStringLiteral("ab");
        v.Mots = {3, 4, 5};
        EXPECT_EQ(Hex(EcrireValeur(SerialisateurPour<TypeEssaiMixte>(), &v)),
                  Hex("01 02 00 00 00 02 00 00 00 61 62 03 00 04 00 05 00"));
    }
    {
        TObjetEssaiContenu* nil = nullptr;
        EXPECT_EQ(Hex(EcrireValeur(SerialisateurPour<TObjetEssaiContenu*>(), &nil)), Hex("03 00 00 00 4E 49 4C"));
        // Content only, nothing is written for no object.
        EXPECT_EQ(Hex(EcrireValeur(SerialisateurPour<TObjetEssaiContenu*>(), &nil, true)), "");
    }
}

TEST_F(ParametresSerialisationTest, AllerRetourDesValeursTypees)
{
    TypeEssaiMixte mixte;
    mixte.Octet = 200;
    mixte.Entier = -7;
    mixte.Texte = QStringLiteral("Été");
    mixte.Mots = {1, 65535, 3};
    Ref<ISerialisateurParametre> s = SerialisateurPour<TypeEssaiMixte>();
    TypeEssaiMixte relu;
    LireValeur(s, EcrireValeur(s, &mixte), &relu);
    EXPECT_EQ(relu.Octet, 200);
    EXPECT_EQ(relu.Entier, -7);
    EXPECT_EQ(relu.Texte, QStringLiteral("Été"));
    EXPECT_EQ(relu.Mots, mixte.Mots);

    const QList<QString> textes{QStringLiteral("un"), QString(), QStringLiteral("trois")};
    QList<QString> textesLus{QStringLiteral("ancien")};
    Ref<ISerialisateurParametre> st = SerialisateurPour<QList<QString>>();
    LireValeur(st, EcrireValeur(st, &textes), &textesLus);
    EXPECT_EQ(textesLus, textes);

    const QByteArray octets("\x00\x01\xFF", 3);
    QByteArray octetsLus;
    Ref<ISerialisateurParametre> so = SerialisateurPour<QByteArray>();
    LireValeur(so, EcrireValeur(so, &octets), &octetsLus);
    EXPECT_EQ(octetsLus, octets);

    const std::vector<TypeEssaiPeriode> periodes{{TDateTime(1.25), 2, QStringLiteral("a")}, {TDateTime(), 0, QString()}};
    std::vector<TypeEssaiPeriode> periodesLues;
    Ref<ISerialisateurParametre> sp = SerialisateurPour<std::vector<TypeEssaiPeriode>>();
    LireValeur(sp, EcrireValeur(sp, &periodes), &periodesLues);
    ASSERT_EQ(periodesLues.size(), 2u);
    EXPECT_EQ(periodesLues[0].Debut, TDateTime(1.25));
    EXPECT_EQ(periodesLues[0].Libelle, QStringLiteral("a"));
    EXPECT_EQ(periodesLues[1].Semaines, 0);
}

// ---------------------------------------------------------------------------
// Counts read from a stream.

TEST_F(ParametresSerialisationTest, UneLongueurDeTableauDynamiqueEstBorneeParLeFlux)
{
    Ref<ISerialisateurParametre> s = SerialisateurPour<QList<double>>();
    struct Cas
    {
        const char* Nom;
        QByteArray Octets;
        bool Refuse; // refused by the bound, before anything is allocated
    };
    // Ten 8-byte elements: 80 bytes, against 4 times the stream's size.
    const std::vector<Cas> cas = {
        {"flux de 16 octets", Octets("0A 00 00 00") + QByteArray(12, '\0'), true},
        {"flux de 20 octets", Octets("0A 00 00 00") + QByteArray(16, '\0'), false},
        {"longueur négative", Octets("FF FF FF FF") + QByteArray(16, '\0'), true},
        {"longueur immense", Octets("FF FF FF 7F") + QByteArray(16, '\0'), true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TConteneurTenu tenu(s);
        TMemoryStream flux;
        Remplir(flux, c.Octets);
        Ref<IBinaryFormatter> f = FormateurSur(&flux);
        try {
            s->DeserialiserValeur(tenu.Conteneur, f.Get(), TFSTout::Format(), false);
            FAIL() << "la lecture aurait dû échouer";
        } catch (const EReadError&) {
            // The bound let it through; the element reads ran out of stream.
            EXPECT_FALSE(c.Refuse);
        } catch (const Exception& e) {
            EXPECT_TRUE(c.Refuse);
            EXPECT_EQ(e.ClassName(), QStringLiteral("Exception"));
            EXPECT_EQ(e.Message(), QStringLiteral("Erreur de lecture du flux"));
        }
    }
}

TEST_F(ParametresSerialisationTest, UnDernierIndiceDeTableauOuvertEstBorneParLeFlux)
{
    Ref<ISerialisateurParametre> s = SerialisateurPour<TTableauOuvertDistant<Integer>>();
    for (const char* hex : {"FE FF FF FF", "FF FF FF 7F", "40 00 00 00"}) {
        TConteneurTenu tenu(s);
        TMemoryStream flux;
        Remplir(flux, Octets(hex));
        Ref<IBinaryFormatter> f = FormateurSur(&flux);
        EXPECT_THROW(s->DeserialiserValeur(tenu.Conteneur, f.Get(), TFSTout::Format(), false), Exception) << hex;
    }
    // An empty open array reads back empty, last index -1.
    TConteneurTenu tenu(s);
    TMemoryStream flux;
    Remplir(flux, Octets("FF FF FF FF"));
    Ref<IBinaryFormatter> f = FormateurSur(&flux);
    s->DeserialiserValeur(tenu.Conteneur, f.Get(), TFSTout::Format(), false);
    const auto& tableau = tenu.Valeur<TypeTableauOuvert>();
    EXPECT_EQ(tableau.DernierIndice, -1);
    EXPECT_EQ(static_cast<TConteneurParametreTableauOuvert*>(tenu.Conteneur)->FStockage->Nombre(), 0);
}

TEST(ParametresSerialisation, VerifierNombreLu)
{
    TMemoryStream flux;
    Remplir(flux, QByteArray(10, '\0'));
    flux.SetPosition(2);
    Ref<IBinaryFormatter> f = FormateurSur(&flux);
    EXPECT_NO_THROW(VerifierNombreLu(f.Get(), 0, 4));
    EXPECT_NO_THROW(VerifierNombreLu(f.Get(), 2, 4));
    EXPECT_THROW(VerifierNombreLu(f.Get(), 3, 4), EReadError);
    EXPECT_THROW(VerifierNombreLu(f.Get(), -1, 4), EReadError);
    EXPECT_THROW(VerifierNombreLu(f.Get(), Int64(1) << 62, 8), EReadError);
}

// ---------------------------------------------------------------------------
// Interfaces and objects.

TEST_F(ParametresSerialisationTest, UneInterfaceLueQuiNeRepondPasAuGuidDonneNil)
{
    Ref<ISerialisateurParametre> s = SerialisateurPour<Ref<IServiceEssai>>();
    TConteneurTenu tenu(s);
    // The container held a service before the read.
    tenu.Valeur<Ref<IServiceEssai>>() = NouveauRef<IServiceEssai, TServiceEssai>();

    TMemoryStream flux;
    Ref<IBinaryFormatter> f = FormateurSur(&flux);
    {
        Ref<IFSTout> autre = NouveauRef<IFSTout, TObjetEssaiAutoLibere>();
        f->EcrireInterface(autre.Get(), TFSTout::Format());
    }
    flux.SetPosition(0);
    s->DeserialiserValeur(tenu.Conteneur, f.Get(), TFSTout::Format(), false);
    EXPECT_FALSE(tenu.Valeur<Ref<IServiceEssai>>());
    EXPECT_EQ(flux.Position(), flux.Size());
}

TEST_F(ParametresSerialisationTest, UnObjetLuDUneAutreClasseEstRefuseEtLibere)
{
    auto* autre = Nouveau<TAutreObjetEssai>();
    TMemoryStream flux;
    Ref<IBinaryFormatter> f = FormateurSur(&flux);
    f->EcrireObjet(autre, TFSTout::Format());
    Liberer(autre);

    Ref<ISerialisateurParametre> s = SerialisateurPour<TObjetEssaiContenu*>();
    TConteneurTenu tenu(s);
    flux.SetPosition(0);
    EXPECT_THROW(s->DeserialiserValeur(tenu.Conteneur, f.Get(), TFSTout::Format(), false), EInvalidCast);
    EXPECT_EQ(tenu.Valeur<TObjetEssaiContenu*>(), nullptr);
}

TEST_F(ParametresSerialisationTest, CopierEtViderUnObjetNeLibereQueSurDemande)
{
    Ref<ISerialisateurParametre> s = SerialisateurPour<TObjetEssaiContenu*>();
    const int avant = TObjetEssaiContenu::Vivants();
    TObjetEssaiContenu* source = Nouveau<TObjetEssaiContenu>();
    TObjetEssaiContenu* destination = Nouveau<TObjetEssaiContenu>();
    TObjetEssaiContenu* copie = destination;
    s->CopierValeur(&source, &copie, false);
    EXPECT_EQ(copie, source);
    EXPECT_EQ(TObjetEssaiContenu::Vivants(), avant + 2);
    copie = destination;
    s->CopierValeur(&source, &copie, true); // frees what the destination held
    EXPECT_EQ(TObjetEssaiContenu::Vivants(), avant + 1);
    s->CopierValeur(&source, &copie, true); // the same object: nothing freed
    EXPECT_EQ(TObjetEssaiContenu::Vivants(), avant + 1);
    s->ViderValeur(&copie, true);
    EXPECT_EQ(copie, nullptr);
    EXPECT_EQ(TObjetEssaiContenu::Vivants(), avant);
}

TEST_F(ParametresSerialisationTest, UnTableauDObjetsNeLibereSesElementsQuAuDernierDetenteur)
{
    Ref<ISerialisateurParametre> s = SerialisateurPour<QList<TObjetEssaiContenu*>>();
    const int avant = TObjetEssaiContenu::Vivants();
    QList<TObjetEssaiContenu*> tableau{Nouveau<TObjetEssaiContenu>(), Nouveau<TObjetEssaiContenu>()};
    QList<TObjetEssaiContenu*> partage = tableau;
    const QList<TObjetEssaiContenu*> vide;
    s->ViderValeur(&partage, true); // another holder remains
    EXPECT_TRUE(partage.isEmpty());
    EXPECT_EQ(TObjetEssaiContenu::Vivants(), avant + 2);
    s->CopierValeur(&vide, &tableau, true); // the last holder: its elements go
    EXPECT_TRUE(tableau.isEmpty());
    EXPECT_EQ(TObjetEssaiContenu::Vivants(), avant);
}

// A record holding an object: what the record frees, it frees once.
struct TypeAvecObjet
{
    Integer Numero = 0;
    TObjetEssaiContenu* Objet = nullptr;
};

PTypeInfo InfoTypeAvecObjet()
{
    static PTypeInfo info = [] {
        auto* i = new TTypeInfo;
        i->Kind = tkRecord;
        i->Nom = QStringLiteral("TypeAvecObjet");
        i->TailleCpp = sizeof(TypeAvecObjet);
        i->Operations = cv_detail::OperationsDe<TypeAvecObjet>();
        i->Champs.push_back({"Numero", TypeInfo<Integer>(), offsetof(TypeAvecObjet, Numero), 0});
        i->Champs.push_back({"Objet", TObjetEssaiContenu::Classe()->TypeInfo(), offsetof(TypeAvecObjet, Objet), 0});
        CalculerDispositionDelphi(*i);
        return i;
    }();
    return info;
}

TEST_F(ParametresSerialisationTest, UnEnregistrementLibereSesObjetsUneSeuleFois)
{
    Ref<ISerialisateurParametre> s = SerialisateurDeType(InfoTypeAvecObjet());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetTaille(), 16);
    const int avant = TObjetEssaiContenu::Vivants();
    TypeAvecObjet valeur{4, Nouveau<TObjetEssaiContenu>(9, QStringLiteral("o"))};
    const QByteArray octets = EcrireValeur(s, &valeur);
    Liberer(valeur.Objet);
    {
        // The executing side reads the record (and a new object), then frees
        // its containers with what they own.
        TConteneurTenu tenu(s, true);
        TMemoryStream flux;
        Remplir(flux, octets);
        Ref<IBinaryFormatter> f = FormateurSur(&flux);
        s->DeserialiserValeur(tenu.Conteneur, f.Get(), TFSTout::Format(), false);
        const TypeAvecObjet& lu = tenu.Valeur<TypeAvecObjet>();
        EXPECT_EQ(lu.Numero, 4);
        ASSERT_NE(lu.Objet, nullptr);
        EXPECT_EQ(lu.Objet->Valeur, 9);
        EXPECT_EQ(TObjetEssaiContenu::Vivants(), avant + 1);
    }
    EXPECT_EQ(TObjetEssaiContenu::Vivants(), avant);
}

// ---------------------------------------------------------------------------
// Record layout.

PTypeInfo InfoOctetPuisEntier(bool AVariante, Integer AOffsetEntier, Integer ATaille)
{
    auto* i = new TTypeInfo;
    i->Kind = tkRecord;
    i->Nom = AVariante ? QStringLiteral("TypeVariante") : QStringLiteral("TypeOctetEntier");
    i->TailleCpp = std::size_t(ATaille);
    i->Champs.push_back({"Octet", TypeInfo<Byte>(), 0, 0});
    i->Champs.push_back({"Entier", TypeInfo<Integer>(), std::size_t(AOffsetEntier), AOffsetEntier});
    i->TailleDelphi = ATaille;
    return i;
}

TEST(ParametresSerialisation, LeCompactageDUnEnregistrementSeDetecteASesOffsets)
{
    struct Cas
    {
        Integer OffsetEntier;
        Integer TailleDeclaree;
        bool Compacte;
        Integer Taille;
        Integer Alignement;
    };
    const std::vector<Cas> cas = {
        {1, 5, true, 5, 1},
        {4, 8, false, 8, 4},
    };
    for (const Cas& c : cas) {
        std::unique_ptr<TTypeInfo> info(const_cast<TTypeInfo*>(InfoOctetPuisEntier(false, c.OffsetEntier, c.TailleDeclaree)));
        Ref<ISerialisateurParametre> s = SerialisateurDeType(info.get());
        auto* record = dynamic_cast<TSerialisateurParametreRecord*>(ObjetDe(s));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(bool(record->Compacte), c.Compacte) << c.OffsetEntier;
        EXPECT_EQ(s->GetTaille(), c.Taille);
        EXPECT_EQ(s->GetAlignement(), c.Alignement);
        EXPECT_EQ(record->Champs[1]->Offset, c.OffsetEntier);
    }
    // A packed record whose fields end on their alignment is decided by its size.
    struct TypeDeuxMots
    {
        Integer A;
        Byte B;
    };
    auto* info = new TTypeInfo;
    std::unique_ptr<TTypeInfo> garde(info);
    info->Kind = tkRecord;
    info->Champs.push_back({"A", TypeInfo<Integer>(), 0, 0});
    info->Champs.push_back({"B", TypeInfo<Byte>(), 4, 4});
    info->TailleCpp = sizeof(TypeDeuxMots);
    for (const auto& [taille, compacte] : {std::pair{5, true}, std::pair{8, false}}) {
        info->TailleDelphi = taille;
        Ref<ISerialisateurParametre> s = SerialisateurDeType(info);
        auto* record = dynamic_cast<TSerialisateurParametreRecord*>(ObjetDe(s));
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(bool(record->Compacte), compacte) << taille;
        EXPECT_EQ(record->Taille, taille);
    }
}

TEST(ParametresSerialisation, DesPartiesVariantesSuperposeesVoyagentEnOctets)
{
    std::unique_ptr<TTypeInfo> info(const_cast<TTypeInfo*>(InfoOctetPuisEntier(true, 0, 4)));
    Ref<ISerialisateurParametre> s = SerialisateurDeType(info.get());
    EXPECT_EQ(Classe(s), QStringLiteral("TSerialisateurParametreRaw"));
    EXPECT_EQ(s->GetTaille(), 4);
    EXPECT_EQ(s->GetAlignement(), 4);
}

// ---------------------------------------------------------------------------
// Serializers read back from a stream.

TEST_F(ParametresSerialisationTest, LesSerialiseursRelusGardentLeurGenreEtLeursNombres)
{
    struct Cas
    {
        const char* Nom;
        Ref<ISerialisateurParametre> Serialisateur;
    };
    const std::vector<Cas> cas = {
        {"raw", NouveauRef<ISerialisateurParametre, TSerialisateurParametreRaw>(3, 1)},
        {"flottant", SerialisateurPour<float>()},
        {"chaîne", SerialisateurPour<QString>()},
        {"interface", SerialisateurPour<Ref<IServiceEssai>>()},
        {"objet", SerialisateurPour<TObjetEssaiContenu*>()},
        {"record", SerialisateurPour<TypeEssaiPeriode>()},
        {"record avec tableau fixe", SerialisateurPour<TypeEssaiMixte>()},
        {"tableau dynamique", SerialisateurPour<QList<TypeEssaiPeriode>>()},
        {"tableau ouvert", SerialisateurPour<TTableauOuvertDistant<QString>>()},
        {"tableau fixe", SerialisateurPour<std::array<Word, 3>>()},
    };
    for (TypeClasseFormatSerialisation format : {static_cast<TypeClasseFormatSerialisation>(TFSTout::Format()),
                                                 static_cast<TypeClasseFormatSerialisation>(TFSSerialisationGeneriqueV1::Format())}) {
        for (const Cas& c : cas) {
            SCOPED_TRACE(std::string(c.Nom) + " " + format->ClassName().toStdString());
            QByteArray octets;
            Ref<ISerialisateurParametre> relu = Relire(c.Serialisateur, format, &octets);
            ASSERT_TRUE(relu);
            EXPECT_EQ(Classe(relu), Classe(c.Serialisateur));
            EXPECT_EQ(relu->EstGere(), c.Serialisateur->EstGere());
            EXPECT_EQ(relu->EstFlottant(), c.Serialisateur->EstFlottant());
            const bool v1 = format == TFSSerialisationGeneriqueV1::Format();
            // The generic form carries no alignment for raw values and no
            // element count for fixed-size arrays (nor, then, the size of a
            // record holding one).
            const QString nom = QString::fromLatin1(c.Nom);
            if (!(v1 && (nom == QStringLiteral("raw") || nom.contains(QStringLiteral("tableau fixe"))))) {
                EXPECT_EQ(relu->GetTaille(), c.Serialisateur->GetTaille());
                EXPECT_EQ(relu->GetAlignement(), c.Serialisateur->GetAlignement());
            }
            QByteArray octetsRelus;
            Relire(relu, format, &octetsRelus);
            if (v1 && nom == QStringLiteral("record avec tableau fixe")) {
                // The three words are lost: 1 + 4 + 8 rounded to 8.
                EXPECT_EQ(relu->GetTaille(), 16);
                continue;
            }
            EXPECT_EQ(Hex(octetsRelus), Hex(octets));
        }
    }
}

TEST_F(ParametresSerialisationTest, LaFormeEntiereDUnRawEtDUneInterface)
{
    QByteArray octets;
    Relire(NouveauRef<ISerialisateurParametre, TSerialisateurParametreRaw>(3, 1), TFSTout::Format(), &octets);
    EXPECT_EQ(Hex(octets), Hex("1A 00 00 00 54 53 45 52 49 41 4C 49 53 41 54 45 55 52 50 41 52 41 4D 45 54 52 45 52 41 57 "
                               "03 00 00 00 01 00 00 00"));
    Relire(SerialisateurPour<Ref<IServiceEssai>>(), TFSSerialisationGeneriqueV1::Format(), &octets);
    EXPECT_EQ(Hex(octets.right(16)), Hex(QByteArray(reinterpret_cast<const char*>(IServiceEssai::IID.Octets().data()), 16)));
}

TEST_F(ParametresSerialisationTest, UnSerialiseurReluTravailleSurSaPropreFormeDeValeur)
{
    // Written by the typed serializer, read and written again by the one
    // read back from a stream: the same bytes.
    struct Cas
    {
        const char* Nom;
        Ref<ISerialisateurParametre> Serialisateur;
        QByteArray Valeur;
    };
    TypeEssaiMixte mixte{9, -1, QStringLiteral("çà"), {1, 2, 3}};
    const QList<TypeEssaiPeriode> periodes{{TDateTime(2.5), 1, QStringLiteral("x")}, {TDateTime(3), 2, QStringLiteral("yz")}};
    const QList<QString> textes{QStringLiteral("a"), QStringLiteral("bé")};
    const TTableauOuvertDistant<QString> ouvert(textes);
    const std::array<Word, 3> mots{4, 5, 6};
    const std::vector<Cas> cas = {
        {"record", SerialisateurPour<TypeEssaiMixte>(), EcrireValeur(SerialisateurPour<TypeEssaiMixte>(), &mixte)},
        {"tableau de records", SerialisateurPour<QList<TypeEssaiPeriode>>(), EcrireValeur(SerialisateurPour<QList<TypeEssaiPeriode>>(), &periodes)},
        {"tableau ouvert", SerialisateurPour<TTableauOuvertDistant<QString>>(), EcrireValeur(SerialisateurPour<TTableauOuvertDistant<QString>>(), &ouvert)},
        {"tableau fixe", SerialisateurPour<std::array<Word, 3>>(), EcrireValeur(SerialisateurPour<std::array<Word, 3>>(), &mots)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Ref<ISerialisateurParametre> relu = Relire(c.Serialisateur, TFSTout::Format());
        ASSERT_TRUE(relu);
        TConteneurTenu tenu(relu);
        TMemoryStream flux;
        Remplir(flux, c.Valeur);
        Ref<IBinaryFormatter> f = FormateurSur(&flux);
        relu->DeserialiserValeur(tenu.Conteneur, f.Get(), TFSTout::Format(), false);
        EXPECT_EQ(flux.Position(), flux.Size());
        TMemoryStream sortie;
        Ref<IBinaryFormatter> g = FormateurSur(&sortie);
        relu->SerialiserValeur(tenu.Conteneur, g.Get(), TFSTout::Format(), false);
        EXPECT_EQ(Hex(Contenu(sortie)), Hex(c.Valeur));
    }
}

TEST_F(ParametresSerialisationTest, UnTableauFixeReluRefuseUnNombreDElementsHostile)
{
    QByteArray octets;
    Relire(SerialisateurPour<std::array<Word, 3>>(), TFSTout::Format(), &octets);
    for (const char* nombre : {"FF FF FF FF", "00 00 00 40"}) {
        QByteArray hostile = octets;
        hostile.replace(hostile.size() - 4, 4, Octets(nombre));
        TMemoryStream flux;
        Remplir(flux, hostile);
        Ref<IBinaryFormatter> f = FormateurSur(&flux);
        EXPECT_THROW(f->LireInterface(TFSTout::Format()), EReadError) << nombre;
    }
}

// Typed interfaces and dynamic arrays known by their type information alone
// (record fields) travel through the operations it carries, byte for byte
// as the serializers of their C++ type write them.
struct TypeEssaiAvecTableaux
{
    QList<Cardinal> Membres;
    Ref<IFSTout> Objet;
    std::vector<QString> Noms;
    QList<QList<Integer>> Grille;
    QByteArray Octets;
};
CV_ENREGISTREMENT(TypeEssaiAvecTableaux, Membres, Objet, Noms, Grille, Octets)

TEST_F(ParametresSerialisationTest, TableauxEtInterfacesTypeesConnusParLeurSeulType)
{
    struct Cas
    {
        const char* Nom;
        PTypeInfo Type;
        Ref<ISerialisateurParametre> (*ParCpp)();
        const void* Valeur;
    };
    const QList<Cardinal> membres{7, 2};
    const std::vector<QString> noms{QStringLiteral("a"), QStringLiteral("bé")};
    const QList<QList<Integer>> grille{{1}, {}, {-3, 4}};
    const QByteArray octets("\x00\xFF", 2);
    const std::vector<Cas> cas = {
        {"QList", TypeInfo<QList<Cardinal>>(), &SerialisateurPour<QList<Cardinal>>, &membres},
        {"std::vector", TypeInfo<std::vector<QString>>(), &SerialisateurPour<std::vector<QString>>, &noms},
        {"imbriqués", TypeInfo<QList<QList<Integer>>>(), &SerialisateurPour<QList<QList<Integer>>>, &grille},
        {"octets", TypeInfo<QByteArray>(), &SerialisateurPour<QByteArray>, &octets},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        Ref<ISerialisateurParametre> parType = SerialisateurDeType(c.Type);
        ASSERT_TRUE(parType);
        const QByteArray attendu = EcrireValeur(c.ParCpp(), c.Valeur);
        EXPECT_EQ(Hex(EcrireValeur(parType, c.Valeur)), Hex(attendu));
    }

    TypeEssaiAvecTableaux valeur;
    valeur.Membres = membres;
    valeur.Objet = NouveauRef<IFSTout, TObjetEssaiAutoLibere>();
    valeur.Noms = noms;
    valeur.Grille = grille;
    valeur.Octets = octets;
    Ref<ISerialisateurParametre> s = SerialisateurPour<TypeEssaiAvecTableaux>();
    ASSERT_TRUE(s);
    const QByteArray ecrit = EcrireValeur(s, &valeur);
    TypeEssaiAvecTableaux relu;
    relu.Membres = {99};
    LireValeur(s, ecrit, &relu);
    EXPECT_EQ(relu.Membres, membres);
    EXPECT_EQ(relu.Noms, noms);
    EXPECT_EQ(relu.Grille, grille);
    EXPECT_EQ(relu.Octets, octets);
    ASSERT_TRUE(relu.Objet);
    EXPECT_NE(relu.Objet, valeur.Objet) << "un nouvel objet, lu du flux";
    EXPECT_EQ(ObjetDe(relu.Objet)->ClassName(), QStringLiteral("TObjetEssaiAutoLibere"));
    // Written again, the value read gives the same bytes.
    EXPECT_EQ(Hex(EcrireValeur(s, &relu)), Hex(ecrit));

    // A nil interface and empty arrays.
    const TypeEssaiAvecTableaux vide;
    TypeEssaiAvecTableaux reluVide = relu;
    LireValeur(s, EcrireValeur(s, &vide), &reluVide);
    EXPECT_FALSE(reluVide.Objet);
    EXPECT_TRUE(reluVide.Membres.isEmpty());
    EXPECT_TRUE(reluVide.Grille.isEmpty());
    EXPECT_TRUE(reluVide.Octets.isEmpty());
    // The value read was not touched through a shared storage.
    EXPECT_EQ(relu.Membres, membres);
}

TEST_F(ParametresSerialisationTest, UneInterfaceSansOperationsEstDecriteMaisPasTransportee)
{
    // Information made without the C++ type of its values (no Ref<I> behind it).
    TTypeInfo info;
    info.Kind = tkInterface;
    info.Nom = QStringLiteral("IInconnue");
    info.Guid = GuidDe("{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}");
    Ref<ISerialisateurParametre> s = SerialisateurDeType(&info);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->GetTaille(), 8);
    TConteneurTenu tenu(s);
    TMemoryStream flux;
    Ref<IBinaryFormatter> f = FormateurSur(&flux);
    try {
        s->SerialiserValeur(tenu.Conteneur, f.Get(), TFSTout::Format(), false);
        FAIL();
    } catch (const EInvalidOpException& e) {
        EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Les valeurs de type ")));
    }
    // IInterface itself is carried.
    Ref<ISerialisateurParametre> base = SerialisateurDeType(IInterface::TypeInfoInterface());
    const Ref<IInterface> nil;
    EXPECT_EQ(Hex(EcrireValeur(base, &nil)), Hex("03 00 00 00 4E 49 4C"));
}

} // namespace
