// Formats, the formatter base (objects and classes by their meta-information
// name, stream ownership, object elements) and the serialization context.

#include "FormateurOutilsTest.h"

#include "core/serialization/ContexteSerialisation.h"

using namespace essai_formateur;

namespace {

// ---------------------------------------------------------------------------
// Formats: which interface of an object serves, and which format it receives.

class TEssaiFormats : public TObjetInterfacable,
                      public virtual IFSTout,
                      public virtual IFSPourTrace,
                      public virtual IFSSerialisationGeneriqueV1,
                      public virtual IFSSerialisationGeneriqueV1SousParametre,
                      public virtual IFSElements
{
    CV_CLASSE(TEssaiFormats, TObjetInterfacable)

    // The interfaces this object answers, among the five.
    explicit TEssaiFormats(QStringList interfaces)
        : TObjetInterfacable(TLiberation::ParLeProprietaire), FInterfaces(std::move(interfaces))
    {
    }

    void Serialiser(IFormatter*, TypeClasseFormatSerialisation f) override { Noter("Serialiser", f); }
    void Deserialiser(IFormatter*, TypeClasseFormatSerialisation f) override { Noter("Deserialiser", f); }
    void SerialiserPourTrace(IFormatter*, TypeClasseFormatSerialisation f) override { Noter("SerialiserPourTrace", f); }
    void SerialiserGeneriqueV1(IFormatter*, TypeClasseFormatSerialisation f) override { Noter("SerialiserGeneriqueV1", f); }
    void DeserialiserGeneriqueV1(IFormatter*, TypeClasseFormatSerialisation f) override { Noter("DeserialiserGeneriqueV1", f); }
    void SerialiserSousParametre(IFormatter*, TypeClasseFormatSerialisation f) override { Noter("SerialiserSousParametre", f); }
    void DeserialiserSousParametre(IFormatter*, TypeClasseFormatSerialisation f) override { Noter("DeserialiserSousParametre", f); }
    void SerialiserElements(IFormatter*, TypeClasseFormatSerialisation f) override { Noter("SerialiserElements", f); }
    void DeserialiserElements(IFormatter*, TypeClasseFormatSerialisation f) override { Noter("DeserialiserElements", f); }

    QStringList Appels;

protected:
    bool ChercherInterface(const TGUID& iid, void** obj) override
    {
        const struct
        {
            const char* Nom;
            TGUID Iid;
            void* Pointeur;
        } table[] = {
            {"IFSTout", IFSTout::IID, static_cast<IFSTout*>(this)},
            {"IFSPourTrace", IFSPourTrace::IID, static_cast<IFSPourTrace*>(this)},
            {"IFSSerialisationGeneriqueV1", IFSSerialisationGeneriqueV1::IID, static_cast<IFSSerialisationGeneriqueV1*>(this)},
            {"IFSSerialisationGeneriqueV1SousParametre", IFSSerialisationGeneriqueV1SousParametre::IID,
             static_cast<IFSSerialisationGeneriqueV1SousParametre*>(this)},
            {"IFSElements", IFSElements::IID, static_cast<IFSElements*>(this)},
        };
        for (const auto& e : table)
            if (iid == e.Iid && FInterfaces.contains(QString::fromLatin1(e.Nom))) {
                _AddRef();
                *obj = e.Pointeur;
                return true;
            }
        return TObjetInterfacable::ChercherInterface(iid, obj);
    }

private:
    void Noter(const char* operation, TypeClasseFormatSerialisation f)
    {
        Appels << QString::fromLatin1(operation) + QStringLiteral(" ") + NomFormat(f);
    }
    QStringList FInterfaces;
};

struct CasFormat
{
    const char* Nom;
    QStringList Interfaces;
    TypeClasseFormatSerialisation Format;
    QStringList AttenduEcriture;
    QStringList AttenduLecture;
};

TEST(Formats, ChaqueFormatChoisitSonInterfaceEtTransmetLeFormatDemande)
{
    const QStringList tout{QStringLiteral("IFSTout")};
    const QStringList v1EtSous{QStringLiteral("IFSTout"), QStringLiteral("IFSSerialisationGeneriqueV1"),
                               QStringLiteral("IFSSerialisationGeneriqueV1SousParametre")};
    const std::vector<CasFormat> cas = {
        {"trace d'un objet IFSTout seul: écrit en entier, jamais relu", tout, TFSPourTrace::Format(),
         {"Serialiser TFSPourTrace"}, {}},
        {"trace d'un objet qui a IFSPourTrace", {QStringLiteral("IFSTout"), QStringLiteral("IFSPourTrace")}, TFSPourTrace::Format(),
         {"SerialiserPourTrace TFSPourTrace"}, {}},
        {"sous-paramètre préféré au V1", v1EtSous, TFSSerialisationGeneriqueV1SousParametre::Format(),
         {"SerialiserSousParametre TFSSerialisationGeneriqueV1SousParametre"},
         {"DeserialiserSousParametre TFSSerialisationGeneriqueV1SousParametre"}},
        {"V1 demandé: forme V1", v1EtSous, TFSSerialisationGeneriqueV1::Format(), {"SerialiserGeneriqueV1 TFSSerialisationGeneriqueV1"},
         {"DeserialiserGeneriqueV1 TFSSerialisationGeneriqueV1"}},
        {"sous-paramètre retombant sur IFSTout garde le format demandé", tout, TFSSerialisationGeneriqueV1SousParametre::Format(),
         {"Serialiser TFSSerialisationGeneriqueV1SousParametre"}, {"Deserialiser TFSSerialisationGeneriqueV1SousParametre"}},
        {"sous-paramètre retombant sur V1", {QStringLiteral("IFSSerialisationGeneriqueV1")}, TFSSerialisationGeneriqueV1SousParametre::Format(),
         {"SerialiserGeneriqueV1 TFSSerialisationGeneriqueV1SousParametre"},
         {"DeserialiserGeneriqueV1 TFSSerialisationGeneriqueV1SousParametre"}},
        {"éléments", {QStringLiteral("IFSTout"), QStringLiteral("IFSElements")}, TFSElements::Format(),
         {"SerialiserElements TFSElements"}, {"DeserialiserElements TFSElements"}},
        {"éléments retombant sur IFSTout", tout, TFSElements::Format(), {"Serialiser TFSElements"}, {"Deserialiser TFSElements"}},
        {"aucune interface de la chaîne: rien", {QStringLiteral("IFSElements")}, TFSSerialisationGeneriqueV1::Format(), {}, {}},
        {"TFSTout sans IFSTout: rien", {QStringLiteral("IFSPourTrace")}, TFSTout::Format(), {}, {}},
    };
    Ref<IFormatter> formateur = NouveauRef<IFormatter, TBinaryFormatter>();
    for (const CasFormat& c : cas) {
        SCOPED_TRACE(c.Nom);
        auto* objet = Nouveau<TEssaiFormats>(c.Interfaces);
        c.Format->Serialiser(objet, formateur.Get());
        EXPECT_EQ(objet->Appels, c.AttenduEcriture);
        objet->Appels.clear();
        c.Format->Deserialiser(objet, formateur.Get());
        EXPECT_EQ(objet->Appels, c.AttenduLecture);
        Liberer(objet);
    }
}

TEST(Formats, ObjetSansIInterfaceIgnore)
{
    Ref<IFormatter> formateur = NouveauRef<IFormatter, TBinaryFormatter>();
    TMemoryStream sansInterface;
    TFSTout::Format()->Serialiser(&sansInterface, formateur.Get());
    TFSTout::Format()->Deserialiser(&sansInterface, formateur.Get());
    TFSTout::Format()->Serialiser(nullptr, formateur.Get());
    EXPECT_EQ(formateur->GetFlux()->Size(), 0);
}

TEST(Formats, ClassesDesFormats)
{
    EXPECT_EQ(TFSTout::Format(), TFSTout::Format());
    EXPECT_TRUE(TFSSerialisationGeneriqueV1SousParametre::Format()->InheritsFrom(TFSTout::Classe()));
    EXPECT_FALSE(TFSElements::Format()->InheritsFrom(TFSPourTrace::Classe()));
    EXPECT_EQ(TFSElements::Format()->ClassType()->Parent, TFSTout::Classe());
    // Formats are used by class reference only: the class cannot make one.
    EXPECT_EQ(TFSTout::Classe()->Creer(), nullptr);
}

TEST(Formats, InterfacesDeclareesAuDemarrage)
{
    const struct
    {
        const char* Nom;
        TGUID Iid;
    } cas[] = {
        {"IFSTout", IFSTout::IID},
        {"IFSPourTrace", IFSPourTrace::IID},
        {"IFSSerialisationGeneriqueV1", IFSSerialisationGeneriqueV1::IID},
        {"IFSSerialisationGeneriqueV1SousParametre", IFSSerialisationGeneriqueV1SousParametre::IID},
        {"IFSElements", IFSElements::IID},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.Nom);
        Ref<IMetaInfo> info = TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(c.Nom));
        ASSERT_TRUE(info);
        EXPECT_EQ(info->GetNom(), QString::fromLatin1(c.Nom));
        EXPECT_EQ(info.Interroger<ICacheGuid>()->GetGuid(), c.Iid);
    }
}

// ---------------------------------------------------------------------------
// Objects and classes through the formatter.

class FormateurObjets : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TEssaiObjetFormateur::Declarer(TEssaiObjetFormateur::Classe());
        Journal().clear();
    }

    TMemoryStream Flux;
};

TEST_F(FormateurObjets, ObjetParSonNomPuisSonContenu)
{
    // "TESSAIOBJETFORMATEUR" (20 bytes), then the content; the sized
    // formatter puts no block around the object, only the size of its Integer.
    const struct
    {
        bool AvecTaille;
        const char* Attendu;
    } cas[] = {
        {false, "14 00 00 00 54 45 53 53 41 49 4F 42 4A 45 54 46 4F 52 4D 41 54 45 55 52 0D 0C 0B 0A"},
        {true, "14 00 00 00 54 45 53 53 41 49 4F 42 4A 45 54 46 4F 52 4D 41 54 45 55 52 04 00 00 00 0D 0C 0B 0A"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.AvecTaille);
        Journal().clear();
        TMemoryStream flux;
        Ref<IFormatter> f = c.AvecTaille ? NouveauRef<IFormatter, TBinaryFormatterWithSize>(TEncoding::UTF8(), &flux)
                                         : NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
        auto* objet = Nouveau<TEssaiObjetFormateur>();
        objet->Valeur = 0x0A0B0C0D;
        f->EcrireObjet(objet, TFSElements::Format());
        Liberer(objet);
        EXPECT_EQ(Hex(Contenu(flux)), Hex(c.Attendu));

        flux.SetPosition(0);
        TObject* lu = f->LireObjet(TFSElements::Format());
        ASSERT_TRUE(Est<TEssaiObjetFormateur>(lu));
        EXPECT_EQ(static_cast<TEssaiObjetFormateur*>(lu)->Valeur, 0x0A0B0C0D);
        EXPECT_EQ(Journal(), QStringList({QStringLiteral("Serialiser TFSElements"), QStringLiteral("Deserialiser TFSElements")}));
        Liberer(lu);
    }
}

TEST_F(FormateurObjets, NilNAppelleAucuneLecture)
{
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &Flux);
    f->EcrireInterface(nullptr, TFSTout::Format());
    EXPECT_EQ(Hex(Contenu(Flux)), Hex("03 00 00 00 4E 49 4C"));
    Flux.SetPosition(0);
    EXPECT_FALSE(f->LireInterface(TFSTout::Format()));
    EXPECT_TRUE(Journal().isEmpty());
}

TEST_F(FormateurObjets, ContenuIlliseLibereLeNouvelObjet)
{
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &Flux);
    auto* objet = Nouveau<TEssaiObjetFormateur>();
    objet->Valeur = TEssaiObjetFormateur::EchecLecture;
    f->EcrireObjet(objet, TFSTout::Format());
    f->EcrireObjet(objet, TFSTout::Format());
    Liberer(objet);
    const int vivants = TEssaiObjetFormateur::Vivants();

    Flux.SetPosition(0);
    EXPECT_THROW(f->LireObjet(TFSTout::Format()), EConvertError);
    EXPECT_EQ(TEssaiObjetFormateur::Vivants(), vivants);
    EXPECT_THROW(f->LireInterface(TFSTout::Format()), EConvertError);
    EXPECT_EQ(TEssaiObjetFormateur::Vivants(), vivants);
}

// Failures of the object and class operations, with their messages.
TEST_F(FormateurObjets, Refus)
{
    struct Cas
    {
        const char* Nom;
        std::function<void(IFormatter*)> Action;
        const char* Message;
    };
    const auto nom = [](const char* texte) {
        return [texte](IFormatter* f) {
            f->EcrireString(QString::fromUtf8(texte));
            f->GetFlux()->SetPosition(0);
        };
    };
    const std::vector<Cas> cas = {
        {"nom inconnu",
         [nom](IFormatter* f) {
             nom("TClasseQuePersonneNaDeclaree")(f);
             f->LireObjet(TFSTout::Format());
         },
         "Les méta-informations de nom \"TClasseQuePersonneNaDeclaree\" sont incomplètes ou manquantes."},
        {"classe lue d'un nom qui n'est pas celui d'une classe",
         [nom](IFormatter* f) {
             nom("IFSTout")(f);
             TClass c = nullptr;
             f->LireClasse(c);
         },
         "Le type IFSTout n'est pas une classe"},
        {"méta-information sans instanciateur",
         [nom](IFormatter* f) {
             nom("IFSElements")(f);
             f->LireInterface(TFSTout::Format());
         },
         "Pas d'instanciateur pour les méta-informations de nom IFSElements"},
        {"objet sans IInterface", [](IFormatter* f) { TMemoryStream m; f->EcrireObjet(&m, TFSTout::Format()); },
         "La classe TMemoryStream n'implémente pas IInterface"},
        {"interface sans IAvecMetaInfoClasse",
         [](IFormatter* f) {
             Ref<IContexteSerialisation> c = NouveauRef<IContexteSerialisation, TContexteSerialisation>();
             f->EcrireInterface(c.Get(), TFSTout::Format());
         },
         "L'interface ne supporte pas IAvecMetaInfoClasse"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TMemoryStream flux;
        Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
        try {
            c.Action(f.Get());
            ADD_FAILURE() << "exception attendue";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), QString::fromUtf8(c.Message));
        }
    }
    // A name read from the stream never creates a registry entry.
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(QStringLiteral("TClasseQuePersonneNaDeclaree")));
}

class TEssaiNonInterfacable : public TObject
{
    CV_CLASSE(TEssaiNonInterfacable, TObject)
    TEssaiNonInterfacable() { ++Vivants; }
    ~TEssaiNonInterfacable() override { --Vivants; }
    static inline int Vivants = 0;
};

TEST_F(FormateurObjets, InstanceNonInterfacableRefuseeEtLiberee)
{
    TEssaiObjetFormateur::Declarer(TEssaiNonInterfacable::Classe());
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &Flux);
    f->EcrireString(QStringLiteral("TEssaiNonInterfacable"));
    Flux.SetPosition(0);
    try {
        f->LireObjet(TFSTout::Format());
        ADD_FAILURE();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("On ne sait desérialiser que des objets interfaçables"));
    }
    EXPECT_EQ(TEssaiNonInterfacable::Vivants, 0);
}

// A binary formatter that records the structures it is asked to open.
class TFormateurElements : public TBinaryFormatter
{
    CV_CLASSE(TFormateurElements, TBinaryFormatter)

    TFormateurElements(TStream* flux, bool sansElements) : TBinaryFormatter(TEncoding::UTF8(), flux)
    {
        FSansElementsObjet = sansElements;
    }
    Integer DebutEcritureStructure(const QString& ANom) override
    {
        Elements << QStringLiteral("<") + ANom;
        return 0;
    }
    Integer FinEcritureStructure() override
    {
        Elements << QStringLiteral(">");
        return 0;
    }
    Integer DebutLectureStructure(const QString& ANom) override
    {
        Elements << QStringLiteral("<") + ANom;
        return 0;
    }
    Integer FinLectureStructure() override
    {
        Elements << QStringLiteral(">");
        return 0;
    }
    QStringList Elements;
};

TEST_F(FormateurObjets, ElementsAutourDesObjets)
{
    auto* objet = Nouveau<TEssaiObjetFormateur>();
    for (bool sansElements : {false, true}) {
        SCOPED_TRACE(sansElements);
        TMemoryStream flux;
        Ref<IFormatter> f = NouveauRef<IFormatter, TFormateurElements>(&flux, sansElements);
        auto* formateur = static_cast<TFormateurElements*>(ObjetDe(f));
        f->EcrireObjet(objet, TFSTout::Format());
        f->EcrireObjet(nullptr, TFSTout::Format());
        f->EcrireClasse(TEssaiObjetFormateur::Classe());
        const QStringList attendu = sansElements ? QStringList()
                                                 : QStringList{"<Objet", "<NomMetaInfo", ">", ">", "<Objet", "<NomMetaInfo", ">",
                                                               ">", "<NomMetaInfo", ">"};
        EXPECT_EQ(formateur->Elements, attendu);
        // The bytes are the same either way: the binary layout has no elements.
        EXPECT_EQ(Hex(Contenu(flux)).substr(0, 11), Hex("14 00 00 00"));
        formateur->Elements.clear();
        flux.SetPosition(0);
        Liberer(f->LireObjet(TFSTout::Format()));
        const QStringList attenduLecture = sansElements ? QStringList() : QStringList{"<Objet", "<NomMetaInfo", ">", ">"};
        EXPECT_EQ(formateur->Elements, attenduLecture);
    }
    Liberer(objet);
}

// ---------------------------------------------------------------------------
// The formatter's own stream.

TEST(FormateurFlux, FluxPropreOuDeLAppelant)
{
    {
        Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), nullptr, false);
        EXPECT_TRUE(Est<TMemoryStream>(f->GetFlux()));
        EXPECT_TRUE(static_cast<TCustomFormateur*>(ObjetDe(f))->ProprietaireFlux());
        f->EcrireLongInt(1);
        EXPECT_EQ(f->GetFlux()->Size(), 4);
    }
    bool detruit = false;
    auto* flux = Nouveau<TFluxOctetsEssai>();
    flux->Detruit = &detruit;
    {
        Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, false);
        EXPECT_EQ(f->GetFlux(), flux);
    }
    EXPECT_FALSE(detruit) << "le flux de l'appelant lui reste";
    {
        Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), flux, true);
    }
    EXPECT_TRUE(detruit) << "un flux confié est libéré avec le formateur";
}

TEST(FormateurFlux, EtatInitial)
{
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8());
    EXPECT_TRUE(f->GetLeverExceptions());
    EXPECT_FALSE(f->GetContexte());
    EXPECT_EQ(f->GetEncodage(), TEncoding::UTF8());
    EXPECT_NE(f->GetMethodesParametrees(), nullptr);
    Ref<IContexteSerialisation> contexte = NouveauRef<IContexteSerialisation, TContexteSerialisation>();
    f->SetContexte(contexte);
    EXPECT_EQ(f->GetContexte(), contexte);
    // The sized formatter writes objects without elements.
    Ref<IFormatter> avecTaille = NouveauRef<IFormatter, TBinaryFormatterWithSize>();
    EXPECT_TRUE(static_cast<TCustomFormateur*>(ObjetDe(avecTaille))->SansElementsObjet());
    EXPECT_FALSE(static_cast<TCustomFormateur*>(ObjetDe(f))->SansElementsObjet());
}

// Strings follow the formatter's encoding.
TEST(FormateurFlux, EncodageDesChaines)
{
    TMemoryStream flux;
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    f->SetEncodage(TEncoding::Unicode());
    EXPECT_EQ(f->EcrireString(QStringLiteral("é")), 6);
    EXPECT_EQ(Hex(Contenu(flux)), Hex("02 00 00 00 E9 00"));
    flux.SetPosition(0);
    QString lu;
    f->LireString(lu);
    EXPECT_EQ(lu, QStringLiteral("é"));
}

// ---------------------------------------------------------------------------
// The serialization context.

TEST(ContexteSerialisation, DeuxEspacesDeCles)
{
    Ref<IContexteSerialisation> contexte = NouveauRef<IContexteSerialisation, TContexteSerialisation>();
    TMemoryStream objet;
    contexte->SetObjet(QStringLiteral("BaseXi"), &objet);
    EXPECT_EQ(contexte->GetObjet(QStringLiteral("BaseXi")), &objet);
    try {
        contexte->GetInterfaceNommee(QStringLiteral("BaseXi"));
        ADD_FAILURE();
    } catch (const EListError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Elément introuvable"));
    }
    EXPECT_THROW(contexte->GetObjet(QStringLiteral("NetBase")), EListError);

    // nil removes the key; storing again brings it back.
    contexte->SetObjet(QStringLiteral("BaseXi"), nullptr);
    EXPECT_THROW(contexte->GetObjet(QStringLiteral("BaseXi")), EListError);
    contexte->SetObjet(QStringLiteral("BaseXi"), &objet);
    EXPECT_EQ(contexte->GetObjet(QStringLiteral("BaseXi")), &objet);
}

TEST(ContexteSerialisation, InterfacesCompteesEtJetonDeLogin)
{
    auto* jeton = Nouveau<TContexteSerialisation>();
    Ref<IInterface> refJeton(static_cast<IContexteSerialisation*>(jeton));
    {
        Ref<IContexteSerialisation> contexte = NouveauRef<IContexteSerialisation, TContexteSerialisation>(refJeton);
        EXPECT_EQ(contexte->GetInterfaceNommee(QStringLiteral("MemoJetonLogin")), refJeton);
        EXPECT_EQ(jeton->CompteReferences(), 2);
        contexte->SetInterfaceNommee(QStringLiteral("MemoJetonLogin"), nullptr);
        EXPECT_EQ(jeton->CompteReferences(), 1);
        EXPECT_THROW(contexte->GetInterfaceNommee(QStringLiteral("MemoJetonLogin")), EListError);
        contexte->SetInterfaceNommee(QStringLiteral("Autre"), refJeton);
        EXPECT_EQ(jeton->CompteReferences(), 2);
    }
    EXPECT_EQ(jeton->CompteReferences(), 1) << "le contexte libéré rend ses références";

    Ref<IContexteSerialisation> sansJeton = NouveauRef<IContexteSerialisation, TContexteSerialisation>();
    EXPECT_THROW(sansJeton->GetInterfaceNommee(QStringLiteral("MemoJetonLogin")), EListError);
}

} // namespace
