#include "model/nettables/NetTableOB_GenreNotation.h"

#include "model/notation/TableOB_GenreNotation.h"

void TGestionnaireArticlesInitiauxGenreNotation::InitialiserArticles(Boolean)
{
    using namespace RS_NetTableOB_GenreNotation;
    auto* genres = BaseXiOB() ? BaseXiOB()->ChercherTable<TXiGenreNotation>() : nullptr;
    if (!genres || genres->NbArticles() != 0)
        return;
    struct Genre
    {
        QString Libelle;
        QString Abreviation;
        TypeCouleur Couleur;
        bool Defaut;
    };
    const Genre initiaux[] = {
        {SControleContinu, SControleContinuAbrev, 0xFF8000, true},
        {SPartiel, SPartielAbrev, 0x80FF00, false},
        {SProjet, SProjetAbrev, 0xFF0080, false},
        {SStage, SStageAbrev, 0x0000FF, false},
    };
    for (const Genre& g : initiaux) {
        TypeGenreNotation genre;
        genres->ViderEnregistrement(genre);
        genre.Libelle = g.Libelle;
        genre.Abreviation = g.Abreviation;
        genre.Couleur = g.Couleur;
        genre.Defaut = g.Defaut;
        genres->Creer(&genre);
    }
}

void TNetGenreNotationAvant13::CompleterNetEnArticle(Ref<IResultat>&, const TypeNetGenreNotationAvant13& ANet, TypeGenreNotation& AArticle,
                                                     bool)
{
    AArticle.Defaut = ANet.Ident == 1;
}
