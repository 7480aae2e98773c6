// What the client's bases read from outside: the fingerprint message (on
// the answering side), the minimal stream the server answers (rebuilt
// against a small cached copy), the block definitions kept after a cached
// copy, and the zlib stream of a cache file under its cap. The first byte
// chooses the reader. A rebuilt stream never exceeds its cap; definitions
// read write back and read the same.

#include "fuzz/Support.h"

#include "netbase/client/DefinitionsBlocs.h"
#include "netbase/client/ScellementCache.h"
#include "netbase/client/SqueletteNetFichier.h"

#include "core/serialization/FormateurBinaire.h"

void InitialiserModule_netbase_client();

namespace fuzz_squelette {

// The cached copy: a 12-byte head, a settings element of 10 bytes in
// chunks of 4, a table "T" of 12 bytes in one block of idents 3 to 9.
const QByteArray& Copie()
{
    static const QByteArray copie = QByteArray("ENTETE-BASE.") + QByteArray("PPPPPPPPPP") + QByteArray("HHHHABCDEFGH");
    return copie;
}

struct Client
{
    TMemoryStream Flux;
    Ref<IFormatter> Formateur;
    TSqueletteNetFichier Squelette;
    Client()
    {
        fuzz::Remplir(Flux, Copie());
        Formateur = Ref<IFormatter>(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &Flux));
        auto* g = Nouveau<TGestionDefinitionBlocsNetXi>();
        Ref<IGestionDefinitionsBlocsNetXi> blocs(g);
        g->NoterArticleBloc(QStringLiteral("T"), 16, 26, 3, 1, 2);
        g->NoterArticleBloc(QStringLiteral("T"), 16, 30, 9, 2, 2);
        auto d = NouveauRef<IDecoupeurDonneesBrutes, TDecoupeurDonneesBrutesStandard>(4, blocs);
        Squelette.AjouterElement(std::make_unique<TElementSquelette>(QStringLiteral("PARAMETRES"),
                                                                     TypeGenreElementSquelette::GES_ParametresBase, 12, 10, &Flux, d));
        Squelette.AjouterElement(
            std::make_unique<TElementSquelette>(QStringLiteral("T"), TypeGenreElementSquelette::GES_NetDonnee, 22, 12, &Flux, d));
    }
};

QByteArray Le32(Cardinal AValeur)
{
    QByteArray o(4, '\0');
    for (int i = 0; i < 4; ++i)
        o[i] = char((AValeur >> (8 * i)) & 0xFF);
    return o;
}

QByteArray Texte(const QByteArray& AUtf8)
{
    return Le32(Cardinal(AUtf8.size())) + AUtf8;
}

void EcrireGraines()
{
    InitialiserModule_netbase_client();
    Client c;
    fuzz::Graine(QStringLiteral("empreintes"), QByteArray(1, 0) + TUtilitairesSqueletteNetFichier::SerialiserEmpreintes(c.Squelette));
    // Settings kept, the table's block replaced, a server element added.
    const QByteArray minimal = Le32(12) + Copie().left(12) + Le32(3) + Texte("PARAMETRES") + Le32(0) + Texte("T") + Le32(1) + Le32(2) +
                               Le32(1) + Le32(1) + Texte("nouveau") + Texte("NOUVELLE") + Le32(2) + Texte("serveur") + Le32(40) +
                               QByteArray(1, 0);
    fuzz::Graine(QStringLiteral("minimal"), QByteArray(1, 1) + minimal);
    TMemoryStream m;
    {
        Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
        TGestionDefinitionBlocsNetXi g;
        g.NoterArticleBloc(QStringLiteral("B"), 1, 16, 7, 1, 1);
        g.NoterArticleBloc(QStringLiteral("A"), 2, 32, 1, 1, 2);
        g.NoterArticleBloc(QStringLiteral("A"), 2, 48, 2, 2, 2);
        g.EcrireDefinitionsBlocs(f.Get());
    }
    fuzz::Graine(QStringLiteral("blocs"), QByteArray(1, 2) + fuzz::Contenu(m));
    fuzz::Graine(QStringLiteral("zlib"), QByteArray(1, 3) + ScellementCache::Compresser(QByteArray(5000, 'z')));
}

QByteArray EcrireDefinitions(TGestionDefinitionBlocsNetXi& AGestion)
{
    TMemoryStream m;
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
    AGestion.EcrireDefinitionsBlocs(f.Get());
    return fuzz::Contenu(m);
}

bool LireDefinitions(TGestionDefinitionBlocsNetXi& AGestion, const QByteArray& AOctets)
{
    TMemoryStream m;
    fuzz::Remplir(m, AOctets);
    Ref<IFormatter> f(Nouveau<TBinaryFormatter>(TEncoding::UTF8(), &m));
    try {
        AGestion.LireDefinitionsBlocs(f.Get());
        return true;
    } catch (const Exception&) {
        return false;
    }
}

} // namespace fuzz_squelette

using namespace fuzz_squelette;

ORBALIS_CIBLE_FUZZ(EcrireGraines)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ATaille)
{
    if (ATaille == 0)
        return 0;
    const QByteArray octets = fuzz::Octets(AData + 1, ATaille - 1);
    switch (AData[0] % 4) {
    case 0: {
        Integer taille = 0;
        try {
            TUtilitairesSqueletteNetFichier::LireEmpreintes(octets, taille);
        } catch (const Exception&) {
        }
        break;
    }
    case 1: {
        Client c;
        try {
            const QByteArray complet = TUtilitairesSqueletteNetFichier::ReconstituerFluxComplet(octets, c.Formateur.Get(), c.Squelette);
            if (complet.size() > TailleMaxFluxReconstitue)
                fuzz::Echec("flux reconstitué au-delà de son plafond");
        } catch (const Exception&) {
        }
        break;
    }
    case 2: {
        TGestionDefinitionBlocsNetXi g;
        if (LireDefinitions(g, octets)) {
            const QByteArray ecrit = EcrireDefinitions(g);
            TGestionDefinitionBlocsNetXi relu;
            if (!LireDefinitions(relu, ecrit) || EcrireDefinitions(relu) != ecrit)
                fuzz::Echec("définitions de blocs relues différentes");
        }
        break;
    }
    default:
        try {
            if (ScellementCache::Decompresser(octets, 1 << 20).size() > (1 << 20))
                fuzz::Echec("décompression au-delà de son plafond");
        } catch (const Exception&) {
        }
        break;
    }
    return 0;
}
