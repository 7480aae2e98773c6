#include "core/results/ExceptionSerialisable.h"
#include "core/results/ExceptionsServices.h"
#include "core/results/ResultatBase.h"

#include "OutilsResultats.h"

#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>

using namespace essai_resultats;

namespace {

// A typed table class for the fields that carry one.
class TXiEssaiException : public TObject
{
    CV_CLASSE(TXiEssaiException, TObject)
};

// What the other side of the link sees: the exception raised on one side is
// written as the executing side does, read back and raised again.
[[noreturn]] void TraverserLeLien(const std::function<void()>& lever)
{
    QByteArray octets;
    try {
        lever();
    } catch (const std::exception& e) {
        octets = Ecrire([&](IFormatter* f) { EcrireException(f, e); });
    }
    Lire(octets, [](IFormatter* f) {
        Exception* e = LireException(f);
        if (!e)
            throw std::logic_error("aucune exception lue");
        LeverException(e);
        return 0;
    });
    throw std::logic_error("rien n'a été levé");
}

template <class E>
E Lever(const QString& message)
{
    return E(message);
}

struct TCasFamille
{
    const char* Nom;
    std::function<void()> LeverCote;          // raises on the executing side
    QString ClasseAttendue;
    QString MessageAttendu;
    std::function<void(const Exception&)> VerifierChamps;
};

TEST(ExceptionSerialisable, ChaqueFamilleRevientAvecSaClasseSonMessageEtSesChamps)
{
    TypeNumerosCycles cycles;
    cycles.Inclure(1).Inclure(9).Inclure(62);

    const std::vector<TCasFamille> cas = {
        {"base", [] { throw EExceptionSerialisable(QStringLiteral("refus")); }, "EExceptionSerialisable", "refus", {}},
        {"avec titre",
         [] {
             EExceptionSerialisableAvecTitre e(QStringLiteral("corps"));
             e.FTitre = QStringLiteral("Titre é");
             throw e;
         },
         "EExceptionSerialisableAvecTitre", "corps",
         [](const Exception& e) { EXPECT_EQ(dynamic_cast<const EExceptionSerialisableAvecTitre&>(e).FTitre, QStringLiteral("Titre é")); }},
        {"rendue", [] { throw EExceptionRendueSerialisable(QStringLiteral("m"), QStringLiteral("EAutre")); }, "EExceptionRendueSerialisable", "m",
         [](const Exception& e) { EXPECT_EQ(dynamic_cast<const EExceptionRendueSerialisable&>(e).FNomClasseExceptionOrigine, QStringLiteral("EAutre")); }},
        {"argument invalide", [] { throw EArgumentInvalide(QStringLiteral("a")); }, "EArgumentInvalide", "a", {}},
        {"contenu avec référence invalide",
         [] {
             EContenuArticleAvecRefInvalide e(QStringLiteral("c"));
             e.ClasseXi = TXiEssaiException::Classe();
             throw e;
         },
         "EContenuArticleAvecRefInvalide", "c",
         [](const Exception& e) { EXPECT_EQ(dynamic_cast<const EContenuArticleAvecRefInvalide&>(e).ClasseXi, TXiEssaiException::Classe()); }},
        {"référence invalide",
         [] {
             EReferenceInvalide e(QStringLiteral("r"));
             e.ClasseXi = TXiEssaiException::Classe();
             e.Numero = 4000000000u;
             throw e;
         },
         "EReferenceInvalide", "r",
         [](const Exception& e) {
             const auto& r = dynamic_cast<const EReferenceInvalide&>(e);
             EXPECT_EQ(r.ClasseXi, TXiEssaiException::Classe());
             EXPECT_EQ(r.Numero, 4000000000u);
         }},
        {"opération non applicable", [] { throw EOperationNonApplicable(QStringLiteral("o")); }, "EOperationNonApplicable", "o", {}},
        {"étape refusée", [] { throw EEtapeRefusee(QStringLiteral("e")); }, "EEtapeRefusee", "e", {}},
        {"aménagement sur férié",
         [cycles] {
             EAmenagementDomaineFerie e(QStringLiteral("f"));
             e.FCyclesConflit = cycles;
             throw e;
         },
         "EAmenagementDomaineFerie", "f",
         [cycles](const Exception& e) { EXPECT_EQ(dynamic_cast<const EAmenagementDomaineFerie&>(e).FCyclesConflit, cycles); }},
        {"erreur anormale", [] { throw EErreurAnormale(QStringLiteral("n")); }, "EErreurAnormale", "n", {}},
        {"valeur obligatoire",
         [] {
             EExceptionValeurObligatoire e(QStringLiteral("v"));
             e.FTitre = QStringLiteral("T");
             throw e;
         },
         "EExceptionValeurObligatoire", "v",
         [](const Exception& e) { EXPECT_EQ(dynamic_cast<const EExceptionSerialisableAvecTitre&>(e).FTitre, QStringLiteral("T")); }},
        {"doublon", [] { throw EExceptionDoublon(QStringLiteral("d")); }, "EExceptionDoublon", "d", {}},
        {"modification impossible", [] { throw EErreurModificationImpossible(QStringLiteral("mi")); }, "EErreurModificationImpossible", "mi", {}},
        {"création impossible", [] { throw EErreurCreationImpossible(QStringLiteral("ci")); }, "EErreurCreationImpossible", "ci", {}},
        {"suppression impossible", [] { throw EErreurSuppressionImpossible(QStringLiteral("si")); }, "EErreurSuppressionImpossible", "si", {}},
        {"résultat", [] { throw EResultat(Nouveau<TErreur>(QStringLiteral("échec"))); }, "EResultat", "échec",
         [](const Exception& e) {
             const Ref<IResultat> r = dynamic_cast<const EResultat&>(e).FResultat;
             ASSERT_TRUE(r);
             EXPECT_EQ(Classe(r), QStringLiteral("TErreur"));
         }},
        {"résultat d'annulation", [] { LeverException(Nouveau<TErreurAnnulation>(QStringLiteral("stop"))->CreerException()); },
         "EResultatAnnulation", "stop",
         [](const Exception& e) { EXPECT_TRUE(dynamic_cast<const EResultat&>(e).FResultat->EstAnnulation()); }},
        // Foreign classes travel as a stand-in that names them.
        {"conversion", [] { throw EConvertError(QStringLiteral("'x' n'est pas un nombre")); }, "EExceptionRendueSerialisable",
         "'x' n'est pas un nombre",
         [](const Exception& e) { EXPECT_EQ(dynamic_cast<const EExceptionRendueSerialisable&>(e).FNomClasseExceptionOrigine, QStringLiteral("EConvertError")); }},
        {"étendue", [] { throw ERangeError(); }, "EExceptionRendueSerialisable", "Erreur de vérification d'étendue",
         [](const Exception& e) { EXPECT_EQ(dynamic_cast<const EExceptionRendueSerialisable&>(e).FNomClasseExceptionOrigine, QStringLiteral("ERangeError")); }},
        {"C++", [] { throw std::runtime_error("panne"); }, "EExceptionRendueSerialisable", "panne",
         [](const Exception& e) {
             EXPECT_EQ(dynamic_cast<const EExceptionRendueSerialisable&>(e).FNomClasseExceptionOrigine, QStringLiteral("std::runtime_error"));
         }},
    };

    for (const TCasFamille& c : cas) {
        SCOPED_TRACE(c.Nom);
        try {
            TraverserLeLien(c.LeverCote);
        } catch (const EExceptionSerialisable& e) {
            EXPECT_EQ(e.ClassName(), c.ClasseAttendue);
            EXPECT_EQ(e.Message(), c.MessageAttendu);
            if (c.VerifierChamps)
                c.VerifierChamps(e);
        } catch (const std::exception& e) {
            ADD_FAILURE() << "levée inattendue : " << e.what();
        }
    }
}

TEST(ExceptionSerialisable, LeverExceptionLeveLaClasseDynamique)
{
    Exception* e = new EEtapeRefusee(QStringLiteral("x"));
    EXPECT_THROW(LeverException(e), EEtapeRefusee);
    EXPECT_THROW(LeverException(nullptr), EInvalidPointer);
}

TEST(ExceptionSerialisable, OctetsDeReference)
{
    struct TCas
    {
        const char* Nom;
        std::function<void(IFormatter*)> Ecrire;
        const char* Hex;
    };
    const std::vector<TCas> cas = {
        {"rendue",
         [](IFormatter* f) { EcrireException(f, EConvertError(QStringLiteral("é"))); },
         // "EEXCEPTIONRENDUESERIALISABLE", "é", "EConvertError"
         "1C 00 00 00 45 45 58 43 45 50 54 49 4F 4E 52 45 4E 44 55 45 53 45 52 49 41 4C 49 53 41 42 4C 45 "
         "02 00 00 00 C3 A9 "
         "0D 00 00 00 45 43 6F 6E 76 65 72 74 45 72 72 6F 72"},
        {"référence invalide",
         [](IFormatter* f) {
             EReferenceInvalide e(QStringLiteral("r"));
             e.Numero = 7;
             EcrireException(f, e);
         },
         // "EREFERENCEINVALIDE", "r", no class ("NIL"), 7
         "12 00 00 00 45 52 45 46 45 52 45 4E 43 45 49 4E 56 41 4C 49 44 45 "
         "01 00 00 00 72 "
         "03 00 00 00 4E 49 4C "
         "07 00 00 00"},
        {"aménagement sur férié",
         [](IFormatter* f) {
             EAmenagementDomaineFerie e;
             e.FCyclesConflit.Inclure(1).Inclure(62);
             EcrireException(f, e);
         },
         // "EAMENAGEMENTDOMAINEFERIE", "", the set's 8 bytes: weeks 1 and 62
         "18 00 00 00 45 41 4D 45 4E 41 47 45 4D 45 4E 54 44 4F 4D 41 49 4E 45 46 45 52 49 45 "
         "00 00 00 00 "
         "02 00 00 00 00 00 00 40"},
    };
    for (const TCas& c : cas) {
        SCOPED_TRACE(c.Nom);
        EXPECT_EQ(Hex(Ecrire(c.Ecrire)), Hex(c.Hex));
    }
}

TEST(ExceptionSerialisable, ReferenceInvalideCreeeSansNumero)
{
    EReferenceInvalide e(QStringLiteral("m"));
    EXPECT_EQ(e.Numero, 0u);
    EXPECT_EQ(e.ClasseXi, nullptr);
}

int gTemoinsDetruits = 0;
class ETemoin : public EExceptionSerialisable
{
    CV_EXCEPTION(ETemoin, EExceptionSerialisable)
    ~ETemoin() override { ++gTemoinsDetruits; }
};

TEST(ExceptionSerialisable, LesReferencesNeLiberentPasLException)
{
    int& detruites = gTemoinsDetruits;
    detruites = 0;
    auto* e = Nouveau<ETemoin>(QStringLiteral("vivante"));
    {
        Ref<IFSTout> a(e);
        Ref<IAvecMetaInfoClasse> b = Supports<IAvecMetaInfoClasse>(a);
        Ref<IInterface> c = b.Interroger<IInterface>();
        EXPECT_TRUE(c);
    }
    EXPECT_EQ(detruites, 0);
    EXPECT_EQ(e->Message(), QStringLiteral("vivante"));
    Liberer(e);
    EXPECT_EQ(detruites, 1);
}

class EDeclareeDeuxFois : public EExceptionSerialisable
{
    CV_EXCEPTION(EDeclareeDeuxFois, EExceptionSerialisable)
};

TEST(ExceptionSerialisable, LInstanciateurEstDeclareUneSeuleFois)
{
    const Ref<IMetaInfoClasse> premiere = EExceptionSerialisable::DeclarerMetaInfoClasse<EDeclareeDeuxFois>();
    const Ref<IInstanciateur> i1 = Supports<IInstanciateur>(premiere);
    const Ref<IMetaInfoClasse> seconde = EExceptionSerialisable::DeclarerMetaInfoClasse<EDeclareeDeuxFois>();
    const Ref<IInstanciateur> i2 = Supports<IInstanciateur>(seconde);
    ASSERT_TRUE(i1);
    EXPECT_EQ(premiere.Identite(), seconde.Identite());
    EXPECT_EQ(i1.Identite(), i2.Identite());
    EXPECT_EQ(premiere->GetNom(), QStringLiteral("EDECLAREEDEUXFOIS"));
    // It makes empty exceptions of its class.
    TObject* o = i1->CreerInstance();
    ASSERT_TRUE(o);
    EXPECT_EQ(o->ClassName(), QStringLiteral("EDeclareeDeuxFois"));
    EXPECT_TRUE(static_cast<Exception*>(o)->Message().isEmpty());
    Liberer(o);
}

TEST(ExceptionSerialisable, LesExceptionsSontConnuesAvantToutEnvoi)
{
    // What the start-up declares must be readable by a side that never
    // wrote one: the name must have an instanciator.
    const char* noms[] = {"EEXCEPTIONSERIALISABLE", "EEXCEPTIONSERIALISABLEAVECTITRE", "EEXCEPTIONRENDUESERIALISABLE",
                          "EARGUMENTINVALIDE", "ECONTENUARTICLEAVECREFINVALIDE", "EREFERENCEINVALIDE",
                          "EOPERATIONNONAPPLICABLE", "EETAPEREFUSEE", "EAMENAGEMENTDOMAINEFERIE", "EERREURANORMALE",
                          "EEXCEPTIONVALEUROBLIGATOIRE", "EEXCEPTIONDOUBLON", "EERREURMODIFICATIONIMPOSSIBLE",
                          "EERREURCREATIONIMPOSSIBLE", "EERREURSUPPRESSIONIMPOSSIBLE", "ERESULTAT", "ERESULTATANNULATION"};
    for (const char* nom : noms) {
        SCOPED_TRACE(nom);
        const Ref<IMetaInfo> info = TSingletonMetaInfo::GetMetaInfoParNom(QString::fromLatin1(nom));
        ASSERT_TRUE(info);
        EXPECT_TRUE(Supports<IInstanciateur>(info));
    }
}

int gErreursTemoinsDetruites = 0;
class TErreurTemoin : public TErreur
{
    CV_CLASSE(TErreurTemoin, TErreur)
    TErreurTemoin() = default;
    ~TErreurTemoin() override { ++gErreursTemoinsDetruites; }
};

TEST(ExceptionSerialisable, LectureDeCeQuiNEstPasUneException)
{
    // No object: nothing to raise.
    EXPECT_EQ(Lire(Octets("03 00 00 00 4E 49 4C"), [](IFormatter* f) { return LireException(f); }), nullptr);

    // A result where an exception was expected is refused, and freed.
    int& detruits = gErreursTemoinsDetruites;
    detruits = 0;
    const QByteArray octets = Ecrire([](IFormatter* f) {
        Ref<IResultat> r = NouveauRef<IResultat, TErreurTemoin>();
        f->EcrireInterface(r.Get(), TFSTout::Format());
    });
    EXPECT_EQ(detruits, 1);
    EXPECT_THROW(Lire(octets, [](IFormatter* f) { return LireException(f); }), EReadError);
    EXPECT_EQ(detruits, 2);
}

} // namespace
