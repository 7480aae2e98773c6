#include "app/client/InfosFluxTransfert.h"

#include "tests/support/Octets.h"

#include "core/serialization/FormateurBinaire.h"

#include "compat/rtl/Exceptions.h"

#include <gtest/gtest.h>

#include <functional>

using namespace essai;

namespace {

Ref<IBinaryFormatter> Formateur(TStream* AFlux)
{
    return NouveauRef<IBinaryFormatter, TBinaryFormatter>(TEncoding::UTF8(), AFlux);
}

QByteArray Contenu(TInfosFlux* AInfos)
{
    TMemoryStream flux;
    const Ref<IBinaryFormatter> f = Formateur(&flux);
    AInfos->Serialiser(f.Get(), TFSTout::Format());
    return QByteArray(static_cast<const char*>(flux.Memory()), qsizetype(flux.Size()));
}

template <class T>
T* Relire(const QByteArray& AOctets)
{
    TMemoryStream flux;
    flux.WriteBuffer(AOctets.constData(), AOctets.size());
    flux.SetPosition(0);
    auto* infos = Nouveau<T>();
    try {
        infos->Deserialiser(Formateur(&flux).Get(), TFSTout::Format());
    } catch (...) {
        Liberer(infos);
        throw;
    }
    return infos;
}

} // namespace

TEST(InfosFlux, GoldenBytesOfEveryDescription)
{
    struct TCas
    {
        const char* Nom;
        std::function<TInfosFlux*()> Creer;
        const char* Octets;
    };
    const TCas cas[] = {
        {"base", [] { return Nouveau<TInfosFlux>(true); }, "01"},
        {"exploitation",
         [] {
             auto* i = Nouveau<TInfosExploitationFluxNetBase>(true, QStringList{QStringLiteral("é")});
             i->AvecDonneesAnnexes = true;
             return i;
         },
         // raw flag, count 1, "é" in UTF-8, annexed data
         "01 01 00 00 00 02 00 00 00 C3 A9 01"},
        {"archive asked for", [] { return Nouveau<TInfosProductionFluxBaseArchivee>(QStringLiteral("ab"), TypeGenreBaseDemandee::GBD_BaseArchive); },
         "00 02 00 00 00 61 62 03"},
        {"archive produced",
         [] { return Nouveau<TInfosFluxBaseArchiveProduit>(QStringLiteral("a"), QString(), QStringLiteral("c")); },
         "00 01 00 00 00 61 00 00 00 00 01 00 00 00 63"},
        {"hosting",
         [] {
             auto* i = Nouveau<TInfosFluxExploiteFichierHebergement>();
             i->Valeur = 0x01020304;
             return i;
         },
         "00 04 03 02 01"},
        {"net base produced",
         [] { return Nouveau<TInfosFluxNetBaseProduit>(QStringLiteral("x"), true); },
         "00 01 00 00 00 78 01"},
        {"net base asked for",
         [] { return Nouveau<TInfosProductionFluxNetBase>(QByteArray("\x00\xFF", 2), QStringList{QString(), QStringLiteral("z")}); },
         "00 02 00 00 00 00 FF 02 00 00 00 00 00 00 00 01 00 00 00 7A"},
    };
    for (const TCas& c : cas) {
        TInfosFlux* infos = c.Creer();
        const QByteArray octets = Contenu(infos);
        EXPECT_EQ(Hex(octets), Hex(c.Octets)) << c.Nom;
        Liberer(infos);
    }
}

TEST(InfosFlux, ReadingMirrorsWriting)
{
    auto* demande = Nouveau<TInfosProductionFluxNetBase>(QByteArray("cache"), QStringList{QStringLiteral("a"), QStringLiteral("bé")});
    auto* relu = Relire<TInfosProductionFluxNetBase>(Contenu(demande));
    EXPECT_FALSE(relu->EnClair());
    EXPECT_EQ(relu->Octets(), QByteArray("cache"));
    EXPECT_EQ(relu->Valeurs(), (QStringList{QStringLiteral("a"), QStringLiteral("bé")}));
    Liberer(relu);
    Liberer(demande);

    auto* archive = Nouveau<TInfosProductionFluxBaseArchivee>(QStringLiteral("2025"), TypeGenreBaseDemandee::GBD_BaseLocaleClient);
    auto* archiveRelue = Relire<TInfosProductionFluxBaseArchivee>(Contenu(archive));
    EXPECT_EQ(archiveRelue->Texte(), QStringLiteral("2025"));
    EXPECT_EQ(archiveRelue->Genre(), TypeGenreBaseDemandee::GBD_BaseLocaleClient);
    Liberer(archiveRelue);
    Liberer(archive);
}

TEST(InfosFlux, ProgressTexts)
{
    TInfosFlux base;
    EXPECT_EQ(base.TexteInitialisation(), QStringLiteral("Initialisation du transfert ..."));
    EXPECT_EQ(base.TexteTransfert(), QStringLiteral("Transfert en cours..."));
    TInfosFluxNetBaseProduit produit;
    EXPECT_EQ(produit.TexteTransfert(), QStringLiteral("Transfert en cours..."));
    TInfosProductionFluxNetBase demande;
    EXPECT_EQ(demande.TexteTransfert(), QStringLiteral("Transfert de la base en cours..."));
    TInfosFluxExploiteFichierHebergement hebergement;
    EXPECT_EQ(hebergement.TexteTransfert(), QStringLiteral("Transfert archive base..."));
}

TEST(InfosFlux, HostileCountsAndKindsAreRefusedBeforeAllocating)
{
    const struct
    {
        const char* Nom;
        const char* Octets;
        std::function<void(const QByteArray&)> Lire;
    } cas[] = {
        {"byte count beyond the bytes left", "00 FF FF FF 7F 00",
         [](const QByteArray& o) { Liberer(Relire<TInfosProductionFluxNetBase>(o)); }},
        {"negative byte count", "00 FF FF FF FF", [](const QByteArray& o) { Liberer(Relire<TInfosProductionFluxNetBase>(o)); }},
        {"string count beyond the bytes left", "00 00 00 00 00 00 00 00 40",
         [](const QByteArray& o) { Liberer(Relire<TInfosProductionFluxNetBase>(o)); }},
        {"list of the save", "01 10 00 00 00 00 00 00 00", [](const QByteArray& o) { Liberer(Relire<TInfosExploitationFluxNetBase>(o)); }},
        {"kind of base out of range", "00 00 00 00 00 06", [](const QByteArray& o) { Liberer(Relire<TInfosProductionFluxBaseArchivee>(o)); }},
    };
    for (const auto& c : cas)
        EXPECT_THROW(c.Lire(Octets(c.Octets)), EReadError) << c.Nom;
}
