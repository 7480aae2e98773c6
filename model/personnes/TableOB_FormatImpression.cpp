#include "model/personnes/TableOB_FormatImpression.h"

void TXiFormatImpression::ListeModeles(TypeListeCardinal& AListe, bool AParNom) const
{
    AListe.Clear();
    if (AParNom) {
        for (Cardinal n : ListeParGenreParNom(TypeGenreFormatImpression::GFI_Modele))
            AListe.Append(n);
        return;
    }
    const TCardinalDynArray parDate = ListeParGenreParDateDecroissante(TypeGenreFormatImpression::GFI_Modele);
    for (auto it = parDate.crbegin(); it != parDate.crend(); ++it)
        AListe.Append(*it);
}
