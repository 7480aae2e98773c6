#include "core/serialization/Compresseur.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A writer that records what it is asked.
class TCompresseurEssai : public TCompresseurZip
{
    CV_CLASSE(TCompresseurEssai, TCompresseurZip)

    using TCompresseurZip::TCompresseurZip;

    void OuvrirArchive(const QString& ANomFichierZip, bool AForcerExtensionZip) override
    {
        Ouvertures.append(NomArchive(ANomFichierZip, AForcerExtensionZip));
    }
    bool AjouterFichier(const QString&, bool, const Ref<ITransformateurNomFichierAAjouter>&) override { return true; }

    static QString Nom(const QString& nom, bool forcer) { return NomArchive(nom, forcer); }

    QStringList Ouvertures;
};

TEST(CompresseurZip, OuvertureALaConstructionSeulementAvecUnNom)
{
    auto* sansNom = Nouveau<TCompresseurEssai>();
    EXPECT_TRUE(sansNom->Ouvertures.isEmpty());
    TMemoryStream* flux = Nouveau<TMemoryStream>();
    EXPECT_FALSE(sansNom->AjouterFichierDepuisStream(QStringLiteral("a.txt"), flux, false));
    Liberer(flux);
    Liberer(sansNom);

    auto* nomme = Nouveau<TCompresseurEssai>(QStringLiteral("/tmp/export"), true);
    EXPECT_EQ(nomme->Ouvertures, QStringList{QStringLiteral("/tmp/export.zip")});
    Liberer(nomme);
}

TEST(CompresseurZip, ExtensionDeLArchive)
{
    struct Cas
    {
        const char* nom;
        bool forcer;
        const char* attendu;
    };
    const std::vector<Cas> cas = {
        {"sauve", true, "sauve.zip"},         {"sauve", false, "sauve.zip"},
        {"sauve.ZIP", true, "sauve.ZIP"},     {"sauve.zip", false, "sauve.zip"},
        {"sauve.bak", true, "sauve.bak.zip"}, {"sauve.bak", false, "sauve.bak"},
        {"dossier.v2/sauve", false, "dossier.v2/sauve.zip"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(TCompresseurEssai::Nom(QString::fromUtf8(c.nom), c.forcer), c.attendu) << c.nom << " " << c.forcer;
}

} // namespace
