#include "core/serialization/ObjetSerialisable.h"

#include "FormateurOutilsTest.h"

#include "core/serialization/FormateurBinaire.h"

#include "compat/nls/Encodages.h"
#include "compat/rtl/Classes.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;
using essai_formateur::Contenu;
using essai_formateur::Hex;
using essai_formateur::Remplir;

namespace {

// Records the objects freed, by a name each one is given.
QStringList& Liberes()
{
    static QStringList liste;
    return liste;
}

class TPointEssai : public TObjetSerialisable
{
    CV_CLASSE(TPointEssai, TObjetSerialisable)

    ~TPointEssai() override
    {
        if (!Etiquette.isEmpty())
            Liberes() << Etiquette;
    }

    void Serialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        inherited::Serialiser(AFormateur, AFormat);
        AFormateur->EcrireEntier(X);
        AFormateur->EcrireString(Nom);
    }
    void Deserialiser(IFormatter* AFormateur, TypeClasseFormatSerialisation AFormat) override
    {
        inherited::Deserialiser(AFormateur, AFormat);
        AFormateur->LireEntier(X);
        AFormateur->LireString(Nom);
    }

    Integer X = 0;
    QString Nom;
    QString Etiquette;
};

// Overrides nothing: travels as its class identity alone.
class TMuetEssai : public TObjetSerialisable
{
    CV_CLASSE(TMuetEssai, TObjetSerialisable)
};

// Always frees itself at its last release, whatever the instanciator was
// asked; the object its constructor makes keeps its own flag.
class TAutonomeEssai : public TObjetSerialisable
{
    CV_CLASSE(TAutonomeEssai, TObjetSerialisable)

    TAutonomeEssai() : TObjetSerialisable(TLiberation::ALaDerniereReference), Interne(Nouveau<TPointEssai>()) {}
    ~TAutonomeEssai() override
    {
        Liberes() << u"autonome"_s;
        Liberer(Interne);
    }
    TPointEssai* Interne;
};

// Takes the flag it is asked for; makes a second object in its constructor.
class TConteneurEssai : public TObjetSerialisable
{
    CV_CLASSE(TConteneurEssai, TObjetSerialisable)

    TConteneurEssai() : Interne(Nouveau<TPointEssai>()) {}
    ~TConteneurEssai() override
    {
        Liberes() << u"conteneur"_s;
        Liberer(Interne);
    }
    TPointEssai* Interne;
};

// Never declared by anyone in this process.
class TJamaisDeclareEssai : public TObjetSerialisable
{
    CV_CLASSE(TJamaisDeclareEssai, TObjetSerialisable)
};

// Declares an instanciator of its own before anyone asks.
class TAvecInstanciateurEssai : public TObjetSerialisable
{
    CV_CLASSE(TAvecInstanciateurEssai, TObjetSerialisable)
    Integer Origine = 0;
};

class TInstanciateurPropre : public TCustomInstanciateur
{
    CV_CLASSE(TInstanciateurPropre, TCustomInstanciateur)
    using TCustomInstanciateur::TCustomInstanciateur;
    TObject* CreerInstance() override
    {
        auto* o = Nouveau<TAvecInstanciateurEssai>();
        o->Origine = 7;
        return o;
    }
};

// A class whose instanciators are declared by a declaration of its own,
// inherited by its descendant.
class TDeclarationPropreEssai : public TObjetSerialisable
{
    CV_CLASSE(TDeclarationPropreEssai, TObjetSerialisable)
};
class TDeclarationPropreFilleEssai : public TDeclarationPropreEssai
{
    CV_CLASSE(TDeclarationPropreFilleEssai, TDeclarationPropreEssai)
};

QStringList gClassesDeclarees;

void DeclarationPropre(TClass AClasse, const Ref<IMetaInfoClasse>& AMetaInfoClasse)
{
    gClassesDeclarees << AClasse->Nom;
    AMetaInfoClasse->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurObjetSerialisable>(AClasse));
}

// A binary formatter over a memory stream of the test.
class TObjetsSurFlux : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FFlux = Nouveau<TMemoryStream>();
        FFormateur = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), FFlux, false);
        Liberes().clear();
    }
    void TearDown() override
    {
        FFormateur = nullptr;
        Liberer(FFlux);
    }
    void Relire()
    {
        FFlux->SetPosition(0);
    }

    TMemoryStream* FFlux = nullptr;
    Ref<IFormatter> FFormateur;
};

template <class I>
IInterface* Identite(const Ref<IMetaInfoClasse>& meta)
{
    return Supports<I>(meta).Identite();
}

TEST_F(TObjetsSurFlux, IdentiteEtContenuEnBinaire)
{
    TPointEssai* point = Nouveau<TPointEssai>();
    point->X = 1;
    point->Nom = u"\u00E9"_s;
    FFormateur->EcrireObjet(point, TFSTout::Format());
    Liberer(point);
    // The meta-information name (the class name in upper case), then the
    // content exactly as Serialiser wrote it.
    EXPECT_EQ(Hex(Contenu(*FFlux)), Hex("0B 00 00 00 54 50 4F 49 4E 54 45 53 53 41 49"
                                        " 01 00 00 00"
                                        " 02 00 00 00 C3 A9"));

    Relire();
    TObject* lu = FFormateur->LireObjet(TFSTout::Format());
    ASSERT_TRUE(Est<TPointEssai>(lu));
    auto* relu = static_cast<TPointEssai*>(lu);
    EXPECT_EQ(relu->X, 1);
    EXPECT_EQ(relu->Nom, u"\u00E9"_s);
    EXPECT_FALSE(relu->AutoLiberation()) << "LireObjet remet l'objet à l'appelant";
    EXPECT_EQ(relu->CompteReferences(), 0);
    EXPECT_EQ(FFlux->Position(), FFlux->Size());
    Liberer(lu);
}

TEST_F(TObjetsSurFlux, ObjetSansContenuPropre)
{
    auto* muet = Nouveau<TMuetEssai>();
    FFormateur->EcrireObjet(muet, TFSTout::Format());
    Liberer(muet);
    EXPECT_EQ(Hex(Contenu(*FFlux)), Hex("0A 00 00 00 54 4D 55 45 54 45 53 53 41 49"));
    Relire();
    Ref<IInterface> relu = FFormateur->LireInterface(TFSTout::Format());
    EXPECT_TRUE(Est<TMuetEssai>(ObjetDe(relu)));
    EXPECT_EQ(FFlux->Position(), FFlux->Size());
}

// Who frees an object read is the reader's choice, whatever the class does
// when made directly: read by interface, the object goes with its last
// reference; read as an object, it is the caller's. A self-freeing object
// cannot be handed to a caller: it is refused, and gone.
TEST_F(TObjetsSurFlux, LaLectureDecideQuiLibereLObjetLu)
{
    struct TCas
    {
        const char* Nom;
        TObjetSerialisable* (*Creer)();
        bool ParInterface;
        QString Libere;
        bool Refuse = false;
    };
    const TCas cas[] = {
        {"freed by its owner, read by interface", []() -> TObjetSerialisable* { return Nouveau<TConteneurEssai>(); }, true, u"conteneur"_s},
        {"self-freeing, read by interface", []() -> TObjetSerialisable* { return Nouveau<TAutonomeEssai>(); }, true, u"autonome"_s},
        {"freed by its owner, read as an object", []() -> TObjetSerialisable* { return Nouveau<TConteneurEssai>(); }, false, u"conteneur"_s},
        {"self-freeing, read as an object", []() -> TObjetSerialisable* { return Nouveau<TAutonomeEssai>(); }, false, u"autonome"_s, true},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        FFlux->SetSize(0);
        {
            TObjetSerialisable* ecrit = c.Creer();
            const Ref<IInterface> tenu(ecrit); // a self-freeing object goes with it
            FFormateur->EcrireObjet(ecrit, TFSTout::Format());
            if (!ecrit->AutoLiberation())
                Liberer(ecrit);
        }
        Relire();
        Liberes().clear();
        if (c.ParInterface) {
            Ref<IInterface> lu = FFormateur->LireInterface(TFSTout::Format());
            auto* objet = dynamic_cast<TObjetSerialisable*>(ObjetDe(lu));
            ASSERT_NE(objet, nullptr);
            EXPECT_TRUE(objet->AutoLiberation());
            EXPECT_EQ(objet->CompteReferences(), 1);
            EXPECT_TRUE(Liberes().isEmpty());
            lu = nullptr;
        } else if (c.Refuse) {
            EXPECT_THROW(FFormateur->LireObjet(TFSTout::Format()), EReadError);
        } else {
            auto* objet = dynamic_cast<TObjetSerialisable*>(FFormateur->LireObjet(TFSTout::Format()));
            ASSERT_NE(objet, nullptr);
            EXPECT_FALSE(objet->AutoLiberation());
            EXPECT_EQ(objet->CompteReferences(), 0);
            EXPECT_TRUE(Liberes().isEmpty());
            Liberer(objet);
        }
        EXPECT_EQ(Liberes(), QStringList({c.Libere}));
    }
}

TEST_F(TObjetsSurFlux, PremiereEcritureDeclareLaClasse)
{
    const Ref<IMetaInfoClasse> avant = TSingletonMetaInfo::GetMetaInfoClasse(TMuetEssai::Classe());
    auto* objet = Nouveau<TMuetEssai>();
    FFormateur->EcrireObjet(objet, TFSTout::Format());
    const Ref<IMetaInfoClasse> meta = objet->GetMetaInfoClasse();
    EXPECT_EQ(meta, avant);
    EXPECT_EQ(meta->GetNom(), u"TMUETESSAI"_s);
    IInterface* instanciateur = Identite<IInstanciateur>(meta);
    IInterface* instanciateurObjet = Identite<IInstanciateurObjetSerialisable>(meta);
    ASSERT_NE(instanciateur, nullptr);
    ASSERT_NE(instanciateurObjet, nullptr);

    // A second write adds nothing.
    FFormateur->EcrireObjet(objet, TFSTout::Format());
    EXPECT_EQ(Identite<IInstanciateur>(meta), instanciateur);
    EXPECT_EQ(Identite<IInstanciateurObjetSerialisable>(meta), instanciateurObjet);
    EXPECT_EQ(TObjetSerialisable::DeclarerMetaInfoClasse<TMuetEssai>(), meta);
    Liberer(objet);
}

TEST_F(TObjetsSurFlux, ClasseJamaisDeclareeALaLecture)
{
    FFormateur->EcrireString(u"TJAMAISDECLAREESSAI"_s);
    Relire();
    try {
        FFormateur->LireObjet(TFSTout::Format());
        ADD_FAILURE() << "la lecture aurait dû échouer";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), u"Les méta-informations de nom \"TJAMAISDECLAREESSAI\" sont incomplètes ou manquantes."_s);
    }
    // The failed lookup declared nothing.
    EXPECT_FALSE(TSingletonMetaInfo::GetMetaInfoParNom(u"TJamaisDeclareEssai"_s));
}

TEST_F(TObjetsSurFlux, InstanciateurDejaDeclareParLaClasse)
{
    const Ref<IMetaInfoClasse> meta = TSingletonMetaInfo::GetMetaInfoClasse(TAvecInstanciateurEssai::Classe());
    meta->AjouterExtension(IInstanciateur::IID, Nouveau<TInstanciateurPropre>(TAvecInstanciateurEssai::Classe()));
    IInterface* propre = Identite<IInstanciateur>(meta);

    EXPECT_EQ(TObjetSerialisable::DeclarerMetaInfoClasse<TAvecInstanciateurEssai>(), meta);
    EXPECT_EQ(Identite<IInstanciateur>(meta), propre) << "l'instanciateur de la classe reste";
    EXPECT_EQ(Identite<IInstanciateurObjetSerialisable>(meta), nullptr) << "DeclarerInstanciateurs n'a pas été appelé";

    auto* objet = Nouveau<TAvecInstanciateurEssai>();
    FFormateur->EcrireObjet(objet, TFSTout::Format());
    Liberer(objet);
    Relire();
    TObject* lu = FFormateur->LireObjet(TFSTout::Format());
    ASSERT_TRUE(Est<TAvecInstanciateurEssai>(lu));
    EXPECT_EQ(static_cast<TAvecInstanciateurEssai*>(lu)->Origine, 7);
    Liberer(lu);
}

// ---------------------------------------------------------------------------
// The virtual constructor's flag.

TEST(InstanciateurObjetSerialisable, DrapeauDeLiberationAutomatique)
{
    struct Cas
    {
        const char* Nom;
        TClass Classe;
        bool ParInstanciateurObjet; // else through IInstanciateur
        bool Demande;
        bool Attendu;
    };
    const std::vector<Cas> cas = {
        {"IInstanciateur : faux", TPointEssai::Classe(), false, false, false},
        {"InstancierObjetSerialisable(true)", TPointEssai::Classe(), true, true, true},
        {"InstancierObjetSerialisable(false)", TPointEssai::Classe(), true, false, false},
        {"classe qui impose vrai, par IInstanciateur", TAutonomeEssai::Classe(), false, false, true},
        {"classe qui impose vrai, demandé faux", TAutonomeEssai::Classe(), true, false, true},
    };
    for (const Cas& c : cas) {
        const Ref<IMetaInfoClasse> meta = TObjetSerialisable::DeclarerMetaInfoClasse(c.Classe);
        TObject* objet = c.ParInstanciateurObjet
                             ? Supports<IInstanciateurObjetSerialisable>(meta)->InstancierObjetSerialisable(c.Demande)
                             : Supports<IInstanciateur>(meta)->CreerInstance();
        ASSERT_NE(objet, nullptr) << c.Nom;
        EXPECT_EQ(objet->ClassType(), c.Classe) << c.Nom;
        auto* serialisable = static_cast<TObjetSerialisable*>(objet);
        EXPECT_EQ(serialisable->AutoLiberation(), c.Attendu) << c.Nom;
        EXPECT_EQ(serialisable->CompteReferences(), 0) << c.Nom;
        if (!c.Attendu)
            Liberer(objet);
        else
            Ref<IInterface>(static_cast<IFSTout*>(serialisable)) = nullptr; // first and last reference
    }
}

TEST(InstanciateurObjetSerialisable, LiberationALaDerniereReference)
{
    Liberes().clear();
    const Ref<IMetaInfoClasse> meta = TObjetSerialisable::DeclarerMetaInfoClasse<TPointEssai>();
    auto* point = static_cast<TPointEssai*>(Supports<IInstanciateurObjetSerialisable>(meta)->InstancierObjetSerialisable(true));
    point->Etiquette = u"point"_s;
    {
        Ref<IFSTout> a(point);
        Ref<IAvecMetaInfoClasse> b = Supports<IAvecMetaInfoClasse>(a);
        a = nullptr;
        EXPECT_TRUE(Liberes().isEmpty());
    }
    EXPECT_EQ(Liberes(), QStringList({u"point"_s}));
}

TEST(InstanciateurObjetSerialisable, LeDrapeauNeVaQuAuPremierObjet)
{
    // The object the constructor makes is not the one asked for.
    const Ref<IMetaInfoClasse> meta = TObjetSerialisable::DeclarerMetaInfoClasse<TConteneurEssai>();
    auto* conteneur = static_cast<TConteneurEssai*>(Supports<IInstanciateurObjetSerialisable>(meta)->InstancierObjetSerialisable(true));
    EXPECT_TRUE(conteneur->AutoLiberation());
    EXPECT_FALSE(conteneur->Interne->AutoLiberation());

    const Ref<IMetaInfoClasse> metaAutonome = TObjetSerialisable::DeclarerMetaInfoClasse<TAutonomeEssai>();
    auto* autonome = static_cast<TAutonomeEssai*>(Supports<IInstanciateurObjetSerialisable>(metaAutonome)->InstancierObjetSerialisable(true));
    EXPECT_FALSE(autonome->Interne->AutoLiberation()) << "un constructeur qui impose son drapeau consomme la demande";
    Liberes().clear();
    Ref<IInterface>(static_cast<IFSTout*>(autonome)) = nullptr;
    Ref<IInterface>(static_cast<IFSTout*>(conteneur)) = nullptr;
    EXPECT_EQ(Liberes(), QStringList({u"autonome"_s, u"conteneur"_s}));

    // Made directly: false, and no request left over.
    auto* direct = Nouveau<TConteneurEssai>();
    EXPECT_FALSE(direct->AutoLiberation());
    Liberer(direct);
}

TEST(InstanciateurObjetSerialisable, ClasseSansFabrique)
{
    EXPECT_EQ(TObjetSerialisable::Creer(nullptr, false), nullptr);
    EXPECT_EQ(TObjetSerialisable::Creer(TObject::Classe(), false), nullptr) << "pas un objet sérialisable";
}

TEST(InstanciateurObjetSerialisable, DeclarationPropreHeritee)
{
    TObjetSerialisable::RedefinirDeclarerInstanciateurs(TDeclarationPropreEssai::Classe(), &DeclarationPropre);
    gClassesDeclarees.clear();
    const Ref<IMetaInfoClasse> fille = TObjetSerialisable::DeclarerMetaInfoClasse<TDeclarationPropreFilleEssai>();
    TObjetSerialisable::DeclarerMetaInfoClasse<TDeclarationPropreFilleEssai>();
    EXPECT_EQ(gClassesDeclarees, QStringList({u"TDeclarationPropreFilleEssai"_s})) << "une fois, pour la classe demandée";
    EXPECT_TRUE(Supports<IInstanciateur>(fille));
    EXPECT_FALSE(Supports<IInstanciateurObjetSerialisable>(fille));
    TObjetSerialisable::RedefinirDeclarerInstanciateurs(TDeclarationPropreEssai::Classe(), nullptr);
}

TEST(InstanciateurObjetSerialisable, MetaInfoDeLInterface)
{
    const Ref<IMetaInfo> meta = TSingletonMetaInfo::GetMetaInfoParNom(u"IInstanciateurObjetSerialisable"_s);
    ASSERT_TRUE(meta);
    EXPECT_EQ(Supports<ICacheGuid>(meta)->GetGuid(), IInstanciateurObjetSerialisable::IID);
}

} // namespace
