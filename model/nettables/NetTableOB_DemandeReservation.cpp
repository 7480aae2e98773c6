#include "model/nettables/NetTableOB_DemandeReservation.h"

#include "model/nettables/ConversionsReferencesNet.h"

namespace {

// The article of the kind's table (user copies or resources) that has the
// ident; a kind the base does not know leaves the number at 0.
TypeModifiant LireModifiant(TNetXi* ANetTable, Byte AGenre, Cardinal AIdent, bool AObligatoire, Ref<IResultat>& AResultat)
{
    TypeModifiant m;
    m.Genre = TypeGenreModifiant(AGenre);
    m.Numero = 0;
    if (AGenre < NombreValeursEnum<TypeGenreModifiant>())
        m.Numero = NumeroArticleDepuisIdent(TableDeGenre(ANetTable->NetBase()->BaseXi(), m.Genre), AIdent, AObligatoire,
                                            ANetTable->Xi(), AResultat);
    return m;
}

Cardinal IdentModifiant(TNetXi* ANetTable, const TypeModifiant& AModifiant, bool AObligatoire, Ref<IResultat>& AResultat)
{
    if (Byte(AModifiant.Genre) >= NombreValeursEnum<TypeGenreModifiant>())
        return 0;
    return IdentDepuisNumeroArticle(TableDeGenre(ANetTable->NetBase()->BaseXi(), AModifiant.Genre), AModifiant.Numero, AObligatoire,
                                    ANetTable->Xi(), AResultat);
}

// Before 13.0.0: 1 a user, any other number a resource.
Byte GenreAvant13_0_0(Cardinal AGenre)
{
    return Byte(AGenre == 1 ? TypeGenreModifiant::dmUtilisateur : TypeGenreModifiant::dmRessource);
}

} // namespace

void TNetDemandeReservation::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetDemandeReservation& ANet,
                                                   TypeDemandeReservation& AArticle, bool)
{
    AArticle.Demandeur = LireModifiant(this, Byte(ANet.GenreDemandeur & 0xFF), ANet.IdentNumeroDemandeur, true, AResultat);
    AArticle.TraiteePar = LireModifiant(this, Byte(ANet.GenreTraiterPar & 0xFF), ANet.IdentTraiteePar, false, AResultat);
}

void TNetDemandeReservation::CompleterArticleEnNet(Ref<IResultat>& AResultat, const TypeDemandeReservation& AArticle,
                                                   TypeNetDemandeReservation& ANet, bool, Cardinal)
{
    ANet.GenreDemandeur = Cardinal(AArticle.Demandeur.Genre);
    ANet.IdentNumeroDemandeur = IdentModifiant(this, AArticle.Demandeur, true, AResultat);
    ANet.GenreTraiterPar = Cardinal(AArticle.TraiteePar.Genre);
    ANet.IdentTraiteePar = IdentModifiant(this, AArticle.TraiteePar, false, AResultat);
}

void TNetDemandeReservationAvant13_0_0::CompleterNetEnArticle(Ref<IResultat>& AResultat, const TypeNetDemandeReservationAvant13_0_0& ANet,
                                                              TypeDemandeReservation& AArticle, bool)
{
    AArticle.Demandeur = LireModifiant(this, GenreAvant13_0_0(ANet.GenreDemandeur), ANet.IdentNumeroDemandeur, true, AResultat);
    AArticle.TraiteePar = LireModifiant(this, GenreAvant13_0_0(ANet.GenreTraiterPar), ANet.IdentTraiteePar, false, AResultat);
}
