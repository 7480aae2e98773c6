// Zip archives as they come from a user's disk or a server: the reader opens
// the bytes under small bounds, lists and selects entries, inflates each one
// into memory, and the archive extractor reads the descriptor and pulls the
// base into memory. Whatever the bytes, no entry inflates past its bound,
// and no entry name ever gives a path outside its folder.

#include "fuzz/Support.h"

#include "archive/zip/EmplacementsAArchiver.h"
#include "compat/zip/Zip.h"

void InitialiserModule_archive_zip();

namespace {

const QString cRacine = QStringLiteral("/racine-inexistante/dest");

TLimitesDecompression Limites()
{
    TLimitesDecompression l;
    l.TailleMaxEntree = 1 << 20;
    l.TailleMaxArchive = 4 << 20;
    l.NombreMaxEntrees = 256;
    return l;
}

class TExtracteurFuzz : public TExtracteurArchive
{
    CV_CLASSE(TExtracteurFuzz, TExtracteurArchive)
    using TExtracteurArchive::TExtracteurArchive;
    TExtracteurFuzz() = default;

protected:
    void AnalyserDescriptif(const TNoeudXml&) override {}
};

QByteArray Zip(const std::vector<std::pair<QString, QByteArray>>& AEntrees)
{
    TMemoryStream sortie;
    {
        Ref<IZipper> z = NouveauRef<IZipper, TCVZipper>();
        z->OuvrirFlux(&sortie);
        for (const auto& [nom, octets] : AEntrees) {
            TMemoryStream f;
            fuzz::Remplir(f, octets);
            z->AjouterFlux(nom, &f);
        }
        z->Fermer();
    }
    return fuzz::Contenu(sortie);
}

void EcrireGraines()
{
    fuzz::Graine(QStringLiteral("vide"), Zip({}));
    fuzz::Graine(QStringLiteral("archive"),
                 Zip({{QStringLiteral("Plan.orb"), QByteArray(300, 'b')},
                      {QStringLiteral("Plan/PHOTO/a/b.jpg"), QByteArray("photo")},
                      {QStringLiteral("Plan/PHOTO/"), QByteArray()},
                      {QStringLiteral("ContenuArchive.xml"),
                       QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<InfosArchive>\r\n\t<VersionLogicielEcrivain><TypeVersion>"
                                  "<Numero>7</Numero></TypeVersion></VersionLogicielEcrivain>\r\n\t<Base Emplacement=\"Plan\" "
                                  "Identificateur=\"1\" GuidBase=\"{G}\"/>\r\n\t<Photos Emplacement=\"Plan\\PHOTO\"/>\r\n</InfosArchive>\r\n")}}));
    fuzz::Graine(QStringLiteral("hostile"), Zip({{QStringLiteral("../x"), QByteArray("x")},
                                                 {QStringLiteral("C:\\x"), QByteArray("x")},
                                                 {QStringLiteral("/tmp/x"), QByteArray("x")}}));
}

} // namespace

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    InitialiserModule_archive_zip();
    TCVUnZipper::SetLimitesParDefaut(Limites());
    TMemoryStream flux;
    fuzz::Remplir(flux, fuzz::Octets(AData, ATaille));
    try {
        Ref<IUnZipper> u = NouveauRef<IUnZipper, TCVUnZipper>();
        u->OuvrirFlux(&flux);
        u->SelectionnerSelonMasque(QStringLiteral("*.orb;PLAN\\*\\*.*"), false);
        for (Integer i = 0; i < u->NombreFichiers(); ++i) {
            const QString nom = u->NomFichier(i);
            try {
                const QString chemin = CheminSousDossier(cRacine, nom);
                if (!chemin.startsWith(cRacine + u'/') || chemin.contains(QStringLiteral("/../")) || chemin.endsWith(QStringLiteral("/..")))
                    fuzz::Echec("chemin hors du dossier :", chemin);
            } catch (const Exception&) {
            }
            TMemoryStream entree;
            try {
                u->LireIndiceDansFlux(i, &entree);
            } catch (const Exception&) {
            }
            if (entree.Size() > Limites().TailleMaxEntree)
                fuzz::Echec("entrée plus grande que sa borne");
        }
    } catch (const Exception&) {
    }
    TMemoryStream base;
    auto* x = Nouveau<TExtracteurFuzz>();
    try {
        x->AjouterEmplacement(Nouveau<TEmplacementAArchiver_FluxMemoire>(QStringLiteral("Base"), &base));
        x->OuvrirZipperSurFlux(&flux);
        x->Extraire(false);
    } catch (const Exception&) {
    }
    Liberer(x);
    return 0;
}
