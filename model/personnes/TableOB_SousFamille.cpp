#include "model/personnes/TableOB_SousFamille.h"

Cardinal TXiSousFamille::SousFamilleCFA(const char16_t* ANom) const
{
    const Cardinal cfa = Familles() ? Familles()->NumeroFamilleCFA() : 0;
    return cfa == 0 ? 0 : ChercherParNom(cfa, QString::fromUtf16(ANom));
}

bool TXiSousFamille::EstProtegeeCFA(Cardinal ANumero) const
{
    if (ANumero == 0 || !Configuration() || !Configuration()->GetCFAActive())
        return false;
    for (Cardinal n : {NumeroSousFamilleT1(), NumeroSousFamilleT2(), NumeroSousFamilleT3(), NumeroSousFamilleA1(),
                       NumeroSousFamilleA2()})
        if (n == ANumero)
            return true;
    return false;
}
