// Password-entry rules: defaults, received changes of both kinds (options
// beyond the five known ones dropped), the written form.

#include "admin/ParametresSaisieMotsDePasse.h"

#include "core/serialization/FormateurBinaire.h"
#include "core/valeurs/ParametresTypes.h"

#include "support/Octets.h"

#include <gtest/gtest.h>

using namespace essai;

namespace {

using O = TypeOptionGenerationMotDePasse;

struct SaisieMotsDePasse : ::testing::Test
{
    TParametresSaisieMotsDePasse* P = Nouveau<TParametresSaisieMotsDePasse>();
    ~SaisieMotsDePasse() override { Liberer(P); }

    QByteArray Ecrire() const
    {
        TMemoryStream flux;
        Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
        P->Serialiser(f.Get(), TFSTout::Format());
        return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
    }
};

TEST_F(SaisieMotsDePasse, ValeursParDefaut)
{
    EXPECT_EQ(P->GetTailleMinMotDePasse(), 0);
    P->InitialiserParDefaut();
    EXPECT_EQ(P->GetTailleMinMotDePasse(), 8);
    EXPECT_EQ(P->GetOptionsGenerationMotDePasse(), TypeOptionsGenerationMotDePasse{O::OGMDP_AvecControleIdentifiantDifferent});
    // The length as an Integer, then the options as a Cardinal.
    EXPECT_EQ(Hex(Ecrire()), Hex("08 00 00 00 10 00 00 00"));
}

TEST_F(SaisieMotsDePasse, ModificationsRecues)
{
    P->InitialiserParDefaut();
    {
        TDictionnaireParametres parametres;
        parametres.Ajouter(TParametreCardinal::Creer(0xFFFFFFF3u, QStringLiteral("AOptionsGenerationMotDePasse")));
        P->AppliquerModification(2, &parametres);
    }
    EXPECT_EQ(P->GetOptionsGenerationMotDePasse(),
              (TypeOptionsGenerationMotDePasse{O::OGMDP_AvecAuMoinsUneLettre, O::OGMDP_AvecAuMoinsUnChiffre,
                                               O::OGMDP_AvecControleIdentifiantDifferent}));
    {
        TDictionnaireParametres parametres;
        parametres.Ajouter(TParametreInteger::Creer(12, QStringLiteral("ATailleMinMotDePasse")));
        P->AppliquerModification(1, &parametres);
        // A kind the set does not know changes nothing.
        P->AppliquerModification(3, &parametres);
    }
    EXPECT_EQ(P->GetTailleMinMotDePasse(), 12);
    EXPECT_EQ(Hex(Ecrire()), Hex("0C 00 00 00 13 00 00 00"));

    TParametresSaisieMotsDePasse* relu = Nouveau<TParametresSaisieMotsDePasse>();
    TMemoryStream flux;
    const QByteArray octets = Ecrire();
    flux.WriteBuffer(octets.constData(), octets.size());
    flux.SetPosition(0);
    Ref<IBinaryFormatter> f = NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), &flux);
    relu->Deserialiser(f.Get(), TFSTout::Format());
    EXPECT_EQ(relu->GetTailleMinMotDePasse(), 12);
    EXPECT_EQ(relu->GetOptionsGenerationMotDePasse(), P->GetOptionsGenerationMotDePasse());
    Liberer(relu);
}

} // namespace
