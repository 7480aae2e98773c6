#include "model/scolarite/TableOB_AbsenceEleve.h"

#include "model/Type_SemaineEtPlace.h"

namespace {

TypeIntervalSemaineEtPlace Intervalle(Cardinal ASemaineDebut, Integer APlaceDebut, Cardinal ASemaineFin, Integer APlaceFin)
{
    TypeIntervalSemaineEtPlace intervalle;
    intervalle.Du.Semaine = TypeNumeroCycle(ASemaineDebut);
    intervalle.Du.Place = APlaceDebut;
    intervalle.Au.Semaine = TypeNumeroCycle(ASemaineFin);
    intervalle.Au.Place = APlaceFin;
    return intervalle;
}

TypeIntervalSemaineEtPlace IntervalleDe(const TypeAbsenceEleve& AAbsence)
{
    return Intervalle(AAbsence.SemaineDebut, AAbsence.PlaceDebut, AAbsence.SemaineFin, AAbsence.PlaceFin);
}

} // namespace

TCardinalDynArray TXiAbsenceEleve::ListeParModifiant(Cardinal ANumero, TypeGenreModifiant AGenre) const
{
    TypeAbsenceEleve cle{};
    cle.Modifiant.Genre = AGenre;
    cle.Modifiant.Numero = ANumero;
    return IndexModifiant()->GetNumerosArticles(cle);
}

TypeListeCardinal TXiAbsenceEleve::ListeAbsencesEleveSurIntervalle(Cardinal AEleve, Cardinal ASemaineDebut, Integer APlaceDebut,
                                                                   Cardinal ASemaineFin, Integer APlaceFin, bool ARegles,
                                                                   bool ANonRegles) const
{
    TypeListeCardinal resultat;
    if (!ARegles && !ANonRegles)
        return resultat;
    const TypeIntervalSemaineEtPlace requete = Intervalle(ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin);
    TypeAbsenceEleve cle{};
    cle.NumeroEleve = AEleve;
    cle.SemaineFin = ASemaineDebut;
    cle.PlaceFin = APlaceDebut;
    TypeParcoursTrie parcours;
    parcours.DebutRecherche(IndexEleveFin(), &cle);
    while (parcours.Suivant()) {
        const TypeAbsenceEleve* absence = Contenu(parcours.FNumero);
        if (!absence || absence->NumeroEleve != AEleve)
            break;
        if (TypeIntervalSemaineEtPlace::Intersects(IntervalleDe(*absence), requete) && (absence->Reglee ? ARegles : ANonRegles))
            resultat.Append(parcours.FNumero);
    }
    return resultat;
}

TypeListeCardinal TXiAbsenceEleve::ListeAbsencesSurIntervalle(Cardinal ASemaineDebut, Integer APlaceDebut, Cardinal ASemaineFin,
                                                              Integer APlaceFin) const
{
    TypeListeCardinal resultat;
    const TypeIntervalSemaineEtPlace requete = Intervalle(ASemaineDebut, APlaceDebut, ASemaineFin, APlaceFin);
    TypeAbsenceEleve cle{};
    cle.SemaineFin = ASemaineDebut;
    cle.PlaceFin = APlaceDebut;
    TypeParcoursTrie parcours;
    parcours.DebutRecherche(IndexFin(), &cle);
    while (parcours.Suivant()) {
        const TypeAbsenceEleve* absence = Contenu(parcours.FNumero);
        if (absence && TypeIntervalSemaineEtPlace::Intersects(IntervalleDe(*absence), requete))
            resultat.Append(parcours.FNumero);
    }
    return resultat;
}
