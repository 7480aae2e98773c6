// A stream that travels as an object: its byte count, its bytes, then its
// position as a 64-bit value.

#include "FormateurOutilsTest.h"

#include "core/serialization/FluxSerialisable.h"

using namespace essai_formateur;

namespace {

// A formatter that is not a binary one (as the text and XML formatters):
// every value is accepted and nothing is written.
class TFormateurNonBinaire : public TCustomFormateur
{
    CV_CLASSE(TFormateurNonBinaire, TCustomFormateur)

    TFormateurNonBinaire() : TCustomFormateur(TEncoding::UTF8()) {}

#define ESSAI_OPERATION(Type, Nom)                                                                   \
    Integer Ecrire##Nom(Type) override { return Noter(); }                                          \
    Integer Lire##Nom(Type&) override { return Noter(); }
    ESSAI_OPERATION(TBooleenOctet, Booleen)
    ESSAI_OPERATION(ShortInt, ShortInt)
    ESSAI_OPERATION(SmallInt, SmallInt)
    ESSAI_OPERATION(Integer, LongInt)
    ESSAI_OPERATION(Int64, Int64)
    ESSAI_OPERATION(Byte, Byte)
    ESSAI_OPERATION(Word, Word)
    ESSAI_OPERATION(LongWord, LongWord)
    ESSAI_OPERATION(UInt64, UInt64)
    ESSAI_OPERATION(float, Single)
    ESSAI_OPERATION(double, Double)
    ESSAI_OPERATION(TDateTime, DateTime)
    ESSAI_OPERATION(WideChar, Char)
#undef ESSAI_OPERATION
    Integer EcrireString(const QString&) override { return Noter(); }
    Integer LireString(QString&) override { return Noter(); }
    Integer EcrireGUID(const TGUID&) override { return Noter(); }
    Integer LireGUID(TGUID&) override { return Noter(); }
    Integer DebutEcritureStructure(const QString&) override { return Noter(); }
    Integer DebutLectureStructure(const QString&) override { return Noter(); }
    Integer FinEcritureStructure() override { return Noter(); }
    Integer FinLectureStructure() override { return Noter(); }
    using IFormateurTypesSimples::LireBooleen;

    int Operations = 0;

private:
    Integer Noter()
    {
        ++Operations;
        return 0;
    }
};

QByteArray Serialiser(TFluxSerialisable& flux)
{
    TMemoryStream sortie;
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &sortie);
    TFSTout::Format()->Serialiser(&flux, f.Get());
    return Contenu(sortie);
}

TEST(FluxSerialisable, Disposition)
{
    struct Cas
    {
        const char* Nom;
        QByteArray Contenu;
        Int64 Position;
        const char* Attendu;
    };
    const Cas cas[] = {
        {"flux vide", QByteArray(), 0, "00 00 00 00 00 00 00 00 00 00 00 00"},
        {"trois octets, position 2", QByteArray("abc"), 2, "03 00 00 00 61 62 63 02 00 00 00 00 00 00 00"},
        {"position au-delà de la fin", QByteArray("a"), 0x100000000LL, "01 00 00 00 61 00 00 00 00 01 00 00 00"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.Nom);
        TFluxSerialisable flux;
        flux.WriteBuffer(c.Contenu.constData(), c.Contenu.size());
        flux.SetPosition(c.Position);
        EXPECT_EQ(Hex(Serialiser(flux)), Hex(c.Attendu));
        EXPECT_EQ(flux.Position(), c.Position) << "la position est rendue telle qu'elle était";

        TMemoryStream entree;
        Remplir(entree, Octets(c.Attendu));
        Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &entree);
        TFluxSerialisable relu;
        TFSTout::Format()->Deserialiser(&relu, f.Get());
        EXPECT_EQ(Contenu(relu), c.Contenu);
        EXPECT_EQ(relu.Position(), c.Position);
        EXPECT_EQ(entree.Position(), entree.Size());
    }
}

TEST(FluxSerialisable, CommeObjet)
{
    TFluxSerialisable flux;
    flux.WriteBuffer("xy", 2);
    TMemoryStream sortie;
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &sortie);
    f->EcrireObjet(&flux, TFSTout::Format());
    // "TFLUXSERIALISABLE", then the layout.
    EXPECT_EQ(Hex(Contenu(sortie)), Hex("11 00 00 00 54 46 4C 55 58 53 45 52 49 41 4C 49 53 41 42 4C 45 "
                                        "02 00 00 00 78 79 02 00 00 00 00 00 00 00"));
    sortie.SetPosition(0);
    TObject* lu = f->LireObjet(TFSTout::Format());
    ASSERT_TRUE(Est<TFluxSerialisable>(lu));
    auto* relu = static_cast<TFluxSerialisable*>(lu);
    EXPECT_EQ(Contenu(*relu), QByteArray("xy"));
    EXPECT_EQ(relu->Position(), 2);
    Liberer(lu);
}

TEST(FluxSerialisable, LectureALaPositionCourante)
{
    TMemoryStream entree;
    Remplir(entree, Octets("02 00 00 00 41 42 01 00 00 00 00 00 00 00"));
    Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &entree);
    TFluxSerialisable flux;
    flux.WriteBuffer("xyz", 3);
    flux.SetPosition(1);
    TFSTout::Format()->Deserialiser(&flux, f.Get());
    EXPECT_EQ(Contenu(flux), QByteArray("xAB"));
    EXPECT_EQ(flux.Position(), 1);
}

TEST(FluxSerialisable, CompteHostileRefuseSansAllouer)
{
    for (bool lever : {true, false}) {
        TMemoryStream entree;
        Remplir(entree, Octets("FF FF FF 7F 41 42"));
        Ref<IFormatter> f = NouveauRef<IFormatter, TBinaryFormatter>(TEncoding::UTF8(), &entree);
        f->SetLeverExceptions(lever);
        TFluxSerialisable flux;
        EXPECT_THROW(TFSTout::Format()->Deserialiser(&flux, f.Get()), EReadError);
        EXPECT_EQ(flux.Capacity(), 0);
    }
}

TEST(FluxSerialisable, FormateurNonBinaireRefuseAvantDEcrire)
{
    TFluxSerialisable flux;
    flux.WriteBuffer("abc", 3);
    auto* formateur = Nouveau<TFormateurNonBinaire>();
    Ref<IFormatter> f(formateur);
    EXPECT_THROW(TFSTout::Format()->Serialiser(&flux, f.Get()), EIntfCastError);
    EXPECT_THROW(TFSTout::Format()->Deserialiser(&flux, f.Get()), EIntfCastError);
    EXPECT_EQ(formateur->Operations, 0);
    EXPECT_EQ(Contenu(flux), QByteArray("abc"));
}

TEST(FluxSerialisable, ReferencesNonCompteesEtMetaInformation)
{
    auto* flux = Nouveau<TFluxSerialisable>();
    {
        Ref<IFSTout> r = Supports<IFSTout>(static_cast<IFSTout*>(flux));
        ASSERT_TRUE(r);
        Ref<IInterface> copie(r);
    }
    // Still alive: the references counted nothing.
    flux->WriteBuffer("a", 1);
    Ref<IMetaInfoClasse> info = static_cast<IAvecMetaInfoClasse*>(flux)->GetMetaInfoClasse();
    EXPECT_EQ(info->GetNom(), QStringLiteral("TFLUXSERIALISABLE"));
    EXPECT_EQ(info->GetClasse(), TFluxSerialisable::Classe());
    Ref<IInstanciateur> instanciateur = info.Interroger<IInstanciateur>();
    ASSERT_TRUE(instanciateur);
    TObject* nouveau = instanciateur->CreerInstance();
    EXPECT_TRUE(Est<TFluxSerialisable>(nouveau));
    Liberer(nouveau);
    // Declared once: a second request keeps the same instanciator.
    EXPECT_EQ(TFluxSerialisable::DeclarerMetaInfoClasse().Interroger<IInstanciateur>(), instanciateur);
    Liberer(flux);
}

} // namespace
