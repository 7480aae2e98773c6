#include "model/personnes/TableOB_Famille.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

bool Applique(const TypeFamille& AFamille, TypeGenreFamilles AGenre)
{
    return Integer(AGenre) <= 15 && AFamille.Genres.Contient(AGenre);
}

} // namespace

Cardinal TXiFamille::NumeroFamilleCFA() const
{
    return ChercherParNom(u"CFA"_s);
}

bool TXiFamille::EstPourGenre(Cardinal ANumero, TypeGenreFamilles AGenre) const
{
    const TypeFamille* f = Contenu(ANumero);
    return f && Applique(*f, AGenre);
}

TCardinalDynArray TXiFamille::ListePourGenre(TypeGenreFamilles AGenre) const
{
    TCardinalDynArray resultat;
    for (Cardinal n : IndexNom()->Numeros())
        if (EstPourGenre(n, AGenre))
            resultat.append(n);
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

Cardinal TXiFamille::FamillePourGenreDeRang(Cardinal ARang, TypeGenreFamilles AGenre) const
{
    Cardinal compteur = 1;
    for (Cardinal n : IndexNom()->Numeros()) {
        if (compteur > ARang)
            break;
        const TypeFamille* f = Contenu(n);
        if (!f || !Applique(*f, AGenre))
            continue;
        if (compteur == ARang)
            return f->Nom.isEmpty() ? 0 : n;
        ++compteur;
    }
    return 0;
}

TCardinalDynArray TXiFamille::ListeUtilesPourFiltre() const
{
    TypeFamille cle;
    cle.UtilePourFiltre = true;
    return IndexUtilePourFiltre()->GetNumerosArticles(cle, 1);
}

bool TXiFamille::EstProtegeeCFA(Cardinal ANumero) const
{
    return ANumero != 0 && CFAActive() && ANumero == NumeroFamilleCFA();
}

bool TXiFamille::EstModifiable(Cardinal ANumero)
{
    return !EstProtegeeCFA(ANumero) && TXiFamille_Base::EstModifiable(ANumero);
}

bool TXiFamille::EstSupprimable(Cardinal ANumero)
{
    return !EstProtegeeCFA(ANumero) && TXiFamille_Base::EstSupprimable(ANumero);
}
