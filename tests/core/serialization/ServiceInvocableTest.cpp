// Service descriptions: the call-frame layout computed from the stored
// sizes, the modes from the parameter flags, paths into parameters,
// couplings, and the full, generic and trace forms on a binary formatter.

#include "ServiceInvocableEssaiTest.h"

using namespace essai_services;

namespace {

struct TypeDeuxEntiers
{
    Integer A = 0;
    Integer B = 0;
};
CV_ENREGISTREMENT(TypeDeuxEntiers, A, B)

struct TypeTroisEntiers
{
    Integer A = 0;
    Integer B = 0;
    Integer C = 0;
};
CV_ENREGISTREMENT(TypeTroisEntiers, A, B, C)

struct IEssaiDisposition : virtual IInterface
{
    CV_INTERFACE(IEssaiDisposition, IInterface, "{0B8E1C2D-3E4F-4A5B-9C6D-7E8F90A1B2C3}")
    virtual Integer Fonction(Integer A) = 0;
    virtual void FlottantPuisEntier(double A, Integer B) = 0;
    virtual QString ChaineFlottantEntier(double A, Integer B) = 0;
    virtual void Cinq(Int64 A, Int64 B, Int64 C, Int64 D, Int64 E) = 0;
    virtual void Six(Int64 A, Int64 B, Int64 C, Int64 D, Int64 E, Int64 F) = 0;
    virtual void RecordHuit(const TypeDeuxEntiers& R) = 0;
    virtual void RecordDouze(const TypeTroisEntiers& R) = 0;
    virtual double Moyenne(float A, double B, Integer C, double D) = 0;
    virtual void TableauOuvert(TTableauOuvertDistant<double> A, double B) = 0;
    virtual void References(Integer& A, Sortie<QString> B, TObjetEssaiContenu* C) = 0;
};
CV_OPERATIONS(IEssaiDisposition,
              CV_OP(Fonction, "A"),
              CV_OP(FlottantPuisEntier, "A", "B"),
              CV_OP(ChaineFlottantEntier, "A", "B"),
              CV_OP(Cinq, "A", "B", "C", "D", "E"),
              CV_OP(Six, "A", "B", "C", "D", "E", "F"),
              CV_OP(RecordHuit, "R"),
              CV_OP(RecordDouze, "R"),
              CV_OP(Moyenne, "A", "B", "C", "D"),
              CV_OP(TableauOuvert, "A", "B"),
              CV_OP(References, "A", "B", "C"))

struct IEssaiChemins : virtual IInterface
{
    CV_INTERFACE(IEssaiChemins, IInterface, "{5C6D7E8F-9A0B-4C1D-8E2F-3A4B5C6D7E8F}")
    virtual void Planifier(const TypeEssaiPeriode& APeriode, const QList<TypeEssaiPeriode>& AListe, Integer ANombre) = 0;
};
CV_OPERATIONS(IEssaiChemins, CV_OP(Planifier, "periode", "Liste", "Nombre"))

// Modes as their stored byte: 1 in, 2 out, 4 by reference.
Byte Octet(const TypeModesParametre& AModes)
{
    return AModes.Octets()[0];
}

// "abc" -> its binary string form: the byte count, then the UTF-8 bytes.
std::string HexChaine(const QString& ATexte)
{
    const QByteArray utf8 = ATexte.toUtf8();
    const qint32 n = qint32(utf8.size());
    QByteArray octets(reinterpret_cast<const char*>(&n), 4);
    return Hex(octets + utf8);
}

std::string Joindre(std::initializer_list<std::string> AParties)
{
    std::string resultat;
    for (const std::string& p : AParties) {
        if (p.empty())
            continue;
        if (!resultat.empty())
            resultat += ' ';
        resultat += p;
    }
    return resultat;
}

QByteArray Ecrire(IFSTout* AObjet, TypeClasseFormatSerialisation AFormat)
{
    TMemoryStream flux;
    Ref<IBinaryFormatter> f = FormateurSur(&flux);
    AFormat->SerialiserInterface(AObjet, f.Get());
    return Contenu(flux);
}

void Lire(IFSTout* AObjet, TypeClasseFormatSerialisation AFormat, const QByteArray& AOctets)
{
    TMemoryStream flux;
    Remplir(flux, AOctets);
    Ref<IBinaryFormatter> f = FormateurSur(&flux);
    AFormat->DeserialiserInterface(AObjet, f.Get());
    EXPECT_EQ(flux.Position(), flux.Size()) << "tout le flux doit être lu";
}

class ServiceInvocableTest : public ::testing::Test
{
protected:
    void SetUp() override { DeclarerClassesEssai(); }
};

// ---------------------------------------------------------------------------
// The frame layout.

struct CasDisposition
{
    const char* Methode;
    std::vector<Integer> Offsets; // every entry, the result first
    std::vector<Byte> Modes;
    Integer TaillePile;
    Byte MasqueSse;
};

TEST_F(ServiceInvocableTest, CalculerDispositionDonneLesNombresDuCadreDeLAutreCote)
{
    const std::vector<CasDisposition> cas = {
        // A function of one Integer: the result in a register, {out}.
        {"Fonction", {0, 32}, {2, 1}, 32, 0},
        {"FlottantPuisEntier", {32, 40}, {1, 1}, 32, 2},
        // A managed result passes by reference and shifts the others by 8.
        {"ChaineFlottantEntier", {32, 40, 48}, {6, 1, 1}, 32, 4},
        {"Cinq", {32, 40, 48, 56, 64}, {1, 1, 1, 1, 1}, 48, 0},
        {"Six", {32, 40, 48, 56, 64, 72}, {1, 1, 1, 1, 1, 1}, 64, 0},
        // A constant record of register size travels by value...
        {"RecordHuit", {32}, {1}, 32, 0},
        // ...one of 12 bytes by reference.
        {"RecordDouze", {32}, {5}, 32, 0},
        // Floats among the first three register arguments after the
        // interface; the fourth is past the mask.
        {"Moyenne", {0, 32, 40, 48, 56}, {2, 1, 1, 1, 1}, 48, 6},
        // An open array takes two slots.
        {"TableauOuvert", {32, 48}, {1, 1}, 32, 8},
        // var, out, and an object passed by address.
        {"References", {32, 40, 48}, {7, 6, 3}, 32, 0},
    };
    Ref<IInfoServiceInvocable> service = CreerInfoServiceInvocable<IEssaiDisposition>();
    for (const CasDisposition& c : cas) {
        SCOPED_TRACE(c.Methode);
        TInfoMethodeServiceInvocable* methode = service->GetMethodeDeNom(QString::fromLatin1(c.Methode));
        ASSERT_NE(methode, nullptr);
        ASSERT_EQ(methode->GetNombreParametres(), Integer(c.Offsets.size()));
        for (Integer i = 0; i < methode->GetNombreParametres(); ++i) {
            EXPECT_EQ(methode->GetInfoParametre(i)->Offset, c.Offsets[std::size_t(i)]) << "entrée " << i;
            EXPECT_EQ(Octet(methode->GetInfoParametre(i)->Modes), c.Modes[std::size_t(i)]) << "entrée " << i;
        }
        EXPECT_EQ(methode->TaillePile, c.TaillePile);
        EXPECT_EQ(methode->MasqueSse, c.MasqueSse);
        EXPECT_EQ(methode->OffsetInterface, 24);
    }
}

TEST_F(ServiceInvocableTest, LeCadreDeCeProgrammeAUnEmplacementParArgumentEtLeResultatEnZero)
{
    Ref<IInfoServiceInvocable> service = CreerInfoServiceInvocable<IEssaiDisposition>();
    TInfoMethodeServiceInvocable* fonction = service->GetMethodeDeNom(QStringLiteral("Fonction"));
    EXPECT_EQ(fonction->NombreEmplacementsCadre(), 2);
    EXPECT_EQ(fonction->GetInfoParametre(0)->IndiceCadre, 0);
    EXPECT_EQ(fonction->GetInfoParametre(1)->IndiceCadre, 1);
    TInfoMethodeServiceInvocable* procedure = service->GetMethodeDeNom(QStringLiteral("FlottantPuisEntier"));
    EXPECT_EQ(procedure->NombreEmplacementsCadre(), 3);
    EXPECT_EQ(procedure->GetInfoParametre(0)->IndiceCadre, 1);
    EXPECT_EQ(procedure->GetInfoParametre(1)->IndiceCadre, 2);
}

TEST(ModesDeDrapeaux, LesModesDeclaresSuiventLesDrapeaux)
{
    using enum TypeDrapeauParametre;
    struct Cas
    {
        TypeDrapeauxParametre Drapeaux;
        bool Flottant;
        Byte Modes;
    };
    const std::vector<Cas> cas = {
        {{}, false, 1},
        {{pfAddress}, false, 3},
        {{pfVar}, false, 7},
        {{pfVar, pfArray}, false, 7},
        {{pfConst}, false, 5},
        {{pfConst}, true, 1},
        {{pfConst, pfArray}, false, 1},
        {{pfOut}, false, 6},
        {{pfReference}, false, 0},
        {{pfAddress, pfReference}, false, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(Octet(ModesDeDrapeaux(c.Drapeaux, c.Flottant)), c.Modes) << int(c.Drapeaux.Octets()[0]) << " " << c.Flottant;
}

// ---------------------------------------------------------------------------
// The description of an interface.

TEST_F(ServiceInvocableTest, LaDescriptionSuitLaListeDesOperations)
{
    Ref<IInfoServiceInvocable> service = CreerInfoServiceInvocable<IServiceEssaiEtendu>();
    EXPECT_EQ(service->GetNom(), QStringLiteral("IServiceEssaiEtendu"));
    EXPECT_EQ(service->GetGuid(), IServiceEssaiEtendu::IID);
    ASSERT_EQ(service->GetNombreMethodes(), 8);
    const QStringList noms{"QueryInterface", "_AddRef", "_Release", "Calculer", "Refuser", "Resumer", "Completer", "Doubler"};
    for (Integer i = 0; i < 8; ++i)
        EXPECT_EQ(service->GetMethode(i)->Nom, noms.at(i));
    EXPECT_EQ(service->GetMethode(0)->GetNombreParametres(), 0);
    EXPECT_THROW(service->GetMethode(8), EListError);
    EXPECT_THROW(service->GetMethode(-1), EListError);

    // Names are found without regard to case.
    EXPECT_EQ(service->GetMethodeDeNom(QStringLiteral("CALCULER")), service->GetMethode(3));
    EXPECT_EQ(service->GetMethodeDeNom(QStringLiteral("Inconnue")), nullptr);

    TInfoMethodeServiceInvocable* calculer = service->GetMethode(3);
    EXPECT_TRUE(calculer->AvecValeurRetour);
    QStringList parametres;
    for (Integer i = 0; i < calculer->GetNombreParametres(); ++i)
        parametres << calculer->GetInfoParametre(i)->Nom;
    EXPECT_EQ(parametres, (QStringList{"Result", "AEntree", "ATexte", "AMoyenne"}));
    EXPECT_FALSE(service->GetMethode(4)->AvecValeurRetour);
}

TEST_F(ServiceInvocableTest, SansParametreSortant)
{
    struct Cas
    {
        std::vector<Byte> Modes;
        bool SansEntreesSorties; // SansParametreSortant(false)
        bool Avec;               // SansParametreSortant(true)
    };
    const std::vector<Cas> cas = {
        {{}, true, true},
        {{1, 1}, true, true},
        {{3}, true, false},  // in and out: counted only when asked
        {{1, 6}, false, false},
        {{2}, false, false},
        {{7}, true, false},
    };
    for (const Cas& c : cas) {
        Ref<IInfoServiceInvocable> tenu = NouveauRef<IInfoServiceInvocable, TInfoServiceInvocable>();
        auto* service = static_cast<TInfoServiceInvocable*>(ObjetDe(tenu));
        service->DefinirNombreMethodes(4);
        TInfoMethodeServiceInvocable* methode = service->GetMethode(3);
        methode->CreerInfoParametres(Integer(c.Modes.size()));
        for (std::size_t i = 0; i < c.Modes.size(); ++i)
            methode->GetInfoParametre(Integer(i))->Modes.Octets()[0] = c.Modes[i];
        EXPECT_EQ(tenu->SansParametreSortant(false), c.SansEntreesSorties);
        EXPECT_EQ(tenu->SansParametreSortant(true), c.Avec);
    }
}

// ---------------------------------------------------------------------------
// Paths.

TEST_F(ServiceInvocableTest, UnCheminDesigneUnChampOuLesElements)
{
    Ref<IInfoServiceInvocable> service = CreerInfoServiceInvocable<IEssaiChemins>();
    TInfoMethodeServiceInvocable* methode = service->GetMethode(3);
    struct Cas
    {
        const char* Chemin;
        QStringList Entrees; // target first, then the enclosing entries
    };
    const std::vector<Cas> cas = {
        {"Periode.Debut", {"Debut", "periode"}},
        {"PERIODE.libelle", {"Libelle", "periode"}},
        {"periode", {"periode"}},
        {"Liste.Elements.Semaines", {"Semaines", "Elements", "Liste"}},
        {"liste.elements", {"Elements", "Liste"}},
        {"Inconnu", {}},
        {"periode.Inconnu", {}},
        {"Liste.Inconnu.Debut", {}},
    };
    for (const Cas& c : cas) {
        const TypeListeInfoParametresServiceInvocable liste = methode->GetListeInfoParametreDeNom(QString::fromLatin1(c.Chemin));
        QStringList noms;
        for (TInfoParametreServiceInvocable* info : liste.FInfoParametres)
            noms << info->Nom;
        EXPECT_EQ(noms, c.Entrees) << c.Chemin;
        EXPECT_FALSE(liste.FProprietaireInfoParametres);
    }
    // A path into a value that has no parts.
    EXPECT_THROW(methode->GetListeInfoParametreDeNom(QStringLiteral("Nombre.X")), EIntfCastError);
}

TEST_F(ServiceInvocableTest, DefinirSerialisateurParametreRemplaceLeSerialiseurDeLaCible)
{
    Ref<IInfoServiceInvocable> service = CreerInfoServiceInvocable<IEssaiChemins>();
    TInfoMethodeServiceInvocable* methode = service->GetMethode(3);
    Ref<ISerialisateurParametre> nouveau = NouveauRef<ISerialisateurParametre, TSerialisateurParametreRaw>(8, -1);
    methode->DefinirSerialisateurParametre(QStringLiteral("periode.Semaines"), nouveau);
    EXPECT_EQ(methode->GetInfoParametreDeNom(QStringLiteral("periode.semaines"))->Serialisateur, nouveau);
    try {
        methode->DefinirSerialisateurParametre(QStringLiteral("Absent"), nouveau);
        FAIL();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Paramètre inconnu : Absent"));
    }
}

// A serializer that takes a second parameter's entries.
class TSerialisateurCoupleEssai : public TSerialisateurParametreRaw, public virtual ISerialisateurAvecCouplage
{
    CV_CLASSE(TSerialisateurCoupleEssai, TSerialisateurParametreRaw)
    CV_INTERFACES(TSerialisateurCoupleEssai, ISerialisateurAvecCouplage)

    TSerialisateurCoupleEssai() : TSerialisateurParametreRaw(4, -1) {}

    void Coupler(const TypeListeInfoParametresServiceInvocable& AListeUtilise) override
    {
        for (TInfoParametreServiceInvocable* info : AListeUtilise.FInfoParametres)
            Couples << info->Nom;
    }
    QStringList Couples;
};

TEST_F(ServiceInvocableTest, CouplerParametresDonneLesEntreesUtiliseesEtSeRetrouveALaRelecture)
{
    TObjetSerialisable::DeclarerMetaInfoClasse<TSerialisateurCoupleEssai>();
    Ref<IInfoServiceInvocable> service = CreerInfoServiceInvocable<IEssaiChemins>();
    TInfoMethodeServiceInvocable* methode = service->GetMethode(3);
    auto* couple = Nouveau<TSerialisateurCoupleEssai>();
    methode->DefinirSerialisateurParametre(QStringLiteral("Nombre"), Ref<ISerialisateurParametre>(couple));
    methode->CouplerParametres(QStringLiteral("Nombre"), QStringLiteral("periode.Semaines"));
    EXPECT_EQ(couple->Couples, (QStringList{"Semaines", "periode"}));
    ASSERT_EQ(methode->InfoCouplages.size(), 1);
    EXPECT_EQ(methode->InfoCouplages[0].CheminParamUtilisateur, QStringLiteral("Nombre"));
    EXPECT_EQ(methode->InfoCouplages[0].CheminParamUtilise, QStringLiteral("periode.Semaines"));

    // Read back in full, the coupling is applied again by the reader.
    const QByteArray octets = Ecrire(methode, TFSTout::Format());
    auto* relue = Nouveau<TInfoMethodeServiceInvocable>();
    Lire(relue, TFSTout::Format(), octets);
    ASSERT_EQ(relue->InfoCouplages.size(), 1);
    auto* coupleRelu = dynamic_cast<TSerialisateurCoupleEssai*>(ObjetDe(relue->GetInfoParametreDeNom(QStringLiteral("Nombre"))->Serialisateur));
    ASSERT_NE(coupleRelu, nullptr);
    EXPECT_EQ(coupleRelu->Couples, (QStringList{"Semaines", "periode"}));
    EXPECT_EQ(Ecrire(relue, TFSTout::Format()), octets);
    Liberer(relue);

    // A serializer that takes no coupling.
    EXPECT_THROW(methode->CouplerParametres(QStringLiteral("periode"), QStringLiteral("Nombre")), EIntfCastError);
}

// ---------------------------------------------------------------------------
// Forms on a formatter.

TEST_F(ServiceInvocableTest, LaFormeV1DUneOperationSelonSaDisposition)
{
    Ref<IInfoServiceInvocable> service = CreerInfoServiceInvocable<IEssaiDisposition>();
    TInfoMethodeServiceInvocable* fonction = service->GetMethodeDeNom(QStringLiteral("Fonction"));
    const std::string raw = HexChaine(QStringLiteral("TSERIALISATEURPARAMETRERAW"));
    const std::string attendu = Joindre({
        HexChaine(QStringLiteral("Fonction")),
        "20 00 00 00",       // TaillePile 32
        "01",                // the result in a register
        "00 00 00 00",       // AutorisationsSpeciales
        "10 00 00 00",       // OffsetInterface - 8
        "02 00 00 00",       // two entries
        HexChaine(QStringLiteral("Result")), "00 00 00 00", "02", raw, "04 00 00 00", "00", "00",
        HexChaine(QStringLiteral("A")), "18 00 00 00", "01", raw, "04 00 00 00", "00", "00",
    });
    EXPECT_EQ(Hex(Ecrire(fonction, TFSSerialisationGeneriqueV1::Format())), attendu);
}

TEST_F(ServiceInvocableTest, LaFormeV1RelueRecalculeLaDisposition)
{
    Ref<IInfoServiceInvocable> service = CreerInfoServiceInvocable<IEssaiDisposition>();
    for (const char* nom : {"ChaineFlottantEntier", "Moyenne", "References", "TableauOuvert", "FlottantPuisEntier"}) {
        SCOPED_TRACE(nom);
        TInfoMethodeServiceInvocable* source = service->GetMethodeDeNom(QString::fromLatin1(nom));
        const Integer taillePile = source->TaillePile;
        const Byte masque = source->MasqueSse;
        // Numbers sent by the other side are not trusted.
        source->TaillePile = 999;
        const QByteArray octets = Ecrire(source, TFSSerialisationGeneriqueV1::Format());
        source->TaillePile = taillePile;

        auto* relue = Nouveau<TInfoMethodeServiceInvocable>();
        Lire(relue, TFSSerialisationGeneriqueV1::Format(), octets);
        EXPECT_EQ(relue->TaillePile, taillePile);
        EXPECT_EQ(relue->MasqueSse, masque);
        EXPECT_EQ(bool(relue->AvecValeurRetour), bool(source->AvecValeurRetour));
        ASSERT_EQ(relue->GetNombreParametres(), source->GetNombreParametres());
        for (Integer i = 0; i < source->GetNombreParametres(); ++i) {
            EXPECT_EQ(relue->GetInfoParametre(i)->Offset, source->GetInfoParametre(i)->Offset);
            EXPECT_EQ(Octet(relue->GetInfoParametre(i)->Modes), Octet(source->GetInfoParametre(i)->Modes));
            EXPECT_EQ(ObjetDe(relue->GetInfoParametre(i)->Serialisateur)->ClassName(),
                      ObjetDe(source->GetInfoParametre(i)->Serialisateur)->ClassName());
        }
        Liberer(relue);
    }
}

TEST_F(ServiceInvocableTest, UnServiceReluSeRecritALIdentique)
{
    auto relire = [](const QByteArray& AOctets, TypeClasseFormatSerialisation AFormat) {
        Ref<IInfoServiceInvocable> relu = NouveauRef<IInfoServiceInvocable, TInfoServiceInvocable>();
        Lire(static_cast<TInfoServiceInvocable*>(ObjetDe(relu)), AFormat, AOctets);
        return relu;
    };
    auto ecrire = [](const Ref<IInfoServiceInvocable>& AService, TypeClasseFormatSerialisation AFormat) {
        return Ecrire(static_cast<TInfoServiceInvocable*>(ObjetDe(AService)), AFormat);
    };
    for (TypeClasseFormatSerialisation format : {static_cast<TypeClasseFormatSerialisation>(TFSTout::Format()),
                                                 static_cast<TypeClasseFormatSerialisation>(TFSSerialisationGeneriqueV1::Format())}) {
        SCOPED_TRACE(format->ClassName().toStdString());
        Ref<IInfoServiceInvocable> service = CreerInfoServiceInvocable<IServiceEssai>();
        const QByteArray octets = ecrire(service, format);
        Ref<IInfoServiceInvocable> relu = relire(octets, format);
        EXPECT_EQ(relu->GetGuid(), IServiceEssai::IID);
        EXPECT_EQ(relu->GetNom(), QStringLiteral("IServiceEssai"));
        ASSERT_EQ(relu->GetNombreMethodes(), service->GetNombreMethodes());
        for (Integer i = 3; i < service->GetNombreMethodes(); ++i) {
            EXPECT_EQ(relu->GetMethode(i)->TaillePile, service->GetMethode(i)->TaillePile);
            for (Integer k = 0; k < service->GetMethode(i)->GetNombreParametres(); ++k) {
                EXPECT_EQ(relu->GetMethode(i)->GetInfoParametre(k)->Offset, service->GetMethode(i)->GetInfoParametre(k)->Offset);
                EXPECT_EQ(Octet(relu->GetMethode(i)->GetInfoParametre(k)->Modes), Octet(service->GetMethode(i)->GetInfoParametre(k)->Modes));
            }
        }
        const QByteArray octetsRelus = ecrire(relu, format);
        if (format == TFSTout::Format()) {
            EXPECT_EQ(octetsRelus, octets);
        } else {
            // The generic form sends the writer's frame numbers, which the
            // reader computes again for every operation (those of IInterface
            // included): from the first reading on, the form is stable.
            EXPECT_EQ(ecrire(relire(octetsRelus, format), format), octetsRelus);
        }
    }
}

TEST_F(ServiceInvocableTest, UnNombreHostileEstRefuseAvantToutDimensionnement)
{
    const std::string guid = "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00";
    struct Cas
    {
        const char* Nom;
        std::string Octets;
    };
    const std::vector<Cas> cas = {
        {"opérations négatives", Joindre({guid, HexChaine("S"), "FF FF FF FF"})},
        {"opérations innombrables", Joindre({guid, HexChaine("S"), "FF FF FF 7F"})},
        // Two operations announced, room for one name only.
        {"opérations au-delà du flux", Joindre({guid, HexChaine("S"), "03 00 00 00", "00 00 00 00", "00 00 00 00"})},
        {"paramètres innombrables", Joindre({guid, HexChaine("S"), "01 00 00 00", HexChaine("M"), "00", "00 00 00 00", "FF FF FF 7F"})},
        {"couplages innombrables",
         Joindre({guid, HexChaine("S"), "01 00 00 00", HexChaine("M"), "00", "00 00 00 00", "00 00 00 00", "FF FF FF 7F"})},
    };
    for (const Cas& c : cas) {
        Ref<IInfoServiceInvocable> relu = NouveauRef<IInfoServiceInvocable, TInfoServiceInvocable>();
        TMemoryStream flux;
        Remplir(flux, Octets(c.Octets.c_str()));
        Ref<IBinaryFormatter> f = FormateurSur(&flux);
        EXPECT_THROW(TFSTout::Format()->DeserialiserInterface(static_cast<TInfoServiceInvocable*>(ObjetDe(relu)), f.Get()), EReadError)
            << c.Nom;
    }
}

TEST_F(ServiceInvocableTest, LaFormeDeTraceDUnParametre)
{
    Ref<IInfoServiceInvocable> service = CreerInfoServiceInvocable<IEssaiDisposition>();
    TInfoParametreServiceInvocable* a = service->GetMethodeDeNom(QStringLiteral("Fonction"))->GetInfoParametre(1);
    TMemoryStream flux;
    Ref<IBinaryFormatter> f = FormateurSur(&flux);
    TFSPourTrace::Format()->SerialiserInterface(a, f.Get());
    // Elements take no room in the binary form; each mode is an enumeration
    // value written through the type-driven writer (4 bytes).
    const std::string attendu = Joindre({
        HexChaine(QStringLiteral("TInfoParametreServiceInvocable")),
        HexChaine(QStringLiteral("A")),
        "20 00 00 00",
        "00 00 00 00",  // ModesAPriori: mpEntrant
        "00 00 00 00",  // Modes: mpEntrant
        HexChaine(QStringLiteral("TSerialisateurParametreRaw")), "04 00 00 00", "04 00 00 00", "04 00 00 00",
        "00", "00",
    });
    EXPECT_EQ(Hex(Contenu(flux)), attendu);
    // Traces are never read back.
    TMemoryStream relu;
    Remplir(relu, Contenu(flux));
    Ref<IBinaryFormatter> g = FormateurSur(&relu);
    TFSPourTrace::Format()->DeserialiserInterface(a, g.Get());
    EXPECT_EQ(relu.Position(), 0);
}

} // namespace
