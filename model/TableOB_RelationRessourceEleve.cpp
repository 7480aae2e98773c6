#include "model/TableOB_RelationRessourceEleve.h"

#include "core/containers/Listes.h"

TIntervalDatetimeDynArray TXiRelationRessourceEleve::IntervallesSansLimite()
{
    return {TypeIntervalDateTime::Create(DateMin(), DateMax())};
}

TCardinalDynArray TXiRelationRessourceEleve::ListeRessourcesDeEleve(Cardinal AEleve) const
{
    TypeEnsembleGenresRessource tous;
    for (int g = 0; g < NombreValeursEnum<TypeGenreRessource>(); ++g)
        tous.Inclure(TypeGenreRessource(g));
    return ListeRessourcesDeEleveParGenres(AEleve, tous);
}

TCardinalDynArray TXiRelationRessourceEleve::ListeRessourcesDeEleveParGenres(Cardinal AEleve,
                                                                            const TypeEnsembleGenresRessource& AGenres) const
{
    TypeListeCardinal resultat;
    for (Cardinal n : ListeRelationsDeEleve(AEleve)) {
        const TypeRelationRessourceEleve* r = Contenu(n);
        if (r && AGenres.Contient(r->GenreRessource) && !resultat.Contains(r->NumeroRessource))
            resultat.Append(r->NumeroRessource);
    }
    return resultat.Items();
}

TCardinalDynArray TXiRelationRessourceEleve::ListeElevesDeRessource(Cardinal ARessource) const
{
    TypeRelationRessourceEleve cle;
    cle.GenreRessource = GenreDeRessource(Ressources(), ARessource);
    cle.NumeroRessource = ARessource;
    TypeEnsembleCardinal eleves;
    for (Cardinal n : IndexGenreRessourceEleve()->GetNumerosArticles(cle, 2))
        if (const TypeRelationRessourceEleve* r = Contenu(n))
            eleves.Add(r->NumeroEleve);
    return eleves.Items();
}

void TXiRelationRessourceEleve::EnsembleDeGenre(Cardinal AEleve, TypeGenreRessource AGenre, TypeEnsembleCardinal& AEnsemble) const
{
    AEnsemble.Clear();
    TypeRelationRessourceEleve cle;
    cle.NumeroEleve = AEleve;
    cle.GenreRessource = AGenre;
    TypeParcoursTrie parcours;
    parcours.DebutRecherche(IndexEleveGenreRessource(), &cle);
    TypeRelationRessourceEleve r;
    while (parcours.SuivantAvecContenu(&r) && r.NumeroEleve == AEleve && r.GenreRessource == AGenre)
        AEnsemble.Add(r.NumeroRessource);
}

TDateTime TXiRelationRessourceEleve::DateDebutIntervalleContenant(Cardinal AEleve, Cardinal ARessource, TDateTime ADate,
                                                                  bool& ATrouve) const
{
    ATrouve = false;
    TDateTime resultat = DateMin();
    if (const TypeRelationRessourceEleve* r = Relation(AEleve, ARessource))
        for (const TypeIntervalDateTime& i : r->Dates)
            if (i.Contient(ADate)) {
                ATrouve = true;
                resultat = i.DateDebut;
            }
    return resultat;
}

TDateTime TXiRelationRessourceEleve::DateFinIntervalleContenant(Cardinal AEleve, Cardinal ARessource, TDateTime ADate) const
{
    TDateTime resultat = DateMax();
    if (const TypeRelationRessourceEleve* r = Relation(AEleve, ARessource))
        for (const TypeIntervalDateTime& i : r->Dates)
            if (i.Contient(ADate))
                resultat = i.DateFin;
    return resultat;
}

TDateTime TXiRelationRessourceEleve::PremiereDateDebut(Cardinal AEleve, Cardinal ARessource, bool& ATrouve) const
{
    const TypeRelationRessourceEleve* r = Relation(AEleve, ARessource);
    ATrouve = r != nullptr;
    return r && !r->Dates.isEmpty() ? r->Dates.first().DateDebut : DateMin();
}

TDateTime TXiRelationRessourceEleve::DerniereDateDebut(Cardinal AEleve, Cardinal ARessource, bool& ATrouve) const
{
    const TypeRelationRessourceEleve* r = Relation(AEleve, ARessource);
    ATrouve = r && !r->Dates.isEmpty();
    return ATrouve ? r->Dates.last().DateDebut : DateMin();
}

TDateTime TXiRelationRessourceEleve::DerniereDateFin(Cardinal AEleve, Cardinal ARessource) const
{
    const TypeRelationRessourceEleve* r = Relation(AEleve, ARessource);
    return r && !r->Dates.isEmpty() ? r->Dates.last().DateFin : DateMax();
}
